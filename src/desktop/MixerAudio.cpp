#include "desktop/MixerAudio.h"
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannelCount = 16;
constexpr const char* kSilentDriver = "dummy";
constexpr int kDecodeBytes = 8192;
/// Decoder calls a mix may take at most, so that a damaged file cannot hold the mixer's thread.
constexpr int kMostDecodesAMix = 64;
constexpr int kBytesPerSample = 2;  // the decoder's 16-bit samples
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

/// One playing of a streamed clip: its open file and the conversion to the mixer's format. Only the
/// mixer's thread touches it while its channel plays; the main thread halts the channel (which
/// removes the effect that fills it) before it lets go of it.
struct MixerAudio::Stream {
    OggVorbis_File file{};
    bool opened = false;
    SDL_AudioStream* convert = nullptr;
    bool loop = false;
    bool decodedSinceStart = false;
    std::atomic<bool> ended = false;
    char decoded[kDecodeBytes] = {};

    ~Stream()
    {
        if (convert != nullptr)
            SDL_FreeAudioStream(convert);
        if (opened)
            ov_clear(&file);
    }

    /// Decodes the next piece into the conversion; at the end it starts again or flushes.
    void Decode()
    {
        int section = 0;
        const long got = ov_read(&file, decoded, kDecodeBytes, kBigEndian, kBytesPerSample, 1, &section);
        if (got > 0) {
            decodedSinceStart = true;
            SDL_AudioStreamPut(convert, decoded, int(got));
        } else if (got == OV_HOLE) {
            return;  // a gap in the data: the next read goes on after it
        } else if (got == 0 && loop && decodedSinceStart && ov_pcm_seek(&file, 0) == 0) {
            decodedSinceStart = false;
        } else {
            SDL_AudioStreamFlush(convert);
            ended = true;
        }
    }

    /// The mixer's effect: writes the stream's next samples over the channel's silence.
    static void Fill(int, void* out, int length, void* self)
    {
        auto& stream = *static_cast<Stream*>(self);
        auto* bytes = static_cast<uint8_t*>(out);
        int filled = 0;
        for (int decodes = 0; filled < length; ++decodes) {
            const int got = SDL_AudioStreamGet(stream.convert, bytes + filled, length - filled);
            filled += std::max(got, 0);
            if (filled >= length || got < 0 || stream.ended || decodes == kMostDecodesAMix)
                break;
            stream.Decode();
        }
        std::memset(bytes + filled, 0, size_t(length - filled));
    }
};

