#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

struct Sprite;

/// The packaged resources, by name: a path below the asset folder without its ending
/// ("JsonDataFolder/Define", "ui/button_green", "Sound/UI_Cash"). The build writes a manifest of
/// every name; a name that is not in it, or that tries to leave the asset folder ("..", an absolute
/// path), is refused with an error line.
class Resources {
public:
    /// Reads the manifest and the atlas index of an asset folder. False when there is none.
    static bool Mount(const std::string& assetDir);
    static const std::string& Root();

    static bool IsSafeName(std::string_view name);
    static bool Exists(std::string_view name);
    /// The file's path on disk, for loaders (audio, fonts).
    static std::optional<std::string> PathOf(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    /// Every name directly or indirectly below a folder ("Sound"), sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// A baked picture; a missing one logs once and gives a visible placeholder.
    static const Sprite& GetSprite(std::string_view name);
    static bool HasSprite(std::string_view name);
    /// Prepares the atlas pages to be loaded into textures once a renderer exists: each page is read
    /// and uploaded the first time one of its pictures is drawn (`Sprite::Texture`).
    static void UploadTextures();
    /// How many atlas pages are loaded into textures.
    static int ResidentPages();
    /// Counts the mounts. A sprite reference lasts until the next mount, so whatever keeps sprites
    /// across frames compares this to know when to look them up again.
    static int MountCount();
};

}  // namespace tov
