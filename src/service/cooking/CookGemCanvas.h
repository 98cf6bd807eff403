#pragma once
#include <functional>
#include <memory>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace tov {

class Button;
class Cooking;
class Image;

/// The gem bubble that bounces over the first cooking spot of a new dish's table for a while: a tap
/// offers gems for a video (`NewMenuRewardPopup`), or gives them at once to a player without ads.
/// Its gems are paid once, also when the video's reward comes after the bubble has gone.
class CookGemCanvas : public Component {
public:
    /// The ad placement of the offer.
    static constexpr const char* kPlacement = "CraftTableOpen";
    /// Where on the spot the bubble rests, and its bounce's heights and seconds.
    static constexpr float kRestHeight = 0.8f;

    /// Hangs the bubble over the spot, starts its bounce and its clock and wires its button.
    void Set(Cooking& target);
    /// The offer's reward: the popup closes, the gems fly to the counter, the bubble goes.
    void GetReward();
    /// What the ad calls back with: the reward, paid once, with or without the bubble.
    std::function<void()> RewardCallback();
    /// The bubble goes at once (the player gave the offer up).
    void Dismiss();

    /// This bubble's id; ids only grow during a run.
    int curIdx() const { return myIdx; }
    /// The share of its time still left, 1 to 0.
    float Fill() const;

    Image* gemImg = nullptr;
    Image* timerGauge = nullptr;
    Button* btn = nullptr;
    float timer = 0;
    float time = 0;
    /// The next bubble's id.
    static inline int idx = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTap();
    void Bounce();
    static void FlyGems(glm::vec2 from);

    int myIdx = -1;
    bool running = false;
    std::shared_ptr<bool> paid = std::make_shared<bool>(false);
    Sequence bounce;
    Sequence pulse;
};

}  // namespace tov
