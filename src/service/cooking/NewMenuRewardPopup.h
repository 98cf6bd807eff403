#pragma once
#include "engine/core/Object.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class CookGemCanvas;
class Image;
class Text;

/// Offers gems for a video when a new dish's cooking table opens its first spot: opened by a tap on
/// the gem bubble over the spot, and closed when that bubble's time runs out.
class NewMenuRewardPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Localize() override;

    /// Opens the offer for this bubble.
    void Set(CookGemCanvas& cvs);
    /// The bubble the popup is open for, or none.
    CookGemCanvas* curCvs() const { return cvs.get(); }

    /// The gems of the offer, and the area-1 stage from which new dishes make the offer.
    static inline int TABLE_OPEN_GEM_NUM = 0;
    static inline int TABLE_OPEN_GEM_OPEN = 0;

protected:
    void Update() override;

private:
    Text* titleText = nullptr;
    Text* amountText = nullptr;
    Text* descText = nullptr;
    Text* giveupText = nullptr;
    Text* getText = nullptr;
    Image* timerFill = nullptr;
    Button* giveBtn = nullptr;
    Button* getBtn = nullptr;
    Ref<CookGemCanvas> cvs;
    bool offered = false;
};

}  // namespace tov
