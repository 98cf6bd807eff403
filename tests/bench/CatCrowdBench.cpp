#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include "app/game/GameApp.h"
#include "engine/asset/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonInstance.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldUnits.h"
#include "foundation/skeleton/SSkeleton.h"

namespace tov {
namespace {

constexpr int kCats = 50;
constexpr float kFrame = 1.f / 60;
constexpr int kColumns = 10;
constexpr float kSpacing = 1.0f;     // world units between cats in a row
constexpr float kRowSpacing = 1.5f;  // and between rows
constexpr float kFirstRowY = -4;
constexpr float kStartStagger = 0.037f;  // seconds between the cats' starting points
const std::vector<std::string> kOutfit{"ginger", "head/head_001", "cloth/cloth_001", "hand/hand_001"};

/// The built assets: TOVALINE_ASSETS, or the folder beside the benchmark's own.
std::string AssetDir()
{
    if (const char* dir = std::getenv("TOVALINE_ASSETS"))
        return dir;
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

/// Every other cat walks; they start at different times so that no two poses are alike.
void StartAnimation(AnimationState& state, int i)
{
    state.SetAnimation(0, i % 2 ? "walk" : "idle", true);
    state.Update(float(i) * kStartStagger);
}

/// Working out the poses of 50 dressed cats for one frame, without drawing them.
void CatPosing(benchmark::State& state)
{
    if (!Resources::Mount(AssetDir()) || !SkeletonLibrary::Get("skeletons/cat")) {
        state.SkipWithError("no assets");
        return;
    }
    std::vector<SkeletonInstance> cats(kCats);
    for (int i = 0; i < kCats; ++i) {
        cats[size_t(i)].Reset(SkeletonLibrary::Get("skeletons/cat"));
        SSkeleton::SetMixMatchSkin(cats[size_t(i)].skeleton(), kOutfit);
        StartAnimation(cats[size_t(i)].state(), i);
    }
    for (auto _ : state)
        for (SkeletonInstance& cat : cats) {
            cat.Advance(kFrame);
            benchmark::DoNotOptimize(cat.Posed().bones.back().world.tx);
        }
}
BENCHMARK(CatPosing)->Unit(benchmark::kMicrosecond);

/// Posing 50 cats and listing their parts' quads, the CPU's share of drawing them.
void CatListing(benchmark::State& state)
{
    if (!Resources::Mount(AssetDir()) || !SkeletonLibrary::Get("skeletons/cat")) {
        state.SkipWithError("no assets");
        return;
    }
    std::vector<SkeletonInstance> cats(kCats);
    for (int i = 0; i < kCats; ++i) {
        cats[size_t(i)].Reset(SkeletonLibrary::Get("skeletons/cat"));
        SSkeleton::SetMixMatchSkin(cats[size_t(i)].skeleton(), kOutfit);
        StartAnimation(cats[size_t(i)].state(), i);
    }
    DrawList list;
    for (auto _ : state) {
        for (SkeletonInstance& cat : cats) {
            cat.Advance(kFrame);
            cat.Draw(list, glm::mat4(1), WorldUnits::kUnitsPerPixel, Color::White());
        }
        benchmark::DoNotOptimize(list.VertexCount());
        state.counters["batches"] = list.Batches();
        list.Clear();
    }
}
BENCHMARK(CatListing)->Unit(benchmark::kMicrosecond);

/// Whole frames of 50 animated cats in the world on the offscreen renderer, the GPU's work included.
void CatFrame(benchmark::State& state)
{
    AppOptions options;
    options.assetDir = AssetDir();
    options.vsync = false;
    auto app = GameApp::Create(options, [](Scene& scene) {
        scene.Create("Main Camera").AddComponent<Camera>();
        for (int i = 0; i < kCats; ++i) {
            GameObject& o = scene.Create("cat");
            const float x = (float(i % kColumns) - kColumns / 2.f) * kSpacing;
            const float y = float(i / kColumns) * kRowSpacing + kFirstRowY;
            o.transform().SetLocalPosition({x, y, 0});
            auto& cat = o.AddComponent<SkeletonRenderer>();
            cat.SetData(SkeletonLibrary::Get("skeletons/cat"));
            SSkeleton::SetMixMatchSkin(cat.skeleton(), kOutfit);
            StartAnimation(cat.state(), i);
        }
    });
    if (!app) {
        state.SkipWithError("no window or assets");
        return;
    }
    for (auto _ : state)
        app->RunFrame(kFrame, true);
    state.counters["drawCalls"] = app->lastDrawCalls();
}
BENCHMARK(CatFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tov
