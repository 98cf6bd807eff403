#pragma once
#include <string>
#include "foundation/ui/UIPanel.h"

namespace tov {

class Text;

/// The screen that ends start-up when the design data the game was shipped with is broken: it says
/// so, names the table, row and key of the fault, and goes no further.
class ContentErrorPanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Localize() override {}

    /// Puts this screen in the title's place with the fault's description.
    void ShowFault(const std::string& fault);

private:
    Text* faultText = nullptr;
};

}  // namespace tov
