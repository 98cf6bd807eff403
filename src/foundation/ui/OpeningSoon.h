#pragma once
#include <string_view>

namespace tov {

class Layout;
class Text;

/// The words of a screen whose own content the cats are still setting up: its title on the ribbon
/// and the line that asks the player to come back soon. Every such screen says them the same way.
class OpeningSoon {
public:
    /// Takes the ribbon's label ("ribbon/label") and the line ("soonText") from the screen's file.
    void Bind(const Layout& layout);
    /// Writes both in the player's language; the title is the text of `titleKey`.
    void Localize(std::string_view titleKey) const;

private:
    Text* titleText = nullptr;
    Text* soonText = nullptr;
};

}  // namespace tov
