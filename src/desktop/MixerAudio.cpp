#include "desktop/MixerAudio.h"
#include <algorithm>
#include <cmath>
#include <SDL.h>
#include <SDL_mixer.h>
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannelCount = 16;
constexpr const char* kSilentDriver = "dummy";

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

std::unique_ptr<MixerAudio> MixerAudio::Open()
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
    Mix_AllocateChannels(kFirstChannelCount);
    return audio;
}

MixerAudio::MixerAudio(bool device)
    : realDevice(device)
{
}

MixerAudio::~MixerAudio()
{
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : clips)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId MixerAudio::LoadClip(const std::string& path)
{
    if (auto it = clipsByPath.find(path); it != clipsByPath.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Log::Error("audio: could not load \"{}\": {}", path, Mix_GetError());
        return 0;
    }
    clips.push_back(chunk);
    const auto id = ClipId(clips.size());
    clipsByPath.emplace(path, id);
    return id;
}

double MixerAudio::ClipLength(ClipId clip) const
{
    if (clip < 1 || clip > clips.size() || bytesPerSecond == 0)
        return 0;
    return double(clips[clip - 1]->alen) / bytesPerSecond;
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
    const Source* s = Find(source);
    if (s == nullptr)
        return;
    // Playing nothing still ends what the source played before, as a new clip would.
    if (s->clip < 1 || s->clip > clips.size()) {
        Mix_HaltChannel(int(source - 1));
        return;
    }
    constexpr int kForever = -1;
    if (Mix_PlayChannel(int(source - 1), clips[s->clip - 1], s->loop ? kForever : 0) < 0)
        Log::Warning("audio: could not play a clip: {}", Mix_GetError());
}

void MixerAudio::Stop(SourceId source)
{
    if (Find(source))
        Mix_HaltChannel(int(source - 1));
}

bool MixerAudio::IsPlaying(SourceId source) const
{
    return source >= 1 && source <= sources.size() && Mix_Playing(int(source - 1)) != 0;
}

}  // namespace tov::desktop
