/*
 * Drives MGSound against a fake audio output that records calls, using the real sound assets from
 * the mounted folder. The fixture installs that output before it makes the scene, and the sound
 * object appears at the first instance() call. Tests move time forward by hand, then read volumes,
 * clips and play states from the Music and Effect sources, or call counts from the recording. The
 * music and effect switches are set in the save data that MGSound reads.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

namespace tov {
namespace {

/// An audio output that only records what it was told.
class RecordingAudio : public IAudio {
public:
    struct Source {
        ClipId clip = 0;
        bool loop = false;
        float volume = 1;
        bool playing = false;
        int plays = 0;
        // Counts each SetVolume, even one that repeats the old value, so tests can prove that a
        // source was left alone.
        int volumeCalls = 0;
    };

    // Ids start at 1: the first path becomes clip 1 and sits at loaded[0], which leaves 0 for no
    // clip. Loading a path twice adds a second entry, so repeated loads show up in the list.
    ClipId LoadClip(const std::string& path) override
    {
        loaded.push_back(path);
        return ClipId(loaded.size());
    }
    double ClipLength(ClipId clip) const override { return 1; }
    // Source ids start at 1 too, hence the s - 1 in the calls below; at() throws for an id that
    // was never given out.
    SourceId CreateSource() override
    {
        sources.emplace_back();
        return SourceId(sources.size());
    }
    void SetClip(SourceId s, ClipId clip) override { sources.at(s - 1).clip = clip; }
    void SetLoop(SourceId s, bool loop) override { sources.at(s - 1).loop = loop; }
    void SetVolume(SourceId s, float volume) override
    {
        sources.at(s - 1).volume = volume;
        ++sources.at(s - 1).volumeCalls;
    }
    void Play(SourceId s) override
    {
        sources.at(s - 1).playing = true;
        ++sources.at(s - 1).plays;
    }
    void Stop(SourceId s) override { sources.at(s - 1).playing = false; }
    // Nothing here ends a clip by itself, so a source counts as playing from Play until Stop.
    bool IsPlaying(SourceId s) const override { return sources.at(s - 1).playing; }
    bool HasDevice() const override { return false; }

    std::vector<std::string> loaded;
    std::vector<Source> sources;
};

struct Host : Component {};

/// Switches the music from inside a routine once `go` is set, as the game's start-up routine does.
Routine PlayWhen(const bool& go, MGSound& sound, std::string clip)
{
    // `go` and `sound` are held by reference and must outlive the routine. The clip name is a
    // copy, since the caller's argument is gone by the time the routine resumes.
    co_await Until([&go] { return go; });
    sound.PlayBgm(clip);
}

// Number of effect sources the tests expect, Effect0 to Effect7.
constexpr int kRing = 8;

class SoundTest : public ::testing::Test {
protected:
    // The output has to be in place before anything makes sources or loads clips. If mounting
    // fails, the assertion ends SetUp and the test body is skipped, but TearDown still runs; it
    // copes with a scene that was never made.
    void SetUp() override
    {
        Time::Reset();
        Log::ClearErrors();
        const char* assets = std::getenv("TOVALINE_ASSETS");
        ASSERT_TRUE(assets && Resources::Mount(assets));
        Platform::Get().audio = &audio;
        scene = std::make_unique<Scene>();
    }
    void TearDown() override
    {
        // The scene goes first, while its components can still reach the output; the pointer is
        // cleared because `audio` ends with the fixture.
        scene.reset();
        Platform::Get().audio = nullptr;
        Time::Reset();
    }

    void Frame(float seconds)
    {
        Time::Advance(seconds);
        scene->Update();
    }
    /// Starts a frame, so that the calls that follow see its frame time, as calls from Update do.
    void BeginFrame(float seconds) { Time::Advance(seconds); }

    MusicData& Switches() { return DataManager::GetSaveData().userSaveData.musicData; }
    // Looks below the sound object by name, and makes that object if there is none yet. The name
    // must exist, as the result is dereferenced at once.
    AudioSource& Source(const std::string& name)
    {
        return *MGSound::instance().gameObject().Find(name)->GetComponent<AudioSource>();
    }
    AudioSource& Music(int i) { return Source("Music" + std::to_string(i)); }
    AudioSource& Effect(int i) { return Source("Effect" + std::to_string(i)); }
    /// The clip's file name, to see which clip a source holds.
    std::string ClipName(ClipId clip) const
    {
        if (clip == 0 || clip > audio.loaded.size())
            return "";
        const std::string& path = audio.loaded[clip - 1];
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // returned.
        return path.substr(path.rfind('/') + 1);
    }
    int SoundObjects()
    {
        int count = 0;
        scene->ForEach([&count](GameObject& o) { count += o.GetComponent<MGSound>() != nullptr; });
        return count;
    }

    // Declared before `scene`, so it is destroyed after it.
    RecordingAudio audio;
    std::unique_ptr<Scene> scene;
};

TEST_F(SoundTest, TheLookupMakesOneThatLoadsEveryClipOnceAndOutlivesReloads)
{
    MGSound& sound = MGSound::instance();
    EXPECT_EQ(&MGSound::instance(), &sound);
    const auto clips = Resources::List("Sound");
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(audio.loaded.size(), clips.size());
    // A set drops repeats, so equal sizes here and above mean that each clip was loaded exactly
    // once.
    EXPECT_EQ(std::set<std::string>(audio.loaded.begin(), audio.loaded.end()).size(), clips.size());

    // A second one, as a scene that carries its own would make, gives way.
    Template::Load("Prefabs/ETC/MGSound")->Instantiate(*scene, nullptr);
    Frame(0.1f);
    EXPECT_EQ(SoundObjects(), 1);
    EXPECT_EQ(&MGSound::instance(), &sound);
    EXPECT_EQ(audio.loaded.size(), clips.size());

    sound.PlayBgm("VeskAlps");
    scene->Reload(nullptr);
    // Fatal on failure, because `sound` would refer to a destroyed object if the reload had not
    // spared it.
    ASSERT_EQ(&MGSound::instance(), &sound);
    EXPECT_TRUE(Music(1).isPlaying());
    sound.PlayBgm("VeskAlps");  // start-up again after the reload: the other source
    EXPECT_EQ(ClipName(Music(0).clip()), "VeskAlps.ogg");
    EXPECT_EQ(audio.loaded.size(), clips.size());
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SoundTest, TheFirstMusicPlaysOnSourceOneAndLeavesSourceZeroAlone)
{
    BeginFrame(0.25f);
    MGSound::instance().PlayBgm("VeskAlps");
    // Two seconds, well past a one-second fade, so a late volume change would show.
    for (int i = 0; i < 8; ++i)
        Frame(0.25f);
    EXPECT_EQ(ClipName(Music(1).clip()), "VeskAlps.ogg");
    EXPECT_TRUE(Music(1).loop());
    EXPECT_TRUE(Music(1).isPlaying());
    EXPECT_EQ(Music(1).volume(), 1.f);
    EXPECT_EQ(Music(0).clip(), 0u);
    EXPECT_EQ(Music(0).volume(), 1.f);  // never set
    EXPECT_FALSE(Music(0).isPlaying());
}

TEST_F(SoundTest, TheOldTrackFadesFromHalfToSilenceOverOneSecondOfGameTime)
{
    MGSound& sound = MGSound::instance();
    BeginFrame(0.25f);
    sound.PlayBgm("VeskAlps");
    // 1.25 s lets the fade started by the first track run out before the next one begins.
    for (int i = 0; i < 5; ++i)
        Frame(0.25f);

    // At half speed a frame of 0.5 s is 0.25 s of game time.
    Time::SetTimeScale(0.5f);
    BeginFrame(0.5f);
    sound.PlayBgm("UI_Open");
    EXPECT_EQ(ClipName(Music(0).clip()), "UI_Open.ogg");
    EXPECT_EQ(Music(0).volume(), 1.f);
    // The old track drops to 0.5 and loses 0.5 per second of game time. PlayBgm already takes the
    // first step of 0.25 s: 0.5 - 0.125 = 0.375. Three more frames reach 0. These values are exact
    // in binary, so plain equality works.
    const float expected[] = {0.375f, 0.25f, 0.125f, 0.f};
    EXPECT_EQ(Music(1).volume(), expected[0]);
    for (int i = 1; i < 4; ++i) {
        Frame(0.5f);
        EXPECT_EQ(Music(1).volume(), expected[i]) << "frame " << i;
        EXPECT_EQ(Music(0).volume(), 1.f);
    }
    const int callsWhenDone = audio.sources[0].volumeCalls + audio.sources[1].volumeCalls;
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(audio.sources[0].volumeCalls + audio.sources[1].volumeCalls, callsWhenDone);  // the fade ended
    EXPECT_TRUE(Music(0).isPlaying());
    EXPECT_TRUE(Music(1).isPlaying());  // silent, still looping
}

TEST_F(SoundTest, MusicStartedWhileAFadeRunsIsAtFullVolumeAtTheEndOfTheFrame)
{
    MGSound& sound = MGSound::instance();
    BeginFrame(0.25f);
    sound.PlayBgm("VeskAlps");
    for (int i = 0; i < 5; ++i)
        Frame(0.25f);
    bool go = false;
    // The routine waits from before the fade starts, so both have work to do in the same later
    // frame.
    scene->Create("host").AddComponent<Host>().StartRoutine(PlayWhen(go, sound, "VeskAlps"));
    BeginFrame(0.25f);
    sound.PlayBgm("UI_Open");  // Music1 fades out
    go = true;                 // and in the next frame the routine brings it back
    Frame(0.25f);
    EXPECT_EQ(ClipName(Music(1).clip()), "VeskAlps.ogg");
    // The running fade would put Music1 at 0.25 in this frame; the restarted track must win.
    // Music0 is now the old track and has taken its first step, from 0.5 to 0.375.
    EXPECT_EQ(Music(1).volume(), 1.f);
    EXPECT_EQ(Music(0).volume(), 0.375f);
}

TEST_F(SoundTest, TheMusicSwitchSetsOnlyThePlayingSource)
{
    MGSound& sound = MGSound::instance();
    BeginFrame(0.25f);
    sound.PlayBgm("VeskAlps");
    // Both tracks start in one frame: the first takes Music1, the second Music0, which stays the
    // current source.
    sound.PlayBgm("UI_Open");
    for (int i = 0; i < 5; ++i)
        Frame(0.25f);
    ASSERT_EQ(Music(1).volume(), 0.f);
    const int oldTrackCalls = audio.sources[0].volumeCalls;  // Music1 made the first source
    Switches().BGM = false;
    sound.BGMVol();
    EXPECT_EQ(Music(0).volume(), 0.f);
    Switches().BGM = true;
    sound.BGMVol();
    EXPECT_EQ(Music(0).volume(), 1.f);
    // Switching music back on must not reach the faded track, or both would be heard together.
    EXPECT_EQ(audio.sources[0].volumeCalls, oldTrackCalls);

    sound.StopBgm();
    EXPECT_FALSE(Music(0).isPlaying());
    // StopBgm ends the current source only; the old one goes on silently.
    EXPECT_TRUE(Music(1).isPlaying());
}

TEST_F(SoundTest, MusicOffStaysOffThroughAndAfterAFade)
{
    MGSound& sound = MGSound::instance();
    BeginFrame(0.25f);
    sound.PlayBgm("VeskAlps");
    Switches().BGM = false;
    sound.BGMVol();  // the settings screen, during the fade
    for (int i = 0; i < 6; ++i)
        Frame(0.25f);
    EXPECT_EQ(Music(1).volume(), 0.f);

    // With music off a new track starts silent, and the fade changes nothing.
    sound.PlayBgm("UI_Open");
    EXPECT_EQ(Music(0).volume(), 0.f);
    EXPECT_TRUE(Music(0).isPlaying());
    // Taken after PlayBgm, so only calls made by the coming frame would raise it.
    const int oldTrackCalls = audio.sources[0].volumeCalls;
    Frame(0.25f);
    EXPECT_EQ(audio.sources[0].volumeCalls, oldTrackCalls);
}

TEST_F(SoundTest, EffectsTakeTheRingInTurnAndCutOffTheOldest)
{
    MGSound& sound = MGSound::instance();
    const std::vector<std::string> names = {"UI_Cash", "UI_Open", "UI_Error", "Item_Drop", "UI_Calculate",
                                            "UI_BoxItem", "UI_Gold_Get", "UI_Touch_V2", "UI_Touch_Rock"};
    // Nine effects for eight sources: the ninth, at index 8, wraps round to Effect0.
    for (const std::string& name : names)
        sound.PlayEff(name);
    for (int i = 0; i < kRing; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Effect(i).loop());
        EXPECT_EQ(Effect(i).volume(), 1.f);
        EXPECT_TRUE(Effect(i).isPlaying());
    }
    EXPECT_EQ(ClipName(Effect(1).clip()), "UI_Open.ogg");
    EXPECT_EQ(ClipName(Effect(7).clip()), "UI_Touch_V2.ogg");
    EXPECT_EQ(ClipName(Effect(0).clip()), "UI_Touch_Rock.ogg");  // the ninth took the first again
    int plays = 0;
    for (const auto& s : audio.sources)
        plays += s.plays;
    // One Play for each request, the cut-off one included, and none on a music source.
    EXPECT_EQ(plays, int(names.size()));
}

TEST_F(SoundTest, EffectsSwitchedOffStillMoveAlongTheRing)
{
    MGSound& sound = MGSound::instance();
    Switches().SFX = false;
    sound.PlayEff("UI_Cash");
    sound.PlayEff("UI_Open");
    Switches().SFX = true;
    sound.PlayEff("UI_Error");
    // The switch counts when an effect starts: these two took their places at volume 0 and stay
    // silent after it is turned on again.
    EXPECT_EQ(Effect(0).volume(), 0.f);
    EXPECT_EQ(Effect(1).volume(), 0.f);
    EXPECT_TRUE(Effect(1).isPlaying());
    EXPECT_EQ(ClipName(Effect(2).clip()), "UI_Error.ogg");
    EXPECT_EQ(Effect(2).volume(), 1.f);
}

TEST_F(SoundTest, AMissingClipIsLoggedOnceAndLeavesTheStateAsItWas)
{
    MGSound& sound = MGSound::instance();
    sound.PlayEff("NoSuchClip");
    sound.PlayEff("NoSuchClip");
    sound.PlayBgm("NoSuchClip");
    // Three failed requests for one name, from effects and music alike, give a single error.
    EXPECT_EQ(Log::Errors().size(), 1u);
    sound.PlayEff("UI_Cash");
    sound.PlayBgm("VeskAlps");
    // The failed calls used up no turn: the first real effect still takes Effect0 and the first
    // real music Music1.
    EXPECT_EQ(ClipName(Effect(0).clip()), "UI_Cash.ogg");
    EXPECT_EQ(Effect(1).clip(), 0u);
    EXPECT_EQ(ClipName(Music(1).clip()), "VeskAlps.ogg");
    EXPECT_FALSE(Music(0).isPlaying());
}

}  // namespace
}  // namespace tov
