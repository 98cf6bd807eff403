#include <gtest/gtest.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "support/RecordingRenderer.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

constexpr int kPageWidth = 4;
constexpr int kPageHeight = 2;

/// Serves the pages from memory, and can hold a read on a worker until the test lets it go.
class FakeImages : public IImages {
public:
    Bitmap page;
    std::atomic<int> reads{0};
    std::atomic<bool> workerInside{false};
    std::atomic<bool> holdWorkers{false};
    std::thread::id mainThread = std::this_thread::get_id();

    std::optional<Bitmap> Load(const std::string& path) override
    {
        std::string why;
        return LoadQuietly(path, why);
    }
    std::optional<Bitmap> LoadQuietly(const std::string&, std::string& why) override
    {
        ++reads;
        if (std::this_thread::get_id() != mainThread) {
            workerInside = true;
            while (holdWorkers)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (page.width == 0) {
            why = "no such file";
            return std::nullopt;
        }
        return page;
    }
    std::optional<Bitmap> Decode(std::string_view) override { return std::nullopt; }
    bool SavePng(const Bitmap&, const std::string&) override { return false; }
};

/// Keeps the size and pixels of every texture made.
class TextureRecorder : public test::RecordingRenderer {
public:
    struct Made {
        int width, height;
        std::vector<uint8_t> rgba;
    };
    std::map<TextureId, Made> made;
    std::vector<TextureId> destroyed;

    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override
    {
        const TextureId id = RecordingRenderer::CreateTexture(width, height, rgba);
        Made m{width, height, {}};
        if (rgba)
            m.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
        made[id] = std::move(m);
        return id;
    }
    void DestroyTexture(TextureId texture) override { destroyed.push_back(texture); }
};

/// A folder with one atlas page of 4 × 2 pixels holding one picture, read through fakes.
class AtlasPages : public testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("tov-atlas-pages-" + std::to_string(::getpid()));
        fs::create_directories(root / "atlas");
        std::ofstream(root / "manifest.json") << R"({"pic": "atlas/page-0.png"})";
        std::ofstream(root / "atlas" / "index.json") << R"({"pages": [{"file": "atlas/page-0.png",
            "width": 4, "height": 2}], "sprites": {"pic": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 2,
            "size": [4, 2], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}}})";
        // The left half opaque red beside clear black, the right half opaque blue.
        images.page = {kPageWidth, kPageHeight, {}};
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                const bool red = x == 0;
                const bool clear = x == 1;
                const uint8_t px[4] = {uint8_t(red ? 255 : 0), 0, uint8_t(x >= 2 ? 255 : 0),
                                       uint8_t(clear ? 0 : 255)};
                images.page.rgba.insert(images.page.rgba.end(), px, px + 4);
            }
        Platform::Get().renderer = &renderer;
        Platform::Get().images = &images;
        ASSERT_TRUE(Resources::Mount(root.string()));
        Resources::UploadTextures();
    }
    void TearDown() override
    {
        images.holdWorkers = false;
        Resources::StopReads();
        Resources::SetReadAhead(false);
        Resources::SetOutputScale(1);
        Resources::Mount(root.string());  // lets go of the fakes' textures before they go
        Platform::Get() = Platform{};
        fs::remove_all(root);
    }
    const TextureRecorder::Made& Drawn(const Sprite& s)
    {
        const TextureId id = s.Texture();
        EXPECT_NE(id, kNoTexture);
        return renderer.made[id];
    }

    fs::path root;
    FakeImages images;
    TextureRecorder renderer;
};

TEST_F(AtlasPages, HalfDetailWeighsColoursByAlphaAndAGrownWindowGetsEveryPixel)
{
    Resources::SetOutputScale(0.5f);  // a 540 × 960 window
    EXPECT_EQ(Resources::PageDetail(), 2);
    const Sprite& pic = Resources::GetSprite("pic");
    const auto& half = Drawn(pic);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Red beside clear black is half-clear red, not a dark red; blue beside blue stays blue.
    const std::vector<uint8_t> expected = {255, 0, 0, 128, 0, 0, 255, 255};
    EXPECT_EQ(half.rgba, expected);
    const TextureId halfTexture = pic.Texture();

    Resources::SetOutputScale(1.f);  // the window grows: the page is read again when next drawn
    EXPECT_EQ(Resources::PageDetail(), 1);
    EXPECT_EQ(renderer.destroyed, std::vector<TextureId>{halfTexture});
    const auto& full = Drawn(pic);
    EXPECT_EQ(full.width, kPageWidth);
    EXPECT_EQ(full.height, kPageHeight);
    EXPECT_EQ(full.rgba, images.page.rgba);
    EXPECT_EQ(Resources::ResidentPages(), 1);

    // A scale that keeps the detail reads nothing again.
    const int reads = images.reads;
    Resources::SetOutputScale(0.75f);
    pic.Texture();
    EXPECT_EQ(images.reads, reads);
}

TEST_F(AtlasPages, APageDrawnWhileItsWorkerReadsWaitsForItAndDrawsRight)
{
    Resources::SetReadAhead(true);
    images.holdWorkers = true;
    const Sprite& pic = Resources::GetSprite("pic");  // starts the read on a worker
    for (int i = 0; i < 2000 && !images.workerInside; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(images.workerInside);
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        images.holdWorkers = false;
    });
    const auto& drawn = Drawn(pic);  // waits for the worker: the page is not read twice
    release.join();
    EXPECT_EQ(drawn.width, kPageWidth);
    EXPECT_EQ(drawn.rgba, images.page.rgba);
    EXPECT_EQ(images.reads, 1);
}

TEST_F(AtlasPages, ReadsAheadAtTheDetailOfTheWindowAndRereadsWhenItChanged)
{
    Resources::SetReadAhead(true);
    Resources::SetOutputScale(0.5f);
    const Sprite& pic = Resources::GetSprite("pic");
    Resources::GetSprite("pic");  // a second look-up starts no second read
    Resources::SetOutputScale(1.f);  // the window grew before the first draw
    const auto& drawn = Drawn(pic);
    EXPECT_EQ(drawn.width, kPageWidth);
    EXPECT_EQ(images.reads, 2);
}

TEST_F(AtlasPages, ADroppedReadAheadIsReadAgainAtItsDrawAndABrokenPageSaysWhy)
{
    Resources::SetReadAhead(true);
    const Sprite& pic = Resources::GetSprite("pic");
    Resources::DropReadAhead();
    EXPECT_EQ(Resources::ResidentPages(), 0);
    EXPECT_EQ(Drawn(pic).rgba, images.page.rgba);

    // A page the reader cannot give draws nothing and says so once, whoever read it.
    Resources::StopReads();  // the dropped read may still be under way
    Resources::Mount(root.string());
    Resources::UploadTextures();
    images.page = {};
    Log::SetQuiet(true);
    Log::ClearErrors();
    const Sprite& broken = Resources::GetSprite("pic");
    EXPECT_EQ(broken.Texture(), kNoTexture);
    EXPECT_EQ(broken.Texture(), kNoTexture);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("no such file"), std::string::npos);
    Log::ClearErrors();
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace tov
