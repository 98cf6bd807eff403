// Pictures read back as straight-alpha RGBA rows, whatever kind of PNG the file is: one with an
// alpha channel (as the atlas pages are) is taken as it stands, one without gets an opaque alpha.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>
#include "desktop/SdlImages.h"

namespace tov::desktop {
namespace {

namespace fs = std::filesystem;

// Odd sizes, so that a row's length is no multiple of anything convenient.
constexpr int kWidth = 5, kHeight = 3;

std::vector<uint8_t> Pattern(int channels)
{
    std::vector<uint8_t> bytes;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < channels; ++c)
                bytes.push_back(uint8_t(x * 40 + y * 7 + c * 60 + (c == 3 ? 1 : 0)));
    return bytes;
}

class SdlImagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("tov-images-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    /// Writes the pattern as a PNG of that many channels through SDL_image itself.
    std::string Write(int channels)
    {
        std::vector<uint8_t> bytes = Pattern(channels);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), kWidth, kHeight, channels * 8,
                                                            kWidth * channels,
                                                            channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        const std::string path = (folder / ("p" + std::to_string(channels) + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        return path;
    }
    fs::path folder;
    SdlImages images;
};

TEST_F(SdlImagesTest, EveryKindOfPngReadsAsStraightRgbaRows)
{
    for (const int channels : {4, 3}) {
        SCOPED_TRACE(channels);
        const std::optional<Bitmap> read = images.Load(Write(channels));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, kWidth);
        EXPECT_EQ(read->height, kHeight);
        const std::vector<uint8_t> source = Pattern(channels);
        std::vector<uint8_t> expected;
        for (size_t p = 0; p < size_t(kWidth * kHeight); ++p) {
            for (int c = 0; c < 3; ++c)
                expected.push_back(source[p * size_t(channels) + size_t(c)]);
            expected.push_back(channels == 4 ? source[p * 4 + 3] : 255);
        }
        EXPECT_EQ(read->rgba, expected);
    }
    EXPECT_FALSE(images.Load((folder / "missing.png").string()));
}

}  // namespace
}  // namespace tov::desktop
