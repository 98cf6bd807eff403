#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "engine/core/Object.h"

namespace tov {

class Component;
struct RoutineState;

/// A routine that spans frames, written as a C++20 coroutine:
///
///     Routine TitlePanel::LoadingCo() { co_await Seconds(1); }
///
/// A routine does nothing until it is started on a component (`Component::StartRoutine`) or awaited
/// by another routine, which then waits for it to end. Lambdas that capture must not be routines:
/// their captures die before the routine does.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return bool(handle); }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// What a suspended routine is waiting for.
struct RoutineState {
    enum class Wait { Frame, ScaledSeconds, UnscaledSeconds, Condition };
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Ref<Component> owner;
    bool hasOwner = false;
    Wait wait = Wait::Frame;
    double remaining = 0;
    std::function<bool()> condition;
    bool running = false;
    int64_t startFrame = -1;  ///< routines started during a frame wait for the next one
    bool cancelled = false;
    bool finished = false;
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of game time (scaled by the time scale).
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of real time, whatever the time scale.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds; it is tested once a frame (and not at once: use `if` for that).
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// A started routine, as its starter sees it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    void Reset() { state.reset(); }

private:
    friend class RoutineRunner;
    std::weak_ptr<RoutineState> state;
};

/// Runs the started routines, once a frame, after the components' Update.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle& handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    void Tick();
    size_t Count() const { return states.size(); }

private:
    void Resume(RoutineState& s);
    void Drop(const std::shared_ptr<RoutineState>& s);
    void Prune();
    std::vector<std::shared_ptr<RoutineState>> states;
    std::vector<std::shared_ptr<RoutineState>> snapshot;
};

}  // namespace tov
