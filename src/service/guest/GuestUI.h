#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace tov {

struct Order;
class Image;
class Text;
class Transform;

/// One order bubble over a guest: the dish's icon and how many of it are still owed. It is shown and
/// hidden by scaling, so the bubbles of a pooled guest are reused as they are.
class GuestUI : public Component {
public:
    /// Stops the bubble's tweens and hides it at once.
    void Init();
    /// Shows one line of the order: its dish's icon and the dishes still owed; hidden once none are.
    void DataSet(const Order& _order);
    /// Scales the bubble up (shown) or down (hidden) over `kScaleSeconds`.
    void OrderUISet(bool _on);

    /// The dishes owed, as the bubble says them.
    const Text* FoodCountText() const { return foodCountText; }
    /// The bubble's scale has been sent towards 1.
    bool IsShown() const { return shown; }

    static constexpr float kScaleSeconds = 0.3f;

protected:
    void Awake() override;

private:
    Transform* orderInfoUI = nullptr;
    Image* foodIconImage = nullptr;
    Text* foodCountText = nullptr;
    bool shown = false;
};

}  // namespace tov
