#include "engine/tween/Tweener.h"

namespace tov {

void Tweener::Pause() { playing = false; }

void Tweener::Play()
{
    if (!killed && !completed)
        playing = true;
}

void Tweener::Kill(bool complete)
{
    if (killed)
        return;
    if (complete && !completed)
        Complete();
    if (killed)
        return;
    killed = true;
    playing = false;
    ++generation;
    const Callback last = std::move(onKill);
    // The callbacks may hold what their owner owns; let it go now rather than with the last handle.
    onStart = onUpdate = onComplete = onKill = nullptr;
    Released();
    if (last)
        last();
}

void Tweener::Drop()
{
    killed = true;
    playing = false;
    ++generation;
    onStart = onUpdate = onComplete = onKill = nullptr;
    Released();
}

bool Tweener::Fire(Callback& slot)
{
    if (!slot)
        return true;
    const uint32_t before = generation;
    // Moved out while it runs, since it may replace itself; moving, unlike copying, never allocates.
    Callback running = std::move(slot);
    slot = nullptr;
    running();
    // A kill may have freed the slot's owner step, so the slot is touched only while alive.
    if (!killed && !slot)
        slot = std::move(running);
    return generation == before;
}

void Tweener::Finish()
{
    completed = true;
    playing = false;
    ++generation;
    const uint32_t finished = generation;
    Fire(onComplete);
    if (autoKill && generation == finished)
        Kill();
}

void Tweener::Rewound()
{
    ++generation;
    completed = false;
    started = false;
    playing = true;
}

}  // namespace tov
