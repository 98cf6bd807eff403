/*
 * Finds or builds the one sound object, then plays music and effects through the audio sources on
 * its child objects. `Configure` supplies the children's names, and `Awake` turns them into
 * sources and loads the clips by name; the play calls depend on both. Music swaps between two
 * sources while a routine fades the old one, and effects go round a ring. Clip id 0 stands for no
 * clip throughout, and a missing clip or source leads to a log line and silence.
 */
#include "foundation/sound/MGSound.h"
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/save/DataManager.h"
#include "platform/Platform.h"

namespace tov {
namespace {

constexpr const char* kTemplate = "Prefabs/ETC/MGSound";
constexpr const char* kClipFolder = "Sound";
constexpr int kMusicSources = 2;
/// The old track drops to this share of full volume as soon as the new one starts, then fades out.
constexpr float kFadeStartShare = 0.5f;

// The sound template names it; every caller of the service links this file.
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<MGSound>("MGSound"), true);

const MusicData& Switches() { return DataManager::Instance().GetSaveData().userSaveData.musicData; }
float SwitchVolume(bool on) { return on ? 1.f : 0.f; }

// Splits at any run of white space, so "a  b" gives two names and an empty text gives none.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

}  // namespace

MGSound& MGSound::instance()
{
    if (soundInstance)
        return *soundInstance;
    Scene* scene = Scene::Current();
    if (scene == nullptr)
        throw std::logic_error("the sound service was asked for while no scene exists");
    // The one found here may not have had its `Awake` yet; that still works, because `Awake` only
    // turns away an object other than the one stored.
    soundInstance = scene->FindObjectOfType<MGSound>();
    if (!soundInstance) {
        const Template* recipe = Template::Load(kTemplate);
        GameObject& made = recipe ? recipe->Instantiate(*scene, nullptr) : scene->Create(kTemplate);
        MGSound* sound = made.GetComponent<MGSound>();
        if (sound == nullptr) {
            Log::Error("MGSound: the template {} has no MGSound; a silent one stands in", kTemplate);
            sound = &made.AddComponent<MGSound>();
        }
        // Its Awake has made it the service unless the template left it switched off.
        soundInstance = sound;
    }
    return *soundInstance;
}

// Has to run before `Awake`, which looks the names up once. A property that is absent leaves its
// list as it was.
void MGSound::Configure(const Properties& props)
{
    std::string names;
    if (props.Read("bgmObj", names))
        bgmObj = Words(names);
    if (props.Read("effObj", names))
        effObj = Words(names);
}

void MGSound::Awake()
{
    // A duplicate leaves before it collects sources or loads clips, so the live service stays as
    // it is.
    if (soundInstance && soundInstance.get() != this) {
        gameObject().scene().Destroy(gameObject());
        return;
    }
    soundInstance = this;
    gameObject().scene().DontDestroyOnLoad(gameObject());
    CollectSources();
    LoadClips();
}

void MGSound::CollectSources()
{
    const auto sourceOf = [this](const std::string& name) -> AudioSource* {
        GameObject* object = gameObject().Find(name);
        AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr;
        if (source == nullptr)
            Log::Error("MGSound: there is no audio source on an object named {}", name);
        return source;
    };
    for (const std::string& name : bgmObj)
        if (AudioSource* source = sourceOf(name))
            bgmSource.emplace_back(source);
    // `PlayBgm` and the fade index the sources modulo two, so a partial set is of no use. Clearing
    // it makes `HasMusic` false, and the music calls then return early.
    if (bgmSource.size() != kMusicSources) {
        Log::Error("MGSound: the music needs exactly {} sources and has {}; it stays silent", kMusicSources,
                   bgmSource.size());
        bgmSource.clear();
    }
    for (const std::string& name : effObj)
        if (AudioSource* source = sourceOf(name))
            effSource.push_back({source, "", false});
    // This is the ring's modulus; at 0, `PlayEff` returns before it divides.
    effMaxNum = int(effSource.size());
}

