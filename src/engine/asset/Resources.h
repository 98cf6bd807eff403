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
    /// Uploads the atlas pages at the detail that a window of so many output pixels per canvas
    /// unit needs: half their pixels each way at half a pixel a unit or fewer, every pixel above.
    /// Pages uploaded at another detail are read again as each is next drawn.
    static void SetOutputScale(float pixelsPerUnit);
    /// 1 when pages are uploaded with every pixel, 2 when with one for each two by two.
    static int PageDetail();
    /// While on, looking a picture up starts reading its page on a worker thread, so that its
    /// pixels are there by its first draw (the game; the driver draws too seldom for it to pay).
    static void SetReadAhead(bool on);
    /// Lets go of the pages read ahead and not drawn yet (other areas' pictures, looked up when
    /// the world was built); a page still being read is finished and then dropped.
    static void DropReadAhead();
    /// Drops the reads ahead and waits for those under way: before the picture reader goes.
    static void StopReads();
    /// Counts the mounts. A sprite reference lasts until the next mount, so whatever keeps sprites
    /// across frames compares this to know when to look them up again.
    static int MountCount();
};

}  // namespace tov
