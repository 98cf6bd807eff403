#pragma once
#include <string>
#include <string_view>
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Layout;
class Text;

/// The main screen's button of the weekend challenge: it opens the challenge, counts down to the
/// weekend's end and wears a red dot while something can be claimed. The challenge shows and hides it.
class ChallengeInGameButton : public Component {
public:
    /// Takes `challengeButton` (its caption is the timer), `redDot` below `prefix`.
    void Bind(const Layout& layout, const std::string& prefix);
    void Init();
    /// The button's only text is its timer, which the challenge writes.
    void Localize() {}
    void Setting(bool on);
    void UpdateRedDotUI(bool on);
    void UpdateTimerText(std::string_view text);

private:
    Button* challengeButton = nullptr;
    GameObject* redDot = nullptr;
    Text* timeText = nullptr;
};

}  // namespace tov
