/*
 * Keeps a sound's clip, loop flag and volume in the component and mirrors them to a platform
 * source that is made only when Play first needs one. The setters store a value first and pass it
 * on only if a source exists; Source() replays the stored settings when it creates one. An id of 0
 * means there is no source yet.
 */
#include "engine/audio/AudioSource.h"
#include "engine/asset/Template.h"
#include "platform/Platform.h"

namespace tov {
namespace {

IAudio* Audio() { return Platform::Get().audio; }

// Asset files name it; any program that plays sound links this file.
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<AudioSource>("AudioSource"), true);

}  // namespace

SourceId AudioSource::Source()
{
    if (source == 0 && Audio() != nullptr) {
        source = Audio()->CreateSource();
        Audio()->SetClip(source, currentClip);
        Audio()->SetLoop(source, looping);
        Audio()->SetVolume(source, currentVolume);
    }
    return Audio() != nullptr ? source : 0;
}

void AudioSource::SetClip(ClipId clip)
{
    currentClip = clip;
    if (source != 0 && Audio() != nullptr)
        Audio()->SetClip(source, clip);
}

void AudioSource::SetLoop(bool on)
{
    looping = on;
    if (source != 0 && Audio() != nullptr)
        Audio()->SetLoop(source, on);
}

void AudioSource::SetVolume(float volume)
{
    currentVolume = volume;
    if (source != 0 && Audio() != nullptr)
        Audio()->SetVolume(source, volume);
}

void AudioSource::Play()
{
    if (const SourceId s = Source())
        Audio()->Play(s);
}

void AudioSource::Stop()
{
    if (source != 0 && Audio() != nullptr)
        Audio()->Stop(source);
}

bool AudioSource::isPlaying() const { return source != 0 && Audio() != nullptr && Audio()->IsPlaying(source); }

// Stop does not go through Source(), so destroying an object that never played creates no source.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace tov
