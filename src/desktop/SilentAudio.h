#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/Audio.h"

namespace tov::desktop {

/// Sound for a machine where no audio driver opens: nothing is heard, but every source keeps its
/// state, so a clip reports playing for its length and a looping one until it is stopped.
class SilentAudio : public IAudio {
public:
    /// `now` gives seconds on a steady clock; the default is the machine's own.
    explicit SilentAudio(std::function<double()> now = {});

    ClipId LoadClip(const std::string& path) override;
    double ClipLength(ClipId clip) const override;
    SourceId CreateSource() override;
    void SetClip(SourceId source, ClipId clip) override;
    void SetLoop(SourceId source, bool loop) override;
    void SetVolume(SourceId source, float volume) override;
    void Play(SourceId source) override;
    void Stop(SourceId source) override;
    bool IsPlaying(SourceId source) const override;
    bool HasDevice() const override { return false; }

private:
    struct Source {
        ClipId clip = 0;
        bool loop = false;
        bool playing = false;
        double startedAt = 0;
    };
    Source* Find(SourceId source);
    const Source* Find(SourceId source) const;

    std::function<double()> now;
    std::vector<double> clipLengths; // clip id - 1 to seconds
    std::unordered_map<std::string, ClipId> clipsByPath;
    std::vector<Source> sources; // source id - 1
};

}  // namespace tov::desktop
