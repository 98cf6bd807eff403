#pragma once
#include <string>
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Layout;
class Text;

/// The main screen's chip of the daily ad relay: it opens the relay's ladder of rewards and wears a
/// red dot while a reward waits. It shows once the relay is open.
class RelayRewardInGameUI : public Component {
public:
    /// Takes `openButton` (its caption says the rewards are free) and `redDot` below `prefix`.
    void Bind(const Layout& layout, const std::string& prefix);
    void Init();
    void Localize();
    /// Shows the chip only while the relay is open; every stage build asks again.
    void Setting();
    /// The red dot: a reward of the relay can be claimed.
    void UIUpdate(bool canReceive);

private:
    Button* openButton = nullptr;
    GameObject* redDot = nullptr;
    Text* freeText = nullptr;
};

}  // namespace tov
