#pragma once
#include "foundation/ui/UIPanel.h"

namespace tov {

class Button;
class Text;

/// A full-screen page of the shop and the live events: its title on the ribbon, the close button that
/// goes back to the main screen and, while the page's own content is still to come, the line that says so.
class CommercePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;

protected:
    /// The text key of the page's title.
    virtual const char* TitleKey() const = 0;

    Button* exitButton = nullptr;

private:
    Text* titleText = nullptr;
    Text* soonText = nullptr;
};

}  // namespace tov
