#include "engine/tween/TweenEngine.h"
#include <algorithm>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"

namespace tov {
namespace {
// The last engine looked up, so that making a tween does not search the scene.
Scene* cachedScene = nullptr;
Ref<TweenEngine> cachedEngine;
constexpr size_t kInitialCapacity = 256;
}  // namespace

TweenEngine& TweenEngine::For(Scene& scene)
{
    if (cachedScene == &scene && cachedEngine)
        return *cachedEngine;
    TweenEngine* engine = scene.FindObjectOfType<TweenEngine>(true);
    if (engine == nullptr) {
        GameObject& holder = scene.Create("TweenEngine");
        scene.DontDestroyOnLoad(holder);
        engine = &holder.AddComponent<TweenEngine>();
    }
    cachedScene = &scene;
    cachedEngine = engine;
    return *engine;
}

void TweenEngine::Awake()
{
    tweeners.reserve(kInitialCapacity);
    hook = gameObject().scene().AddPostUpdate([this] { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenEngine::OnDestroy()
{
    gameObject().scene().RemoveHook(hook);
    // Handles may outlive the engine; what they hold must not call into a scene that is going.
    for (auto& t : tweeners)
        t->Drop();
    tweeners.clear();
}

void TweenEngine::Add(std::shared_ptr<Tweener> tweener) { tweeners.push_back(std::move(tweener)); }

void TweenEngine::Tick(float dt, float unscaledDt)
{
    // Tweens made by a callback wait for the next frame; the list may grow meanwhile, so it is
    // walked by index and only pruned at the end.
    const size_t count = tweeners.size();
    for (size_t i = 0; i < count; ++i) {
        Tweener* t = tweeners[i].get();
        if (!t->inSequence && !t->IsKilled())
            t->Tick(t->unscaled ? unscaledDt : dt);
    }
    std::erase_if(tweeners, [](const auto& t) { return t->IsKilled() || t->inSequence; });
}

int TweenEngine::KillTweensOf(const Object& target, bool complete)
{
    int killed = 0;
    const size_t count = tweeners.size();
    for (size_t i = 0; i < count; ++i) {
        Tweener* t = tweeners[i].get();
        if (!t->inSequence && !t->IsKilled())
            killed += t->KillOf(&target, complete);
    }
    return killed;
}

size_t TweenEngine::Count() const
{
    return size_t(std::count_if(tweeners.begin(), tweeners.end(),
                                [](const auto& t) { return !t->IsKilled() && !t->inSequence; }));
}

}  // namespace tov
