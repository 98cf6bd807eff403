#pragma once
#include <cstdint>
#include <map>
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class GameObject;
class Image;

/// The operate screen, where the player buys and starts the timed boosts: double and fivefold
/// income, the speed wings and the time warp, and the promotion of one dish of the stage.
class EfficientPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

    /// A new stage: the old promotion rows go, and each cooking table of the stage gets one,
    /// shown once its table is unlocked.
    void PromotionUIInit();
    /// Shows the promotion row of the dish `idx`, whose cooking table has just been unlocked.
    void UnlockPromotionUI(int32_t idx);
    /// How many dishes have a promotion row.
    size_t PromotionCount() const { return promotionUIDic.size(); }

    /// The speed wings' picture; the main screen's wings chip shows the same one.
    Image* wingImg = nullptr;

private:
    OpeningSoon soon;
    /// A dish's `Idx` to its row, in the order of the stage's cooking tables.
    std::map<int32_t, GameObject*> promotionUIDic;
};

}  // namespace tov
