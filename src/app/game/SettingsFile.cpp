/*
 * Works out the settings path from the environment, reads the whole file as text and passes it,
 * with the path, to GameSettings::LoadText.
 */
#include "app/game/SettingsFile.h"
#include "engine/core/Log.h"
#include "foundation/data/GameSettings.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace tov {
namespace fs = std::filesystem;
namespace {
constexpr const char* kFolder = "tovaline";
constexpr const char* kFile = "settings.json";

/// An environment folder, when it is set and absolute as the desktop's conventions want.
std::optional<fs::path> Folder(const char* variable)
{
    const char* value = std::getenv(variable);
    // A relative value counts as unset, so an XDG_CONFIG_HOME of "config" makes Path go on to
    // HOME.
    if (value == nullptr || *value == '\0' || !fs::path(value).is_absolute())
        return std::nullopt;
    return fs::path(value);
}
} // namespace

std::string SettingsFile::Path()
{
    if (const auto config = Folder("XDG_CONFIG_HOME"))
        return (*config / kFolder / kFile).string();
    if (const auto home = Folder("HOME"))
        return (*home / ".config" / kFolder / kFile).string();
    return {};
}

void SettingsFile::Load()
{
    const std::string path = Path();
    std::error_code ec;
    // With an error_code the lookup answers false instead of throwing, so an absent file and a
    // folder of that name both end here quietly.
    if (path.empty() || !fs::is_regular_file(path, ec))
        return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("the settings file {} cannot be read", path);
        return;
    }
    GameSettings::LoadText(text.str(), path);
}

} // namespace tov
