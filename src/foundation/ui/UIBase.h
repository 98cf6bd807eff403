#pragma once
#include <string>
#include <string_view>
#include "engine/core/Component.h"

namespace tov {

class Layout;

/// Base of every screen: a panel or a popup on the one UI canvas, registered under its class name.
/// Its looks come from its screen file; `Bind` takes the named parts from it.
class UIBase : public Component {
public:
    /// The registry key: the screen's own class name.
    std::string Key() const { return std::string(TypeName()); }

    /// Takes the parts that the screen's file names; called once, right after the file is built.
    virtual void Bind(const Layout& layout) {}

    /// Once, when the screens are set up: writes the texts (`Localize` sees `init` false).
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    /// Writes every visible text in the current language; runs again after a language change.
    virtual void Localize() = 0;

    /// False while the `Localize` called from `Init` runs: texts that need a built stage wait.
    bool init = false;
};

}  // namespace tov
