#pragma once
#include <string>
#include <string_view>

namespace tov {

/// The player's settings for the game's outside services (addresses and the like): built-in
/// defaults, replaced by the settings file in the user's config folder and by the driver's --set.
class GameSettings {
public:
    /// The content server's base address, with its scheme ("https://data.example.org").
    static constexpr std::string_view contentServer = "contentServer";
    /// The remote configuration's address: a JSON object of its keys.
    static constexpr std::string_view remoteConfig = "remoteConfig";
    /// The invitation link's address, before "?deep_link_value=" and the player's id.
    static constexpr std::string_view inviteLink = "inviteLink";
    /// The address that the settings' support mail goes to.
    static constexpr std::string_view supportMail = "supportMail";

    /// The value of a setting; the built-in default when nothing replaced it.
    static std::string Get(std::string_view key);
    /// False, with an error, for a key that is no setting.
    static bool Set(std::string_view key, std::string value);
    /// Takes every member of a settings file: one JSON object of texts. A member that is no
    /// setting or no text is skipped with an error; a text that is no object changes nothing.
    static bool LoadText(std::string_view text, std::string_view fileName);
    /// Back to the built-in defaults, for tests.
    static void Reset();
};

} // namespace tov
