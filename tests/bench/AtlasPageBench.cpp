#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "desktop/SdlImages.h"

namespace tov {
namespace {

constexpr int kPageSide = 2048;

/// Reads a page-sized picture with an alpha channel, as every atlas page is read the first time
/// one of its pictures is drawn (during start-up, five of them).
void AtlasPageLoad(benchmark::State& state)
{
    desktop::SdlImages images;
    std::vector<uint8_t> pixels(size_t(kPageSide) * kPageSide * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t((i * 2654435761u) >> 24);  // no long runs, as a page of pictures has few
    Bitmap page;
    page.width = page.height = kPageSide;
    page.rgba = std::move(pixels);
    const std::string path = (std::filesystem::temp_directory_path() / "tov-bench-atlas-page.png").string();
    if (!images.SavePng(page, path)) {
        state.SkipWithError("cannot write the page");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(images.Load(path));
    std::remove(path.c_str());
}
BENCHMARK(AtlasPageLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tov
