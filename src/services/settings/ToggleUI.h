#pragma once
#include <functional>
#include <string>
#include <string_view>
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Layout;
class Text;

/// One on/off switch of the settings: its title, an "on" face and an "off" face, each a button that
/// turns the switch the other way. Each change runs the settings' action and is reported.
class ToggleUI : public Component {
public:
    /// Takes the switch's parts below `name` in the settings' file.
    void Bind(const Layout& layout, std::string_view name);
    /// Sets the texts and the action; a later call replaces the earlier handlers and action.
    void Set(std::string_view titleKey, std::function<void()> saveToggleDatas);
    /// A press: sets the state, shows it, runs the action, applies the music volume and reports.
    void ToggleSetting(bool on);
    /// Shows the state kept in `active` and runs the action, without reporting.
    void ToggleSetting();
    void Configure(const Properties& props) override;

    /// The switch's name in analytics; empty sends nothing.
    std::string type;
    bool active = false;

private:
    void Refresh();
    void EventLog() const;
    GameObject* onObj = nullptr;
    GameObject* offObj = nullptr;
    Button* onBtn = nullptr;
    Button* offBtn = nullptr;
    Text* titleText = nullptr;
    Text* onText = nullptr;
    Text* offText = nullptr;
    std::function<void()> onToggleDataChanged;
};

}  // namespace tov
