#include <gtest/gtest.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include "desktop/DesktopServices.h"
#include "desktop/MixerAudio.h"
#include "desktop/OggLength.h"
#include "desktop/SilentAudio.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tov::desktop {
namespace {

void PutLittle(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

/// One Ogg page header with the given sample position and one packet of `packet`.
std::string OggPage(uint64_t granule, const std::string& packet)
{
    std::string page = "OggS";
    page += '\0'; // version
    page += char(granule ? 4 : 2); // last page or first page
    PutLittle(page, granule, 8);
    PutLittle(page, 0x1234, 4); // stream serial
    PutLittle(page, granule ? 1 : 0, 4);
    PutLittle(page, 0, 4); // checksum, which the length does not need
    page += char(1);
    page += char(packet.size());
    return page + packet;
}

/// The two pages of an Ogg Vorbis stream that its length depends on.
std::string OggBytes(uint32_t rate, uint64_t samples)
{
    std::string identification("\x01vorbis", 7);
    PutLittle(identification, 0, 4); // Vorbis version
    identification += char(2); // channels
    PutLittle(identification, rate, 4);
    identification += std::string(16, '\0');
    return OggPage(0, identification) + std::string(100, '\x55') + OggPage(samples, "audio");
}

/// A 16-bit mono WAV file of silence, which the mixer reads as it reads Ogg clips.
std::string WavBytes(uint32_t rate, uint32_t samples)
{
    std::string out = "RIFF";
    PutLittle(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2); // PCM
    PutLittle(out, 1, 2); // mono
    PutLittle(out, rate, 4);
    PutLittle(out, rate * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out += "data";
    PutLittle(out, samples * 2, 4);
    return out + std::string(samples * 2, '\0');
}

std::string WriteTemporary(const std::string& name, const std::string& bytes)
{
    const fs::path path = fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(OggLength, ReadsTheLastPositionOverTheRate)
{
    EXPECT_DOUBLE_EQ(OggVorbisLength(OggBytes(44100, 88200)), 2.0);
    EXPECT_DOUBLE_EQ(OggVorbisLength(OggBytes(48000, 12000)), 0.25);
    EXPECT_EQ(OggVorbisLength(OggBytes(0, 88200)), 0);
    EXPECT_EQ(OggVorbisLength(OggBytes(44100, UINT64_MAX)), 0);
    EXPECT_EQ(OggVorbisLength(WavBytes(44100, 100)), 0);
    EXPECT_EQ(OggVorbisLength(OggBytes(44100, 88200).substr(0, 40)), 0);
    EXPECT_EQ(OggVorbisLength(""), 0);
}

TEST(SilentAudio, SourcesKeepTheirStateOnTheClock)
{
    double now = 100;
    SilentAudio audio([&now] { return now; });
    const std::string path = WriteTemporary("two-seconds.ogg", OggBytes(44100, 88200));
    const ClipId clip = audio.LoadClip(path);
    ASSERT_NE(clip, 0u);
    EXPECT_EQ(audio.LoadClip(path), clip); // loaded once
    EXPECT_DOUBLE_EQ(audio.ClipLength(clip), 2.0);
    EXPECT_FALSE(audio.HasDevice());

    const SourceId once = audio.CreateSource();
    const SourceId looping = audio.CreateSource();
    const SourceId empty = audio.CreateSource();
    audio.SetClip(once, clip);
    audio.SetClip(looping, clip);
    audio.SetLoop(looping, true);
    EXPECT_FALSE(audio.IsPlaying(once));
    audio.Play(once);
    audio.Play(looping);
    audio.Play(empty);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_FALSE(audio.IsPlaying(empty));

    now += 1.5;
    audio.Play(once); // starts again from the beginning
    now += 1.9;
    EXPECT_TRUE(audio.IsPlaying(once));
    now += 0.1;
    EXPECT_FALSE(audio.IsPlaying(once));
    now += 60;
    EXPECT_TRUE(audio.IsPlaying(looping));
    audio.Stop(looping);
    EXPECT_FALSE(audio.IsPlaying(looping));
    EXPECT_FALSE(audio.IsPlaying(99));
    fs::remove(path);
}

TEST(SilentAudio, AClipThatCannotBeReadIsRefused)
{
    SilentAudio audio;
    Log::ClearErrors();
    EXPECT_EQ(audio.LoadClip("/nonexistent/clip.ogg"), 0u);
    const std::string wav = WriteTemporary("not-ogg.ogg", WavBytes(44100, 10));
    EXPECT_EQ(audio.LoadClip(wav), 0u);
    EXPECT_EQ(Log::Errors().size(), 2u);
    fs::remove(wav);
}

/// Waits on the real clock, since the mixer's silent driver plays in real time.
bool StopsWithin(IAudio& audio, SourceId source, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!audio.IsPlaying(source))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// The mixer on a driver that does not exist falls back to the silent driver and still plays.
TEST(MixerAudio, AMissingDriverFallsBackAndPlays)
{
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto audio = CreateAudio();
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(audio->HasDevice());
    constexpr uint32_t kRate = 22050;
    const std::string path = WriteTemporary("tenth.wav", WavBytes(kRate, kRate / 10));
    const ClipId clip = audio->LoadClip(path);
    ASSERT_NE(clip, 0u);
    EXPECT_EQ(audio->LoadClip(path), clip);
    EXPECT_NEAR(audio->ClipLength(clip), 0.1, 0.001);

    const SourceId once = audio->CreateSource();
    const SourceId looping = audio->CreateSource();
    audio->SetClip(once, clip);
    audio->SetClip(looping, clip);
    audio->SetLoop(looping, true);
    audio->SetVolume(looping, 0.5f);
    audio->Play(once);
    audio->Play(looping);
    EXPECT_TRUE(audio->IsPlaying(once));
    EXPECT_TRUE(StopsWithin(*audio, once, 2.0));
    EXPECT_TRUE(audio->IsPlaying(looping));
    audio->Stop(looping);
    EXPECT_FALSE(audio->IsPlaying(looping));
    fs::remove(path);
}

TEST(MixerAudio, SourcesBeyondTheFirstChannelsStillPlay)
{
    const auto audio = CreateAudio();
    const std::string path = WriteTemporary("second.wav", WavBytes(22050, 22050));
    const ClipId clip = audio->LoadClip(path);
    std::vector<SourceId> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(audio->CreateSource());
        audio->SetClip(sources.back(), clip);
        audio->SetLoop(sources.back(), true);
        audio->Play(sources.back());
    }
    for (SourceId s : sources)
        EXPECT_TRUE(audio->IsPlaying(s)) << s;
    audio->Stop(sources[3]);
    EXPECT_FALSE(audio->IsPlaying(sources[3]));
    EXPECT_TRUE(audio->IsPlaying(sources[4]));
    fs::remove(path);
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The music plays from its file; a short sound is decoded into memory. Played from their files,
/// clips end, loop, stop and play side by side (the music's cross-fade) as clips in memory do.
TEST(MixerAudio, LongClipsPlayFromTheirFilesAndBehaveAsTheOthers)
{
    const std::string music = std::string(TOVALINE_SOURCE_DIR) + "/assets/Sound/VeskAlps.ogg";
    const std::string sound = std::string(TOVALINE_SOURCE_DIR) + "/assets/Sound/UI_Open.ogg";
    {
        const auto game = MixerAudio::Open();
        ASSERT_TRUE(game);
        EXPECT_TRUE(game->Streams(game->LoadClip(music)));
        EXPECT_FALSE(game->Streams(game->LoadClip(sound)));
    }
    // Every Ogg clip streamed, so that a short one shows a streamed clip's whole life.
    const auto audio = MixerAudio::Open(0);
    ASSERT_TRUE(audio);
    const ClipId clip = audio->LoadClip(sound);
    ASSERT_TRUE(audio->Streams(clip));
    const double length = OggVorbisLength(ReadBytes(sound));
    ASSERT_GT(length, 0);
    ASSERT_LT(length, 2);
    EXPECT_NEAR(audio->ClipLength(clip), length, 0.01);

    const SourceId once = audio->CreateSource();
    const SourceId looping = audio->CreateSource();
    const SourceId stopped = audio->CreateSource();
    for (SourceId s : {once, looping, stopped})
        audio->SetClip(s, clip);
    audio->SetLoop(looping, true);
    audio->Play(once);
    audio->Play(looping);
    audio->Play(stopped);
    audio->Stop(stopped);
    EXPECT_FALSE(audio->IsPlaying(stopped));
    EXPECT_TRUE(audio->IsPlaying(once));
    EXPECT_TRUE(StopsWithin(*audio, once, length + 2));
    EXPECT_TRUE(audio->IsPlaying(looping)) << "past its end, a looping clip starts again";
    audio->Play(once);  // from the beginning again
    EXPECT_TRUE(audio->IsPlaying(once));
    // The mixer is closed with both still playing.
}

}  // namespace
}  // namespace tov::desktop
