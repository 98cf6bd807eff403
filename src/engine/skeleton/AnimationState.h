#pragma once
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace tov {

class Animation;
class Skeleton;
class SkeletonData;

/// Plays a skeleton's animations on numbered tracks, each with a queue of what comes next. Tracks
/// apply in order, so a higher track's timelines win where they overlap. Advancing it only moves
/// the clocks; the pose is worked out when `Apply` is called.
class AnimationState {
public:
    /// One animation playing, or waiting, on a track.
    struct TrackEntry {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0;   ///< seconds since it started
        float delay = 0;  ///< for a queued entry: seconds after the previous one started; 0 when it ends
    };

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : shared(std::move(data)) {}

    /// Plays an animation now on a track, dropping what the track played or had queued. An unknown
    /// name logs an error and leaves the track as it was (null).
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation after the track's last one (or plays it when the track is empty).
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on a track, or null.
    const TrackEntry* GetCurrent(int track) const;

    /// Moves every track's clock on by game seconds, starting queued entries as they come due.
    void Update(float seconds);
    /// Poses the skeleton from its setup pose with every track's animation at its time.
    void Apply(Skeleton& skeleton) const;

private:
    struct Track {
        std::deque<TrackEntry> entries;  // the first plays, the rest wait
    };
    const Animation* Find(std::string_view name) const;
    Track& TrackAt(int track);

    std::shared_ptr<const SkeletonData> shared;
    std::vector<Track> tracks;
};

}  // namespace tov