std::unique_ptr<MixerAudio> MixerAudio::Open(double streamedFromSeconds)
{
    if (!OpenMixer()) {
        // With no sound card the first driver fails and the library does not try the next by itself.
        Log::Warning("audio: no sound device ({}); trying the silent driver", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
        const bool opened = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            Log::Warning(
                "audio: the silent driver did not open either ({}); playing without sound", SDL_GetError());
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    const char* driver = SDL_GetCurrentAudioDriver();
    auto audio = std::unique_ptr<MixerAudio>(new MixerAudio(driver && std::string(driver) != kSilentDriver));
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    audio->bytesPerSecond = rate * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    audio->outputRate = rate;
    audio->outputChannels = channels;
    audio->outputFormat = format;
    audio->streamedFrom = streamedFromSeconds;
    audio->silence.assign(size_t(kChunkFrames) * size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8), 0);
    audio->silentChunk = Mix_QuickLoad_RAW(audio->silence.data(), Uint32(audio->silence.size()));
    Mix_AllocateChannels(kFirstChannelCount);
    return audio;
}

MixerAudio::MixerAudio(bool device)
    : realDevice(device)
{
}

MixerAudio::~MixerAudio()
{
    // Halting removes the effects that fill the streamed channels, so no stream is read after this.
    Mix_HaltChannel(-1);
    sources.clear();
    for (const Clip& clip : clips)
        if (clip.chunk != nullptr)
            Mix_FreeChunk(clip.chunk);
    if (silentChunk != nullptr)
        Mix_FreeChunk(silentChunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId MixerAudio::LoadClip(const std::string& path)
{
    if (auto it = clipsByPath.find(path); it != clipsByPath.end())
        return it->second;
    if (const ClipId streamed = AddStreamed(path))
        return streamed;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Log::Error("audio: could not load \"{}\": {}", path, Mix_GetError());
        return 0;
    }
    clips.push_back({chunk, {}, 0});
    const auto id = ClipId(clips.size());
    clipsByPath.emplace(path, id);
    return id;
}

ClipId MixerAudio::AddStreamed(const std::string& path)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return 0;  // not Ogg Vorbis: the mixer reads it whole
    const double length = ov_time_total(&file, -1);
    ov_clear(&file);
    if (!(length >= streamedFrom))
        return 0;
    clips.push_back({nullptr, path, length});
    const auto id = ClipId(clips.size());
    clipsByPath.emplace(path, id);
    return id;
}

const MixerAudio::Clip* MixerAudio::FindClip(ClipId clip) const
{
    return clip >= 1 && clip <= clips.size() ? &clips[clip - 1] : nullptr;
}

bool MixerAudio::Streams(ClipId clip) const
{
    const Clip* c = FindClip(clip);
    return c != nullptr && c->chunk == nullptr;
}

double MixerAudio::ClipLength(ClipId clip) const
{
    const Clip* c = FindClip(clip);
    if (c == nullptr)
        return 0;
    if (c->chunk == nullptr)
        return c->length;
    return bytesPerSecond == 0 ? 0 : double(c->chunk->alen) / bytesPerSecond;
}

SourceId MixerAudio::CreateSource()
{
    sources.emplace_back();
    const int needed = int(sources.size());
    if (needed > Mix_AllocateChannels(-1))
        Mix_AllocateChannels(std::max(needed, 2 * Mix_AllocateChannels(-1)));
    return SourceId(sources.size());
}

MixerAudio::Source* MixerAudio::Find(SourceId source)
{
    return source >= 1 && source <= sources.size() ? &sources[source - 1] : nullptr;
}

void MixerAudio::SetClip(SourceId source, ClipId clip)
{
    if (Source* s = Find(source))
        s->clip = clip;
}

void MixerAudio::SetLoop(SourceId source, bool loop)
{
    if (Source* s = Find(source))
        s->loop = loop;
}

void MixerAudio::SetVolume(SourceId source, float volume)
{
    if (Find(source))
        Mix_Volume(int(source - 1), int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void MixerAudio::Play(SourceId source)
{
    Source* s = Find(source);
    if (s == nullptr)
        return;
    // Playing nothing still ends what the source played before, as a new clip would.
    Mix_HaltChannel(int(source - 1));
    s->stream.reset();
    const Clip* clip = FindClip(s->clip);
    if (clip == nullptr)
        return;
    if (clip->chunk == nullptr) {
        PlayStreamed(source, *clip);
        return;
    }
    constexpr int kForever = -1;
    if (Mix_PlayChannel(int(source - 1), clip->chunk, s->loop ? kForever : 0) < 0)
        Log::Warning("audio: could not play a clip: {}", Mix_GetError());
}

void MixerAudio::PlayStreamed(SourceId source, const Clip& clip)
{
    Source& s = sources[source - 1];
    auto stream = std::make_unique<Stream>();
    stream->loop = s.loop;
    stream->opened = ov_fopen(clip.path.c_str(), &stream->file) == 0;
    const vorbis_info* info = stream->opened ? ov_info(&stream->file, -1) : nullptr;
    if (info != nullptr)
        stream->convert = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate), outputFormat,
                                             Uint8(outputChannels), outputRate);
    if (stream->convert == nullptr) {
        Log::Warning("audio: could not play \"{}\" from its file", clip.path);
        return;
    }
    const int channel = int(source - 1);
    constexpr int kForever = -1;
    if (silentChunk == nullptr || Mix_PlayChannel(channel, silentChunk, kForever) < 0) {
        Log::Warning("audio: could not play a clip: {}", Mix_GetError());
        return;
    }
    // Registered once the channel plays: starting a channel clears its effects.
    if (Mix_RegisterEffect(channel, &Stream::Fill, nullptr, stream.get()) == 0) {
        Mix_HaltChannel(channel);
        Log::Warning("audio: could not stream a clip: {}", Mix_GetError());
        return;
    }
    s.stream = std::move(stream);
}

void MixerAudio::Stop(SourceId source)
{
    if (Source* s = Find(source)) {
        Mix_HaltChannel(int(source - 1));
        s->stream.reset();
    }
}

bool MixerAudio::IsPlaying(SourceId source) const
{
    if (source < 1 || source > sources.size() || Mix_Playing(int(source - 1)) == 0)
        return false;
    const Stream* stream = sources[source - 1].stream.get();
    return stream == nullptr || !stream->ended;
}

}  // namespace tov::desktop
