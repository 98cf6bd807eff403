#include <benchmark/benchmark.h>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tov {
namespace {

// One frame of 1000 endless tweens, each on its own object, as a busy screen might hold.
void TickThousandTweens(benchmark::State& state)
{
    constexpr int kTweens = 1000;
    Scene scene;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = scene.Create("t").transform();
        Tweens::LocalMoveX(t, 100, 0.5f + float(i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenEngine& engine = TweenEngine::For(scene);
    for (auto _ : state)
        engine.Tick(1.f / 60, 1.f / 60);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(TickThousandTweens);

}  // namespace
}  // namespace tov
