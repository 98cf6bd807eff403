#pragma once
#include <string>
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Layout;
class Text;

/// The main screen's free-box chip: it opens the shop and tells the player that an ad box can be
/// taken or that boxes are waiting to be opened. The basic box decides when it shows.
class InGameGachaUI : public Component {
public:
    /// Takes the chip's parts (below `prefix`): `button`, `rewardGroup` with `rewardText`,
    /// `rewardMarker`, `holdMarker` and `holdCountText`.
    void Bind(const Layout& layout, const std::string& prefix);
    /// The chip opens the shop.
    void Init();
    void Localize();
    /// `view`: an ad box can be taken now; `holdCount`: boxes held. The chip shows only when there is
    /// something to take or open and the shop is open.
    void Setting(bool view, int holdCount);

private:
    Button* button = nullptr;
    GameObject* rewardGroup = nullptr;
    Text* rewardText = nullptr;
    GameObject* rewardMarker = nullptr;
    GameObject* holdMarker = nullptr;
    Text* holdCountText = nullptr;
};

}  // namespace tov
