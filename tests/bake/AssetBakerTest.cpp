/*
 * Bakes small folders of SVG pictures and tables into temporary directories and checks what comes
 * out: the report, the atlas pages, the index, and the sprites read back through the engine. One
 * group of tests shares a fixture that bakes the sample data and mounts the result in Resources,
 * so its lookups go through the same static calls as elsewhere. The others write their own
 * pictures, bake them and read the report or index.json directly. The last test drives the packer
 * alone, with sizes and no pictures.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include "bake/AssetBaker.h"
#include "bake/AtlasPacker.h"
#include "desktop/DesktopWindow.h"
#include "desktop/SdlImages.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "platform/Platform.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace tov::bake {
namespace {
namespace fs = std::filesystem;

/// The pixel rectangle of a sprite on its page.
struct PixelRect {
    int x, y, w, h;
};
// A sprite's uv is a fraction of its page, so multiplying by the page size gives pixels back.
// Rounding matters: a product such as 41.99999 would be cut to 41 by a plain conversion to int and
// the exact comparisons would fail.
PixelRect OnPage(const Sprite& s, const Bitmap& page)
{
    return {int(std::lround(s.uv.x * float(page.width))), int(std::lround(s.uv.y * float(page.height))),
            int(std::lround(s.uv.w * float(page.width))), int(std::lround(s.uv.h * float(page.height)))};
}
// Four bytes a pixel, rows from the top: in a picture 54 wide, pixel (27, 80) starts at byte (80 *
// 54 + 27) * 4 = 17388. Nothing checks the range, so x and y must lie inside the bitmap.
const uint8_t* At(const Bitmap& b, int x, int y) { return &b.rgba[size_t(y * b.width + x) * 4]; }

// Bakes and mounts the sample data anew for each test, and deletes the baked folder afterwards.
class BakedFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder; a
        // leftover with the same id is cleared before baking.
        out = fs::temp_directory_path() / ("tov-bake-" + std::to_string(::getpid()));
        fs::remove_all(out);
        report = AssetBaker::Bake({TOVALINE_BAKE_DATA, out});
        ASSERT_TRUE(Resources::Mount(out.string()));
    }
    void TearDown() override { fs::remove_all(out); }
    // A page that cannot be read comes back as a default Bitmap, so a caller checks the width
    // before touching any pixel.
    Bitmap Page()
    {
        desktop::SdlImages images;
        return images.Load((out / "atlas" / "page-0.png").string()).value_or(Bitmap{});
    }
    fs::path out;
    AssetBaker::Report report;
};

TEST_F(BakedFolder, IndexesSizesPivotsAndSlices)
{
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.pictures, 3);
    EXPECT_EQ(report.pages, 1);
    EXPECT_EQ(report.files, 1);

    const Sprite& pin = Resources::GetSprite("test/pin");
    EXPECT_FALSE(pin.placeholder);
    EXPECT_EQ(pin.size, glm::vec2(40, 80));
    // Its joint (0, 0) is half-way across and a quarter up from the bottom of the box.
    EXPECT_FLOAT_EQ(pin.pivot.x, 0.5f);
    // On a box 40 by 80 this pivot lies 20 units from the left and 20 from the bottom.
    EXPECT_FLOAT_EQ(pin.pivot.y, 0.25f);
    EXPECT_FALSE(pin.sliced());

    // In source order the slice is 10, 12, 14, 16; the second and fourth numbers change places on
    // the way into the sprite.
    const Sprite& frame = Resources::GetSprite("test/frame");
    // Written left, top, right, bottom; kept as left, bottom, right, top.
    EXPECT_EQ(frame.border, glm::vec4(10, 16, 14, 12));
    EXPECT_EQ(Resources::GetSprite("test/solid").pivot, glm::vec2(0.5f, 0.5f));
}

TEST_F(BakedFolder, PacksPicturesApartWithExtrudedEdges)
{
    const Bitmap page = Page();
    ASSERT_GT(page.width, 0);
    const char* names[] = {"test/pin", "test/frame", "test/solid"};
    std::vector<PixelRect> rects;
    for (const char* name : names) {
        const Sprite& s = Resources::GetSprite(name);
        const PixelRect r = OnPage(s, page);
        EXPECT_EQ(r.w, int(s.size.x)) << name;  // one pixel a unit
        EXPECT_EQ(r.h, int(s.size.y)) << name;
        // A picture starts at least two pixels in from the page's edge, leaving room for its
        // padding; the two checks after these ask the same of the far edges.
        EXPECT_GE(r.x, 2);
        EXPECT_GE(r.y, 2);
        EXPECT_LE(r.x + r.w + 2, page.width);
        EXPECT_LE(r.y + r.h + 2, page.height);
        rects.push_back(r);
    }
    // With their two pixels of padding, no two cells overlap.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const PixelRect& a = rects[i];
            const PixelRect& b = rects[j];
            // Both cells are grown by two pixels on each side, so pictures side by side need four
            // between them: one at x 2 and 40 wide ends its cell at 44, and the next may start at
            // 46 at the earliest.
            const bool apart = a.x + a.w + 2 <= b.x - 2 || b.x + b.w + 2 <= a.x - 2
                               || a.y + a.h + 2 <= b.y - 2 || b.y + b.h + 2 <= a.y - 2;
            EXPECT_TRUE(apart) << names[i] << " and " << names[j];
        }
    // The solid picture's corners, and the padding just outside them, are its own green.
    const PixelRect s = rects[2];
    for (const auto [x, y] : {std::pair{s.x, s.y}, {s.x - 2, s.y - 2}, {s.x + s.w + 1, s.y + s.h + 1},
                              {s.x - 1, s.y + s.h / 2}}) {
        // The picture's last column is s.x + s.w - 1, so s.x + s.w + 1 is the second, outermost
        // pixel of padding, as s.x - 2 is on the other side. Filtering at an edge can blend in
        // such neighbours, which is why they must repeat the picture's colour.
        const uint8_t* p = At(page, x, y);
        EXPECT_EQ(p[1], 0xA0) << x << "," << y;
        EXPECT_EQ(p[3], 255) << x << "," << y;
    }
    // The frame's corner is rounded: transparent at the very corner, opaque at the border's middle.
    const PixelRect f = rects[1];
    EXPECT_LT(At(page, f.x, f.y)[3], 128);
    EXPECT_EQ(At(page, f.x + 4, f.y + f.h / 2)[3], 255);
}

TEST_F(BakedFolder, CopiesOtherFilesAndListsEveryName)
{
    // Baked names carry no extension, and a table's name is not a sprite's.
    EXPECT_EQ(Resources::ReadText("tables/sample").value_or(""), "{\"cats\": 3}\n");
    EXPECT_TRUE(Resources::Exists("test/pin"));
    EXPECT_TRUE(Resources::HasSprite("test/frame"));
    EXPECT_FALSE(Resources::HasSprite("tables/sample"));
}

TEST_F(BakedFolder, LoadsAPageWhenAPictureOnItIsFirstDrawnAndTheCheckerThatDraws)
{
    const IntSize size{54, 96};
    auto window = desktop::DesktopWindow::Open({size, "test", false});
    ASSERT_TRUE(window);
    desktop::SdlImages images;
    // Platform keeps plain pointers to these two locals, so it must be reset before they go out of
    // scope. The checks from here on are EXPECTs, which carry on after a failure and still reach
    // that reset.
    Platform::Get().renderer = &window->renderer();
    Platform::Get().images = &images;
    Resources::UploadTextures();
    const Sprite& solid = Resources::GetSprite("test/solid");
    // This name was never baked; the lookup is kept quiet and whatever it adds to the error list
    // is dropped.
    Log::SetQuiet(true);
    const Sprite& missing = Resources::GetSprite("test/missing");
    Log::SetQuiet(false);
    Log::ClearErrors();
    // Nothing is read before a picture is drawn; drawing one loads its page once, for all its pictures.
    EXPECT_EQ(Resources::ResidentPages(), 0);
    // Reading the field loads nothing; calling Texture() does.
    EXPECT_EQ(solid.texture, kNoTexture);
    const TextureId page = solid.Texture();
    EXPECT_NE(page, kNoTexture);
    EXPECT_EQ(Resources::ResidentPages(), 1);
    EXPECT_EQ(solid.Texture(), page);
    // Texture() was never called on this sprite: loading the page filled in the handle for its
    // neighbours too.
    EXPECT_EQ(Resources::GetSprite("test/frame").texture, page);
    EXPECT_NE(missing.texture, kNoTexture);
    EXPECT_NE(missing.texture, page);
    Resources::UploadTextures();  // a new renderer's start: the pages wait again
    EXPECT_EQ(Resources::ResidentPages(), 0);

    DrawList list;
    list.SetView(Letterbox(size).CanvasToOutputMatrix());
    window->renderer().BeginFrame(Color::Black());
    // The pages were dropped just above, so the green read back below also shows that drawing
    // through the list brings a page in again.
    list.Quad(solid, glm::mat4(1), {0, 0, 1080, 960}, Color::White());
    list.Quad(missing, glm::mat4(1), {0, 960, 1080, 960}, Color::White());
    list.Flush(window->renderer());
    const Bitmap frame = window->renderer().ReadPixels();
    window->renderer().EndFrame();
    // Canvas y grows upwards and bitmap rows grow downwards, so the quad from y 0 to 960 fills the
    // lower rows, 48 to 95, and row 80 falls within it.
    EXPECT_EQ(At(frame, 27, 80)[1], 0xA0);  // the green picture, in the bottom half
    // The checker's top left cell is magenta, the one beside it white.
    const uint8_t* magenta = At(frame, 2, 2);
    // 54 / 4 is 13 in whole numbers, so this reads column 17, just past a quarter of the width.
    // Green tells the two colours apart, since both are high in red.
    const uint8_t* white = At(frame, 54 / 4 + 4, 2);
    EXPECT_GT(magenta[0], 200);
    EXPECT_LT(magenta[1], 60);
    EXPECT_GT(white[1], 200);
    Platform::Get() = Platform{};
}

/// Blank pictures of the given names baked in a folder of their own; `page` tells the atlas page
/// each landed on.
struct PagedPictures {
    // The tag separates the folders of tests within one process, the process id those of different
    // processes.
    PagedPictures(const std::string& tag, std::initializer_list<const char*> names)
        : src(fs::temp_directory_path() / ("tov-bake-" + tag + "-" + std::to_string(::getpid()))),
          out(src.string() + "-out")
    {
        for (const char* name : names) {
            const fs::path file = src / "pictures" / (std::string(name) + ".svg");
            fs::create_directories(file.parent_path());
            // Every picture is equally small and blank, so only the names can decide which page
            // each goes to.
            std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)";
        }
        report = AssetBaker::Bake({src, out});
        std::ifstream in(out / "atlas" / "index.json");
        // Without an index `sprites` stays null and page() would throw, so tests assert an empty
        // error list before asking for pages.
        if (in)
            sprites = nlohmann::json::parse(in).at("sprites");
    }
    // Runs on an early return from a failed ASSERT as well, so no folder is left behind.
    ~PagedPictures()
    {
        fs::remove_all(src);
        fs::remove_all(out);
    }
    int page(const char* name) const { return sprites.at(name).at("page").get<int>(); }

    // `src` must stay declared before `out`: members are initialised in this order, and `out` is
    // built from `src`.
    fs::path src, out;
    AssetBaker::Report report;
    nlohmann::json sprites;
};

TEST(AssetBaker, GivesEachAreasStagePicturesPagesOfTheirOwnApartFromTheUi)
{
    const PagedPictures baked("areas", {"ui/button", "StageResources/StageIcon/stage_1_2",
                                        "StageResources/AreaIcon/area_1", "StageResources/AreaIcon/area_2",
                                        "StageResources/CookingTable/grill_table_2_3", "StageResources/Seat/plain"});
    ASSERT_TRUE(baked.report.errors.empty());
    // One page for the UI and one for each area. The area is the first number in a stage's name:
    // stage_1_2 belongs to area 1, grill_table_2_3 to area 2.
    EXPECT_EQ(baked.report.pages, 3);
    const auto page = [&](const char* name) { return baked.page(name); };
    const int ui = page("ui/button");
    EXPECT_EQ(page("StageResources/Seat/plain"), ui);  // a stage picture of no area stays with the UI
    EXPECT_EQ(page("StageResources/StageIcon/stage_1_2"), page("StageResources/AreaIcon/area_1"));
    EXPECT_EQ(page("StageResources/CookingTable/grill_table_2_3"), page("StageResources/AreaIcon/area_2"));
    EXPECT_NE(page("StageResources/AreaIcon/area_1"), ui);
    EXPECT_NE(page("StageResources/AreaIcon/area_2"), ui);
    EXPECT_NE(page("StageResources/AreaIcon/area_1"), page("StageResources/AreaIcon/area_2"));
}

// What a stage at work draws shares as few pages as it can: the title's and the ad card's pictures
// and an area's background (the world map's) lie apart, and a character's parts lie together.
TEST(AssetBaker, KeepsPicturesShownApartOffThePagesAStageDraws)
{
    const PagedPictures baked("apart", {"ui/button", "title/title_logo", "ads/cosy_break", "quit/sleepy_cat",
                                        "rigs/cat/head", "StageResources/Car/car_red", "StageResources/Room/floor_2",
                                        "StageResources/AreaBackground/area_2"});
    ASSERT_TRUE(baked.report.errors.empty());
    // The eight pictures form five groups: the UI; title, ad and quit; cat and car; the floor; the
    // background. With the equalities below, a count of five also proves the pairs not compared,
    // such as the floor and the UI, to be apart.
    EXPECT_EQ(baked.report.pages, 5);
    const auto page = [&](const char* name) { return baked.page(name); };
    const int ui = page("ui/button");
    const int title = page("title/title_logo");
    EXPECT_NE(title, ui);
    EXPECT_EQ(page("ads/cosy_break"), title);
    EXPECT_EQ(page("quit/sleepy_cat"), title);
    EXPECT_EQ(page("StageResources/Car/car_red"), page("rigs/cat/head"));
    EXPECT_NE(page("rigs/cat/head"), ui);
    EXPECT_NE(page("StageResources/AreaBackground/area_2"), page("StageResources/Room/floor_2"));
}

TEST(AssetBaker, ReportsBadPicturesAndTakenNamesButBakesTheRest)
{
    const fs::path src = fs::temp_directory_path() / ("tov-bake-src-" + std::to_string(::getpid()));
    const fs::path out = src.string() + "-out";
    fs::create_directories(src / "pictures");
    fs::create_directories(src / "tables");
    std::ofstream(src / "pictures" / "good.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)";
    std::ofstream(src / "pictures" / "broken.svg") << "<svg";
    // Left and right slices of 6 add up to 12, more than the box's width of 8.
    std::ofstream(src / "pictures" / "slice.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" data-slice="6 0 6 0"/>)";
    // Without their extensions both files would be called tables/a, so one is baked and the other
    // reported.
    std::ofstream(src / "tables" / "a.json") << "{}";
    std::ofstream(src / "tables" / "a.txt") << "same name";
    const auto report = AssetBaker::Bake({src, out});
    EXPECT_EQ(report.pictures, 1);
    EXPECT_EQ(report.files, 1);
    EXPECT_EQ(report.errors.size(), 3u);  // broken, slice wider than the box, a taken twice
    fs::remove_all(src);
    fs::remove_all(out);
}

TEST(AssetBaker, BakesAPictureShownLargerWithMorePixelsAtTheSameSize)
{
    const fs::path src = fs::temp_directory_path() / ("tov-bake-detail-" + std::to_string(::getpid()));
    const fs::path out = src.string() + "-out";
    fs::create_directories(src / "pictures");
    const auto write = [&](const char* name, const char* detail) {
        std::ofstream(src / "pictures" / (std::string(name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 6" )" << detail << "/>";
    };
    write("plain", "");
    write("double", R"(data-detail="2")");
    int bad = 0;
    // Too small, too large and not a number: each is refused with an error of its own and bakes no
    // picture. The counter gives them different names, so no clash of names adds to the errors.
    for (const char* detail : {R"(data-detail="0.5")", R"(data-detail="9")", R"(data-detail="two")"})
        write(("bad_" + std::to_string(bad++)).c_str(), detail);
    const auto report = AssetBaker::Bake({src, out});
    EXPECT_EQ(report.pictures, 2);
    EXPECT_EQ(report.errors.size(), 3u);
    std::ifstream in(out / "atlas" / "index.json");
    // Held by value on purpose of lifetime: the parsed document is a temporary, and a reference
    // into it would dangle after this line.
    const auto sprites = nlohmann::json::parse(in).at("sprites");
    const auto& plain = sprites.at("plain");
    const auto& doubled = sprites.at("double");
    EXPECT_EQ(plain.at("w"), 10);
    EXPECT_EQ(doubled.at("w"), 20);
    EXPECT_EQ(doubled.at("h"), 12);
    EXPECT_EQ(doubled.at("size"), plain.at("size"));  // it still draws at its own size
    fs::remove_all(src);
    fs::remove_all(out);
}

// The sizes are spread by remainders, widths 10 to 59 and heights 10 to 49; for i = 8 that is 10 +
// 56 % 50 = 16 by 10 + 104 % 40 = 34.
TEST(AtlasPacker, FillsPagesWithoutOverlapAndRefusesWhatCannotFit)
{
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 40; ++i)
        sizes.emplace_back(10 + i * 7 % 50, 10 + i * 13 % 40);
    sizes.emplace_back(200, 10);  // wider than a page
    AtlasPacker packer(128);
    const auto placed = packer.Pack(sizes);
    // A size that cannot fit leaves an empty result at its own index, so results still line up
    // with the sizes asked for.
    EXPECT_FALSE(placed.back());
    // The first fifteen sizes alone cover 17315 pixels, more than the 16384 of one page of 128 by
    // 128.
    EXPECT_GT(packer.pages().size(), 1u);
    // Stops before the last entry, the refused one, which has no place to read.
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
        ASSERT_TRUE(placed[i]);
        const auto& a = *placed[i];
        // Measured against the page's own width and height rather than the 128 given to the
        // packer.
        EXPECT_LE(a.x + sizes[i].first, packer.pages()[size_t(a.page)].width);
        EXPECT_LE(a.y + sizes[i].second, packer.pages()[size_t(a.page)].height);
        for (size_t j = i + 1; j + 1 < sizes.size(); ++j) {
            const auto& b = *placed[j];
            if (a.page != b.page)
                continue;
            // Touching edges count as apart here, as no padding is part of these sizes. Only cells
            // on the same page can collide, so other pairs were skipped above.
            const bool apart = a.x + sizes[i].first <= b.x || b.x + sizes[j].first <= a.x
                               || a.y + sizes[i].second <= b.y || b.y + sizes[j].second <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace tov::bake
