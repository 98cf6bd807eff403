#pragma once
#include <memory>
#include <vector>
#include "engine/core/Component.h"

namespace tov {

class Object;
class Scene;
class Tweener;

/// Plays every tween and sequence of one scene once a frame, after the routines. There is one per
/// scene, on an object kept through reloads, made the first time a tween needs it.
class TweenEngine final : public Component {
public:
    static TweenEngine& For(Scene& scene);

    void Add(std::shared_ptr<Tweener> tweener);
    /// Kills every tween on `target` and stops every sequence step on it for the rest of that
    /// sequence's pass (a kept sequence stays whole for its next play); with `complete` they jump
    /// to their end first. How many it stopped.
    int KillTweensOf(const Object& target, bool complete = false);
    /// Tweens and sequences that run or are kept.
    size_t Count() const;
    /// One frame, with the game's and the real frame time.
    void Tick(float dt, float unscaledDt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Tweener>> tweeners;
    int hook = 0;
};

}  // namespace tov
