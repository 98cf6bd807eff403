#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "foundation/ui/UIPopup.h"
#include "progression/collection/CollectionSystemSaveData.h"

namespace tov {

class CollectionUI;
class ScrollRect;
class Text;

/// The collection screen: the nine entries bought with gems, one row each, in entry order.
class CollectionPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Show() override;
    void Localize() override;

    /// Fills the rows from the entries' saved records; the collection calls it once at start-up.
    void Setting(const std::vector<CollectionSaveData>& records);
    /// True when the entry before `index` has a row and is still at level 0: `index` is locked.
    bool CheckPrev(int32_t index) const;
    CollectionUI* GetCollectionUI(int32_t index) const;
    /// Refreshes every row; runs after every change of the gems, so locks and prices follow them.
    void UpdateCollectionUI();
    /// After a purchase: every row again, and the values that others hold take the new level.
    void ValueUpdate();
    /// Some entry can level up now: the main screen's collection button shows its dot.
    bool FindCanUpgrade() const;

    /// The rows as the screen's file lays them out: entry i is element i − 1.
    const std::vector<CollectionUI*>& collectionUIList() const { return rows; }

private:
    Text* titleText = nullptr;
    ScrollRect* contents = nullptr;
    std::vector<CollectionUI*> rows;
    std::map<int32_t, CollectionUI*> collectionUIDict;
};

}  // namespace tov
