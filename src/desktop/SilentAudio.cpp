/*
 * Keeps up the appearance of playback by comparing clock readings with clip lengths. LoadClip
 * measures a file and gives its length an id, SetClip ties that id to a source, Play notes the
 * time, and IsPlaying works out its answer when asked, so no update call is needed. Clip and
 * source ids count from 1 into vectors that only grow, which leaves 0 to mean none.
 */
#include "desktop/SilentAudio.h"
#include <chrono>
#include <fstream>
#include <sstream>
#include "desktop/OggLength.h"
#include "engine/core/Log.h"

namespace tov::desktop {

SilentAudio::SilentAudio(std::function<double()> clock)
    : now(std::move(clock))
{
    if (!now)
        now = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
}

ClipId SilentAudio::LoadClip(const std::string& path)
{
    if (auto it = clipsByPath.find(path); it != clipsByPath.end())
        return it->second;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A file that did not open leaves the stream failed and gets length 0. Failures are not
    // remembered: the same path is read and logged again next time.
    const double length = in ? OggVorbisLength(bytes.view()) : 0;
    if (length <= 0) {
        Log::Error("audio: \"{}\" is not an Ogg Vorbis clip that can be read", path);
        return 0;
    }
    clipLengths.push_back(length);
    const auto id = ClipId(clipLengths.size());
    clipsByPath.emplace(path, id);
    return id;
}

double SilentAudio::ClipLength(ClipId clip) const
{
    return clip >= 1 && clip <= clipLengths.size() ? clipLengths[clip - 1] : 0;
}

SourceId SilentAudio::CreateSource()
{
    sources.emplace_back();
    return SourceId(sources.size());
}

SilentAudio::Source* SilentAudio::Find(SourceId source)
{
    // The pointer leads into the vector, so it holds only until the next CreateSource.
    return source >= 1 && source <= sources.size() ? &sources[source - 1] : nullptr;
}

const SilentAudio::Source* SilentAudio::Find(SourceId source) const
{
    return source >= 1 && source <= sources.size() ? &sources[source - 1] : nullptr;
}

void SilentAudio::SetClip(SourceId source, ClipId clip)
{
    if (Source* s = Find(source))
        s->clip = clip;
}

void SilentAudio::SetLoop(SourceId source, bool loop)
{
    if (Source* s = Find(source))
        s->loop = loop;
}

// Nothing is heard, so a volume changes nothing that can be seen.
void SilentAudio::SetVolume(SourceId source, float volume)
{
}

void SilentAudio::Play(SourceId source)
{
    Source* s = Find(source);
    if (s == nullptr)
        return;
    // A source without a valid clip has length 0 and does not start.
    s->playing = ClipLength(s->clip) > 0;
    s->startedAt = now();
}

void SilentAudio::Stop(SourceId source)
{
    if (Source* s = Find(source))
        s->playing = false;
}

bool SilentAudio::IsPlaying(SourceId source) const
{
    const Source* s = Find(source);
    if (s == nullptr || !s->playing)
        return false;
    // The flag stays set when a clip runs out; the time decides. A 2-second clip started at 10
    // still plays at 11.9 but not at 12.
    return s->loop || now() - s->startedAt < ClipLength(s->clip);
}

}  // namespace tov::desktop
