#pragma once
#include "engine/core/Component.h"
#include "platform/Audio.h"

namespace tov {

/// A sound player on a scene object: one source of the platform's audio with its clip, loop and
/// volume. Without a platform audio it keeps its settings and plays nothing.
class AudioSource : public Component {
public:
    ClipId clip() const { return currentClip; }
    void SetClip(ClipId clip);
    bool loop() const { return looping; }
    void SetLoop(bool on);
    float volume() const { return currentVolume; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning, cutting off whatever the source played.
    void Play();
    void Stop();
    bool isPlaying() const;

protected:
    /// A destroyed object must not go on sounding, least of all a looping one.
    void OnDestroy() override;

private:
    /// The platform's source, made on first use so that objects never played cost no source.
    SourceId Source();

    SourceId source = 0;
    ClipId currentClip = 0;
    bool looping = false;
    float currentVolume = 1;
};

}  // namespace tov
