#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tov {

using ClipId = uint32_t;
using SourceId = uint32_t;

/// Sound output: clips loaded once, played on sources. A machine without a sound device still
/// gives a working object whose sources play silently and report the right state.
class IAudio {
public:
    virtual ~IAudio() = default;
    /// Loads one clip from a file; 0 when it cannot be read.
    virtual ClipId LoadClip(const std::string& path) = 0;
    virtual double ClipLength(ClipId clip) const = 0;
    virtual SourceId CreateSource() = 0;
    virtual void SetClip(SourceId source, ClipId clip) = 0;
    virtual void SetLoop(SourceId source, bool loop) = 0;
    virtual void SetVolume(SourceId source, float volume) = 0;
    virtual void Play(SourceId source) = 0;
    virtual void Stop(SourceId source) = 0;
    virtual bool IsPlaying(SourceId source) const = 0;
    virtual bool HasDevice() const = 0;
};

}  // namespace tov
