#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/Audio.h"

struct Mix_Chunk;

namespace tov::desktop {

/// Sound through the mixer: each short clip is decoded once into memory, a long one (the music) is
/// decoded from its file a little at a time while it plays, and each source owns one mixer channel,
/// so that sources never take each other's sounds.
class MixerAudio : public IAudio {
public:
    /// Ogg Vorbis clips at least this long play from their file instead of from memory.
    static constexpr double kStreamedFromSeconds = 10;

    /// Opens the mixer on the machine's audio driver, or on the silent "dummy" driver when that
    /// fails; null when neither opens.
    static std::unique_ptr<MixerAudio> Open(double streamedFromSeconds = kStreamedFromSeconds);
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
    /// The clip plays from its file rather than from memory.
    bool Streams(ClipId clip) const;

private:
    explicit MixerAudio(bool realDevice);
    struct Stream;
    struct Clip {
        Mix_Chunk* chunk = nullptr;  // a clip in memory
        std::string path;            // a streamed clip's file
        double length = 0;           // a streamed clip's seconds
    };
    struct Source {
        ClipId clip = 0;
        bool loop = false;
        std::unique_ptr<Stream> stream;  // while it plays a streamed clip
    };
    Source* Find(SourceId source);
    const Clip* FindClip(ClipId clip) const;
    /// A long Ogg Vorbis clip: known by its path and length, read when it plays.
    ClipId AddStreamed(const std::string& path);
    /// Starts a streamed clip on the source's channel; the channel plays silence that the stream
    /// writes over.
    void PlayStreamed(SourceId source, const Clip& clip);

    bool realDevice;
    double streamedFrom = kStreamedFromSeconds;
    int bytesPerSecond = 0;
    int outputRate = 0;
    int outputChannels = 0;
    uint16_t outputFormat = 0;
    std::vector<uint8_t> silence;  // the looping chunk under every stream
    Mix_Chunk* silentChunk = nullptr;
    std::vector<Clip> clips; // clip id - 1
    std::unordered_map<std::string, ClipId> clipsByPath;
    std::vector<Source> sources; // source id - 1, which is also the mixer channel
};

}  // namespace tov::desktop
