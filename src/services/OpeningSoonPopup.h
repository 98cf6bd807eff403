#pragma once
#include <string_view>
#include "foundation/ui/UIPopup.h"

namespace tov {

class Text;

/// A popup whose own content comes with a later part of the game: its frame and title, a picture
/// of what it will hold and a line that asks the player to come back soon. It closes as any popup.
class OpeningSoonPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

    static constexpr std::string_view soonKey = "screen_opening_soon";

protected:
    /// The text key of the popup's title.
    virtual std::string_view TitleKey() const = 0;

private:
    Text* titleText = nullptr;
    Text* soonText = nullptr;
};

}  // namespace tov
