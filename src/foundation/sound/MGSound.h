#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/sound/EffectSource.h"
#include "platform/Audio.h"

namespace tov {

class AudioSource;

/// Plays the game's music on two alternating looping sources, so that a new track starts while the
/// old one fades out, and its sound effects on a fixed ring of sources taken in turn. There is one
/// for the whole run of the app; it survives scene reloads and any other one destroys itself.
class MGSound : public Component {
public:
    /// The sound service: the live one, else the first in the scene, else a new one made from the
    /// template "Prefabs/ETC/MGSound".
    static MGSound& instance();

    /// Switches the music to the named clip: it starts at once on the other music source while the
    /// one that played fades out over a second of game time.
    void PlayBgm(const std::string& bgmName);
    /// Plays the named clip once on the next source of the ring, cutting off what that one played.
    void PlayEff(const std::string& effName);
    /// Sets the playing music source's volume from the music switch; the settings call it.
    void BGMVol();
    void StopBgm();

    /// `bgmObj` and `effObj` name the child objects that carry the music and the effect sources.
    void Configure(const Properties& props) override;

protected:
    void Awake() override;

private:
    Routine FadeBgmCo();
    /// Both music sources are there (a source's object may have been destroyed on its own).
    bool HasMusic() const;
    /// The clip of that name; none (logged once for each name) when the folder lacks it.
    ClipId FindClip(const std::string& name);
    void CollectSources();
    void LoadClips();

    static inline Ref<MGSound> soundInstance;

    std::vector<std::string> bgmObj;
    std::vector<std::string> effObj;
    std::map<std::string, ClipId> audioClipDic;
    std::vector<Ref<AudioSource>> bgmSource;
    std::vector<EffectSource> effSource;
    int bgmIdx = 0;
    int effIdx = 0;
    int effMaxNum = 0;
    RoutineHandle fade;
    std::set<std::string> reportedMissing;
};

}  // namespace tov