void MGSound::LoadClips()
{
    IAudio* audio = Platform::Get().audio;
    for (const std::string& resource : Resources::List(kClipFolder)) {
        // Keeps what follows the last slash: "Sound/bell" becomes "bell". Without a slash, `npos +
        // 1` wraps to 0 and the whole name stays.
        const std::string name = resource.substr(resource.rfind('/') + 1);
        const auto path = Resources::PathOf(resource);
        if (audioClipDic.contains(name)) {
            Log::Error("MGSound: a second clip named {} ({}) was skipped", name, resource);
            continue;
        }
        const ClipId clip = audio && path ? audio->LoadClip(*path) : 0;
        if (clip != 0)
            audioClipDic.emplace(name, clip);
    }
}

ClipId MGSound::FindClip(const std::string& name)
{
    if (auto it = audioClipDic.find(name); it != audioClipDic.end())
        return it->second;
    // `insert` reports true only for a name not yet in the set, which keeps a sound asked for
    // often from flooding the log.
    if (reportedMissing.insert(name).second)
        Log::Error("MGSound: there is no clip named {} in the folder {}", name, kClipFolder);
    return 0;
}

void MGSound::PlayBgm(const std::string& bgmName)
{
    const ClipId clip = FindClip(bgmName);
    // Returns before `bgmIdx` moves, so an unknown name leaves the current track playing.
    if (clip == 0 || !HasMusic())
        return;
    // The index goes 0, 1, 0, so the very first track plays on source 1. From here on `bgmIdx`
    // means the new track, and the fade relies on that.
    bgmIdx = (bgmIdx + 1) % kMusicSources;
    AudioSource& playing = *bgmSource[bgmIdx];
    playing.SetClip(clip);
    playing.SetLoop(true);
    playing.SetVolume(SwitchVolume(Switches().BGM));
    playing.Play();
    // A fade still running would set the new track to the old track's volumes.
    StopRoutine(fade);
    fade = StartRoutine(FadeBgmCo());
}

Routine MGSound::FadeBgmCo()
{
    const Ref<AudioSource> playing = bgmSource[bgmIdx];
    const Ref<AudioSource> previous = bgmSource[(bgmIdx + 1) % kMusicSources];
    // With the music on, `f` starts at 0 and the loop runs for about a second; with it off, `f`
    // starts at 1 and the loop is skipped.
    float f = 1 - SwitchVolume(Switches().BGM);
    while (f < 1 && playing && previous) {
        f = std::clamp(f + Time::deltaTime(), 0.f, 1.f);
        // The switch is read each frame: music switched off during the fade stays off.
        const float v = SwitchVolume(Switches().BGM);
        // At `f` = 0.25 the old track is at 0.75 * 0.5 = 0.375, and at `f` = 1 it reaches 0.
        // Before the first change of track the other source has no clip and is passed over.
        if (previous->clip() != 0)
            previous->SetVolume((1 - f) * kFadeStartShare * v);
        playing->SetVolume(v);
        co_await NextFrame{};
    }
}

void MGSound::PlayEff(const std::string& effName)
{
    const ClipId clip = FindClip(effName);
    if (clip == 0 || effMaxNum == 0)
        return;
    EffectSource& next = effSource[effIdx];
    // With three sources the turns go 0, 1, 2, 0, so a fourth effect takes over the first one's
    // source.
    effIdx = (effIdx + 1) % effMaxNum;
    if (!next.mySource)
        return;  // its object was destroyed on its own: the ring moves past it
    next.myName = effName;
    next.mySource->SetClip(clip);
    next.mySource->SetLoop(false);
    // The switch is read as the effect starts; a later change is heard from the next effect on.
    next.mySource->SetVolume(SwitchVolume(Switches().SFX));
    next.mySource->Play();
    next.bPlayed = true;
}

bool MGSound::HasMusic() const
{
    return bgmSource.size() == kMusicSources && bgmSource[0] && bgmSource[1];
}

// Sets only the current track's source; one that is still fading out picks the switch up in
// `FadeBgmCo`.
void MGSound::BGMVol()
{
    if (HasMusic())
        bgmSource[bgmIdx]->SetVolume(SwitchVolume(Switches().BGM));
}

void MGSound::StopBgm()
{
    if (HasMusic())
        bgmSource[bgmIdx]->Stop();
}

}  // namespace tov
