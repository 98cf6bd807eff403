#pragma once
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Layout;

/// The testers' overlay: buttons that grant a heap of coins and clear the stage, and keys that
/// change the time scale and cut the boosts' and the door-to-door seller's timers short. It exists
/// in test builds only; in a player's build it takes itself out of the scene before it can act.
class CheatUI : public Component {
public:
    /// The time scale's range under the keys 1 and 2.
    static constexpr float kMaxTimeScale = 20;

    /// Whether this build carries the overlay at all.
    static bool Allowed();

    /// Takes its panel and buttons from its own file.
    void Bind(const Layout& layout);

    GameObject* cheatPopup = nullptr;
    Button* gainMoneyBtn = nullptr;
    Button* clearStageBtn = nullptr;
    Button* popupController = nullptr;
    Button* cheatUIController = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void AddListeners();
    void Close();
    static void GainMoney();
    static void StepTimeScale(float step);
    static void CutTimer();

    bool closed = false;
};

}  // namespace tov
