/*
 * Carries coroutines across frames. Start runs a routine up to its first wait, where the awaiter
 * writes the kind of wait and the innermost suspended handle into the RoutineState. Tick looks at
 * that state once a frame and resumes the leaf when the wait is over. Awaited routines share the
 * state of the one that was started, so one RoutineState stands for a whole chain.
 */
#include "engine/core/Routine.h"
#include <algorithm>
#include <exception>
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tov {

// Passes control on when a routine ends. An awaited one returns its awaiter's handle, which
// resumes the parent at once, in the same frame. A started one has no continuation: it marks the
// state finished, and the no-op coroutine gives control back to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state)
            p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state)
        p.state->finished = true;
    return std::noop_coroutine();
}

// The exception goes no further: after the log line the coroutine runs on to its final suspend, so
// an awaiting parent continues as if the child had ended normally.
void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine stopped on an exception: {}", e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept
{
    if (this != &o) {
        if (handle)
            handle.destroy();
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    promise_type& child = handle.promise();
    child.continuation = parent;
    // Without the shared state, the waits inside the child would record nothing.
    child.state = parent.promise().state;
    if (child.state)
        child.state->leaf = handle;
    return handle;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept
{
    if (RoutineState* s = h.promise().state) {
        s->wait = RoutineState::Wait::Frame;
        s->leaf = h;
    }
}

void Seconds::await_suspend(Routine::Handle h) const noexcept
{
    if (RoutineState* s = h.promise().state) {
        s->wait = RoutineState::Wait::ScaledSeconds;
        s->remaining = seconds;
        s->leaf = h;
    }
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept
{
    if (RoutineState* s = h.promise().state) {
        s->wait = RoutineState::Wait::UnscaledSeconds;
        s->remaining = seconds;
        s->leaf = h;
    }
}

void Until::await_suspend(Routine::Handle h) noexcept
{
    if (RoutineState* s = h.promise().state) {
        s->wait = RoutineState::Wait::Condition;
        s->condition = std::move(condition);
        s->leaf = h;
    }
}

bool RoutineHandle::IsRunning() const
{
    auto s = state.lock();
    return s && !s->finished && !s->cancelled;
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner)
{
    if (!routine.valid())
        return {};
    auto s = std::make_shared<RoutineState>();
    s->root = routine.Release();
    s->root.promise().state = s.get();
    s->leaf = s->root;
    s->owner = owner;
    s->hasOwner = owner != nullptr;
    s->startFrame = Time::frameCount();
    // Listed before it runs, so that a StopAllOf called from its first stretch finds it.
    states.push_back(s);
    Resume(*s);
    if (s->finished || s->cancelled)
        Drop(s);
    return RoutineHandle(s);
}

void RoutineRunner::Resume(RoutineState& s)
{
    s.running = true;
    // Reset before resuming, because the next awaiter writes these fields while resume() runs; a
    // reset afterwards would wipe the new wait.
    s.wait = RoutineState::Wait::Frame;
    s.condition = nullptr;
    s.leaf.resume();
    s.running = false;
}

// Destroying the root frame also destroys the Routine objects it holds, and with them the awaited
// children. `s` must not refer to an element of `states` itself, since the erase moves those
// elements while it compares them.
void RoutineRunner::Drop(const std::shared_ptr<RoutineState>& s)
{
    if (s->running) {
        s->cancelled = true;  // it is on the stack: it goes once it suspends
        return;
    }
    if (s->root) {
        s->root.destroy();
        s->root = {};
    }
    s->cancelled = true;
    std::erase(states, s);
}

void RoutineRunner::Stop(RoutineHandle& handle)
{
    if (auto s = handle.state.lock())
        Drop(s);
    handle.Reset();
}

// A routine may switch an object off, and so stop routines, while `Tick` walks its own copy of the
// list: the copies here are their own, or they would free the one being walked.
void RoutineRunner::StopAllOf(const Component* owner)
{
    const auto owned = [owner](const std::shared_ptr<RoutineState>& s) {
        // A Ref to an owner marked for destruction reads null, so comparing with `owner` alone
        // would miss its routines.
        return s->hasOwner && (s->owner.get() == owner || s->owner.get() == nullptr);
    };
    // Most components own no routine: the copy that dropping needs is made only when one does.
    if (std::ranges::none_of(states, owned))
        return;
    const std::vector<std::shared_ptr<RoutineState>> current = states;
    for (const auto& s : current)
        if (s->hasOwner && (s->owner.get() == owner || s->owner.get() == nullptr))
            Drop(s);
}

void RoutineRunner::StopAll()
{
    const std::vector<std::shared_ptr<RoutineState>> current = states;
    for (const auto& s : current)
        Drop(s);
}

void RoutineRunner::Tick()
{
    // The copy keeps each state alive for the whole pass even if another routine drops it; the
    // cancelled test below then skips it.
    snapshot = states;
    for (auto& s : snapshot) {
        if (s->finished || s->cancelled || !s->root || s->startFrame == Time::frameCount())
            continue;
        if (s->hasOwner && !s->owner) {
            Drop(s);
            continue;
        }
        bool ready = false;
        switch (s->wait) {
        case RoutineState::Wait::Frame:
            ready = true;
            break;
        case RoutineState::Wait::ScaledSeconds:
            // Time overshot is not carried on: 0.05 s at 0.02 s a frame goes 0.03, 0.01, -0.01 and
            // resumes on the third tick.
            s->remaining -= Time::deltaTime();
            ready = s->remaining <= 0;
            break;
        case RoutineState::Wait::UnscaledSeconds:
            s->remaining -= Time::unscaledDeltaTime();
            ready = s->remaining <= 0;
            break;
        case RoutineState::Wait::Condition:
            ready = !s->condition || s->condition();
            break;
        }
        if (!ready)
            continue;
        Resume(*s);
        if (s->finished || s->cancelled)
            Drop(s);
    }
    snapshot.clear();
}

}  // namespace tov
