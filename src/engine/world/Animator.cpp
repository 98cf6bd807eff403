/*
 * Plays the frames of a controller's current state on the object's SpriteRenderer or, failing
 * that, its Image. Each Update first takes a transition if one holds, then advances a clock
 * counted in frames, fires the events passed on the way and shows the resulting frame. Event
 * handlers may switch state or destroy the object in the middle of this, so Enter bumps a
 * generation number that the callers compare after every call out.
 */
#include "engine/world/Animator.h"
#include <algorithm>
#include <cmath>
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/world/AnimationEvents.h"
#include "engine/world/SpriteRenderer.h"

namespace tov {

void Animator::SetController(std::shared_ptr<const AnimatorController> c)
{
    shared = std::move(c);
    // With no state the animator is idle: Current() returns null, and Update and ShowFrame do
    // nothing.
    state = -1;
    if (shared)
        Enter(shared->startState());
}

const AnimatorController::State* Animator::Current() const
{
    return shared && state >= 0 ? &shared->states()[size_t(state)] : nullptr;
}

void Animator::Enter(int s)
{
    state = s;
    clock = 0;
    // Counts entries rather than comparing states, so that re-entering the same state also stops
    // the events of the earlier run.
    ++generation;
    ShowFrame();
}

void Animator::Play(std::string_view name)
{
    const int s = shared ? shared->Find(name) : -1;
    if (s < 0) {
        Log::Error("{}: no animation state \"{}\" on {}", shared ? shared->file() : "no controller", name,
                   gameObject().Path());
        return;
    }
    Enter(s);
}

void Animator::SetInteger(std::string_view name, int value)
{
    const auto it = parameters.find(name);
    if (it != parameters.end())
        it->second = value;
    else
        parameters.emplace(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const
{
    const auto it = parameters.find(name);
    return it == parameters.end() ? 0 : it->second;
}

std::string_view Animator::CurrentState() const
{
    const auto* s = Current();
    return s ? std::string_view(s->name) : std::string_view();
}

int Animator::CurrentFrame() const
{
    const auto* s = Current();
    if (!s)
        return 0;
    const int n = int(s->frames.size());
    const int frame = int(std::floor(clock));
    // With 4 frames and the clock at 4, a loop is back at frame 0 while a one-shot state holds
    // frame 3.
    return s->loop ? frame % n : std::min(frame, n - 1);
}

bool Animator::IsFinished() const
{
    const auto* s = Current();
    return s && !s->loop && clock >= float(s->frames.size());
}

void Animator::ShowFrame() const
{
    const auto* s = Current();
    if (!s)
        return;
    const Sprite* frame = s->frames[size_t(CurrentFrame())];
    if (auto* r = GetComponent<SpriteRenderer>())
        r->SetSprite(frame);
    else if (auto* image = GetComponent<Image>())
        image->SetSprite(frame);
}

void Animator::TakeTransition()
{
    // The first match in the controller's order wins, and at most one is taken per update. A
    // negative `from` matches every state; the test on `to` keeps such a transition from
    // restarting its own target each frame. A parameter never set counts as 0.
    for (const auto& t : shared->transitions())
        if ((t.from < 0 || t.from == state) && t.to != state && t.Holds(GetInteger(t.parameter))) {
            Enter(t.to);
            return;
        }
}

void Animator::FireEvents(float from, float to)
{
    const auto& s = *Current();
    if (s.events.empty())
        return;
    auto* events = GetComponent<AnimationEvents>();
    const int n = int(s.frames.size());
    // Frame k fires when the clock passes its start; a long pause fires one round at most.
    int first = int(std::ceil(from));
    // The range takes in `from` and leaves out `to`, so no frame fires twice across updates: 0 to
    // 1.5 fires frames 0 and 1, 1.5 to 2 fires none, and 2 to 2.5 fires frame 2.
    const int last = int(std::ceil(to)) - 1;
    // Keeps the last n starts: with 4 frames, going from 1 to 7 would cover 1..6 but fires 3..6,
    // which are frames 3, 0, 1 and 2.
    first = std::max(first, last - n + 1);
    const int entered = generation;
    for (int k = first; k <= last; ++k) {
        if (!s.loop && k >= n)
            break;
        const int frame = k % n;
        for (const auto& e : s.events) {
            if (e.frame != frame)
                continue;
            if (events == nullptr || !events->Invoke(e.call, e.argument)) {
                // The insert succeeds only the first time, so a missing handler is logged once per
                // name and not on every loop.
                if (reportedCalls.insert(e.call).second)
                    Log::Error("{}: nothing on {} handles the animation event \"{}\"", shared->file(),
                               gameObject().Path(), e.call);
            }
            if (generation != entered || !IsAlive())
                return;
        }
    }
}

void Animator::Update()
{
    if (!Current())
        return;
    TakeTransition();
    // Fetched after TakeTransition, which may have changed the state.
    const auto& s = *Current();
    const float before = clock;
    const float n = float(s.frames.size());
    // A long pause fires one round of events at most, and keeps the clock's numbers small.
    float advance = Time::deltaTime() * s.fps;
    // Whole rounds are dropped but one: with 4 frames an advance of 10 becomes 6, which ends on
    // the same frame and still passes every event.
    if (s.loop && advance > n)
        advance = n + std::fmod(advance, n);
    else if (!s.loop)
        advance = std::min(advance, n);
    clock += advance;
    const int entered = generation;
    FireEvents(before, clock);
    // The handler's new state has already set its own clock and shown its frame; going on would
    // overwrite them.
    if (generation != entered || !IsAlive())
        return;
    // Keep the clock within one round, so that it never loses precision over a long session.
    if (s.loop && clock >= n)
        clock = std::fmod(clock, n);
    else if (!s.loop)
        clock = std::min(clock, n);
    ShowFrame();
}

void Animator::Awake()
{
    // ShowFrame does nothing without a renderer, so this covers one added after the controller was
    // set.
    if (shared)
        ShowFrame();
}

void Animator::Configure(const Properties& props)
{
    std::string name;
    if (!props.Read("controller", name))
        return;
    // Many objects share one animation file, so each is read once (a faulty one too, logged once)
    // for as long as the resources that hold its sprites stay mounted.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    static int mount = Resources::MountCount();
    if (mount != Resources::MountCount()) {
        // Parsed controllers point at sprites held by the resources, so a change of the mount
        // count discards them.
        loaded.clear();
        mount = Resources::MountCount();
    }
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        std::shared_ptr<const AnimatorController> c;
        if (const auto text = Resources::ReadText(name))
            c = AnimatorController::Parse(*text, name, [](std::string_view picture) {
                return &Resources::GetSprite(picture);
            });
        // A failed read is stored as null, so the file is not tried again, though each object that
        // names it still reports the failure below.
        it = loaded.emplace(name, std::move(c)).first;
    }
    if (!it->second)
        props.Fail("controller", "names no animation file that could be read");
    SetController(it->second);
}

}  // namespace tov
