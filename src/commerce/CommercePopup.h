#pragma once
#include "foundation/ui/UIPopup.h"

namespace tov {

class Text;

/// A popup of the shop and the live events: its title on the ribbon and, while its own content is still
/// to come, the line that says so. The close button, the dim and the back key close it as any popup.
class CommercePopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

protected:
    /// The text key of the popup's title.
    virtual const char* TitleKey() const = 0;

private:
    Text* titleText = nullptr;
    Text* soonText = nullptr;
};

}  // namespace tov
