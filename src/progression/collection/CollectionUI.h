#pragma once
#include <cstdint>
#include <string>
#include "engine/core/Component.h"
#include "progression/collection/CollectionSystemSaveData.h"

namespace tov {

class Button;
class CollectionPopup;
class GameObject;
class Image;
class Layout;
class Text;

/// One row of the collection screen: an entry's picture, name and description, its level with the
/// value now and at the next level, and the gem button that buys that next level.
class CollectionUI : public Component {
public:
    static constexpr int32_t kMaxLevel = 20;

    /// Takes the row's parts from its own objects.
    void Bind(const Layout& layout);
    /// Fills the row for the entry of `data` (its saved record), once per run.
    void UIInit(const CollectionSaveData& data, CollectionPopup& collectionPopup);
    /// Level, values, covers and price as the saved level and the gems now stand.
    void UISetting();
    /// Buys the next level with gems; with too few gems the gem shortage popup opens instead.
    void Upgrade();
    /// The entry's value in its own format ("12%", "x1.5").
    std::string GetCollectionBuffString(double buffValue) const;
    void Localize();
    /// Below the top level, not locked behind the entry before it, and the gems are there.
    bool CanUpgrade() const;

    /// The entry's saved record as it stands now.
    CollectionSaveData myData() const;
    Button* upgradeButton = nullptr;

private:
    int32_t Level() const { return myData().Level; }
    int64_t Price() const;
    /// The purchase's effect: the entry's picture jumps.
    void PlayUpgradeEffect();
    void StopUpgradeEffect();

    int32_t entry = 0;
    CollectionPopup* _collectionPopup = nullptr;
    GameObject* closeObj = nullptr;
    GameObject* upgradeParticle = nullptr;  ///< the picture's well, which the purchase makes jump
    Text* nameTxt = nullptr;
    Image* iconImg = nullptr;
    Image* lockIconImg = nullptr;
    Text* descTxt = nullptr;
    Text* currentLevel = nullptr;
    Text* currentBuffValue = nullptr;
    GameObject* upgradeLockObj = nullptr;
    GameObject* upgradeMaxObj = nullptr;
    Text* maxText = nullptr;
    Text* upgradeButtonTxt = nullptr;
    bool init = false;
};

}  // namespace tov
