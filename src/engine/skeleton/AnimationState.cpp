/*
 * Keeps a queue for each track, whose front entry plays while the others wait. `Update` moves only
 * the front entry's clock and drops it when the next one comes due; `Apply` then turns the clocks
 * into a pose. A negative clock marks a front entry that has not started, which `GetCurrent` and
 * `Apply` pass over.
 */
#include "engine/skeleton/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace tov {

const Animation* AnimationState::Find(std::string_view name) const
{
    const Animation* a = shared->FindAnimation(name);
    if (a == nullptr)
        Log::Error("skeleton \"{}\" has no animation \"{}\"", shared->name(), name);
    return a;
}

AnimationState::Track& AnimationState::TrackAt(int track)
{
    if (size_t(track) >= tracks.size())
        tracks.resize(size_t(track) + 1);
    return tracks[size_t(track)];
}

AnimationState::TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
    // A negative track is refused here because `TrackAt` uses the number as a size.
    const Animation* a = track >= 0 ? Find(name) : nullptr;
    if (a == nullptr)
        return nullptr;
    Track& t = TrackAt(track);
    t.entries.clear();
    t.entries.push_back({a, loop, 0, 0});
    return &t.entries.back();
}

AnimationState::TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay)
{
    const Animation* a = track >= 0 ? Find(name) : nullptr;
    if (a == nullptr)
        return nullptr;
    // With a delay of 0.5, an entry on an empty track starts its clock at -0.5; behind others it
    // keeps the delay for `Update`.
    Track& t = TrackAt(track);
    // On an empty track the delay counts from now.
    t.entries.push_back({a, loop, t.entries.empty() ? -delay : 0, t.entries.empty() ? 0 : delay});
    return &t.entries.back();
}

void AnimationState::ClearTrack(int track)
{
    if (size_t(track) < tracks.size())
        tracks[size_t(track)].entries.clear();
}

void AnimationState::ClearTracks() { tracks.clear(); }

const AnimationState::TrackEntry* AnimationState::GetCurrent(int track) const
{
    if (size_t(track) >= tracks.size() || tracks[size_t(track)].entries.empty())
        return nullptr;
    const TrackEntry& e = tracks[size_t(track)].entries.front();
    return e.time < 0 ? nullptr : &e;
}

void AnimationState::Update(float seconds)
{
    for (Track& t : tracks) {
        if (t.entries.empty())
            continue;
        t.entries.front().time += seconds;
        // Start every queued entry that has come due, carrying the time left over into it.
        while (t.entries.size() > 1) {
            const TrackEntry& now = t.entries.front();
            const TrackEntry& next = t.entries[1];
            // A looping entry's clock is not wrapped: a one-second loop runs three times before an
            // entry with a delay of 3, and once before one with 0.
            const float due = next.delay > 0 ? next.delay : now.animation->duration;
            if (now.time < due)
                break;
            // Worked out before the pop destroys `now`. At time 1.2 with 1 due, the next entry
            // starts at 0.2.
            const float over = now.time - due;
            t.entries.pop_front();
            t.entries.front().time = over;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const
{
    // Only bones are reset; slots keep their attachment and colour until a timeline or the game
    // sets them.
    skeleton.SetBonesToSetupPose();
    for (const Track& t : tracks)
        if (!t.entries.empty() && t.entries.front().time >= 0) {
            const TrackEntry& e = t.entries.front();
            e.animation->Apply(skeleton, e.time, e.loop);
        }
}

}  // namespace tov
