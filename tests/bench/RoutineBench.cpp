#include <benchmark/benchmark.h>
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

struct Host : tov::Component {};

tov::Routine Forever(int& counter)
{
    while (true) {
        ++counter;
        co_await tov::NextFrame{};
    }
}

tov::Routine Waiting()
{
    while (true)
        co_await tov::Seconds(1e9);
}

/// One frame of the routine runner with N routines that each step once.
void RoutineStep(benchmark::State& state)
{
    tov::Time::Reset();
    tov::Scene scene;
    auto& host = scene.Create("host").AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < state.range(0); ++i)
        host.StartRoutine(Forever(counter));
    for (auto _ : state) {
        tov::Time::Advance(1.f / 60);
        scene.routines().Tick();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RoutineStep)->Arg(1)->Arg(100)->Arg(1000);

/// The same with routines that wait on a timer and are only checked.
void RoutineWaitCheck(benchmark::State& state)
{
    tov::Time::Reset();
    tov::Scene scene;
    auto& host = scene.Create("host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i)
        host.StartRoutine(Waiting());
    for (auto _ : state) {
        tov::Time::Advance(1.f / 60);
        scene.routines().Tick();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RoutineWaitCheck)->Arg(1000);

}  // namespace
