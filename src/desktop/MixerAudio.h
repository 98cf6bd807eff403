#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/Audio.h"

struct Mix_Chunk;

namespace tov::desktop {

/// Sound through the mixer: each clip is decoded once into memory, and each source owns one mixer
/// channel, so that sources never take each other's sounds.
class MixerAudio : public IAudio {
public:
    /// Opens the mixer on the machine's audio driver, or on the silent "dummy" driver when that
    /// fails; null when neither opens.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    ClipId LoadClip(const std::string& path) override;
    double ClipLength(ClipId clip) const override;
    SourceId CreateSource() override;
    void SetClip(SourceId source, ClipId clip) override;
    void SetLoop(SourceId source, bool loop) override;
    void SetVolume(SourceId source, float volume) override;
    void Play(SourceId source) override;
    void Stop(SourceId source) override;
    bool IsPlaying(SourceId source) const override;
    bool HasDevice() const override { return realDevice; }

private:
    explicit MixerAudio(bool realDevice);
    struct Source {
        ClipId clip = 0;
        bool loop = false;
    };
    Source* Find(SourceId source);

    bool realDevice;
    int bytesPerSecond = 0;
    std::vector<Mix_Chunk*> clips; // clip id - 1
    std::unordered_map<std::string, ClipId> clipsByPath;
    std::vector<Source> sources; // source id - 1, which is also the mixer channel
};

}  // namespace tov::desktop
