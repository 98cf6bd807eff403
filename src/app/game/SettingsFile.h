#pragma once
#include <string>

namespace tov {

/// The player's settings file in the desktop's config folder: "$XDG_CONFIG_HOME/tovaline/
/// settings.json", else "~/.config/tovaline/settings.json".
class SettingsFile {
public:
    /// The file's path; empty when the desktop names no config folder.
    static std::string Path();
    /// Hands the file's settings to the game; a missing file leaves the built-in defaults.
    static void Load();
};

} // namespace tov
