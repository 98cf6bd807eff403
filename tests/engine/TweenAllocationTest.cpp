#include <gtest/gtest.h>
#include <cstdlib>
#include <new>
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

// Counts the allocations of this test program while a test asks for it.
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tov {
namespace {

TEST(TweenEngine, TicksWithoutAllocatingOnceItsTweensAreMade)
{
    Scene scene;
    std::vector<Transform*> targets;
    for (int i = 0; i < 50; ++i)
        targets.push_back(&scene.Create("t").transform());
    int calls = 0;
    for (Transform* t : targets) {
        // It holds more than a std::function keeps without allocating, so a copy per call would show.
        auto moved = [&calls, t, origin = t->localPosition()] { calls += t->localPosition() != origin ? 1 : 0; };
        Tweens::LocalMoveX(*t, 100, 0.5f).SetLoops(-1, LoopType::Yoyo).OnUpdate(moved);
        Tweens::PunchScale(*t, {0.2f, 0.2f, 0}, 0.3f).SetLoops(-1);
    }
    Sequence seq = Sequence::Create(*targets[0]);
    seq.Append(Tweens::Rotate(*targets[0], 10, 0.2f))
        .AppendCallback([&calls] { ++calls; })
        .Append(Tweens::Rotate(*targets[0], 0, 0.2f))
        .SetLoops(-1);
    TweenEngine& engine = TweenEngine::For(scene);
    engine.Tick(0.016f, 0.016f);
    counting = true;
    for (int i = 0; i < 300; ++i)
        engine.Tick(0.016f, 0.016f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(calls, 300 * 50);
}

}  // namespace
}  // namespace tov
