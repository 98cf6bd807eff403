/*
 * Samples timelines of keys at a moment and writes the result into a skeleton's bones and slots.
 * `Animation::Apply` brings the time into the duration, then runs the bone, attachment and colour
 * timelines in turn. Each finds its key with `KeyBefore`; bones and colours then blend towards the
 * next key through `Blend` and `KeyCurve::Progress`. Only local poses change here, so
 * `Skeleton::UpdateWorldTransform` has to follow.
 */
#include "engine/skeleton/Animation.h"
#include <cmath>
#include "engine/skeleton/Skeleton.h"

namespace tov {
namespace {

constexpr int kCurveSteps = 24;  // bisection steps: far below a pixel for any key length

// The index of the last key at or before `time`, or -1 before the first.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time)
{
    // Keys below `lo` are at or before `time`, keys from `hi` on are after it. Of equal times the
    // later key wins: times 0, 1, 1, 2 sampled at 1 give index 2.
    int lo = 0, hi = int(keys.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (keys[size_t(mid)].time <= time)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo - 1;
}

// The fraction of the way from key i to key i + 1, through key i's curve.
template <class Key>
float Blend(const std::vector<Key>& keys, int i, float time)
{
    // Without a key on both sides there is nothing to blend, and 0 keeps the value of the key the
    // caller picked.
    if (i < 0 || size_t(i + 1) >= keys.size())
        return 0;
    const Key& k = keys[size_t(i)];
    const float span = keys[size_t(i + 1)].time - k.time;
    return span <= 0 ? 1.f : k.curve.Progress((time - k.time) / span);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float Bezier(float p1, float p2, float t)
{
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

void ApplyBone(const BoneTimeline& line, Skeleton& skeleton, float time)
{
    if (line.keys.empty() || size_t(line.bone) >= skeleton.bones.size())
        return;
    // Before the first key the index is raised from -1 to 0 and `t` is 0, so the first key's value
    // holds; at the last key `next` is that key itself.
    const int i = std::max(KeyBefore(line.keys, time), 0);
    const float t = time < line.keys.front().time ? 0.f : Blend(line.keys, i, time);
    const BoneKey& k = line.keys[size_t(i)];
    const BoneKey& next = size_t(i + 1) < line.keys.size() ? line.keys[size_t(i + 1)] : k;
    const float a = Lerp(k.a, next.a, t);
    const float b = Lerp(k.b, next.b, t);
    Bone& bone = skeleton.bones[size_t(line.bone)];
    const BoneData& setup = *bone.data;
    // Values start from the setup pose, not from the bone's current one, so a later timeline of
    // the same property replaces an earlier one instead of adding to it.
    switch (line.property) {
    case BoneTimeline::Property::Rotate:
        bone.rotation = setup.rotation + a;
        break;
    case BoneTimeline::Property::Translate:
        bone.x = setup.x + a;
        bone.y = setup.y + b;
        break;
    case BoneTimeline::Property::Scale:
        bone.scaleX = setup.scaleX * a;
        bone.scaleY = setup.scaleY * b;
        break;
    }
}

void ApplyAttachment(const AttachmentTimeline& line, Skeleton& skeleton, float time)
{
    const int i = KeyBefore(line.keys, time);
    // Before its first key the slot keeps what it shows, whereas bones and colours take their
    // first key's value.
    if (i < 0 || size_t(line.slot) >= skeleton.slots.size())
        return;
    // Every frame sets the same name again; what the skin gave for it stands until the skin changes.
    const std::string& name = line.keys[size_t(i)].name;
    if (skeleton.slots[size_t(line.slot)].attachmentName != name)
        skeleton.SetAttachment(line.slot, name);
}

void ApplyColor(const ColorTimeline& line, Skeleton& skeleton, float time)
{
    if (line.keys.empty() || size_t(line.slot) >= skeleton.slots.size())
        return;
    const int i = std::max(KeyBefore(line.keys, time), 0);
    const float t = time < line.keys.front().time ? 0.f : Blend(line.keys, i, time);
    const Color& a = line.keys[size_t(i)].color;
    const Color& b = size_t(i + 1) < line.keys.size() ? line.keys[size_t(i + 1)].color : a;
    skeleton.slots[size_t(line.slot)].color = {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t),
                                              Lerp(a.a, b.a, t)};
}

}  // namespace

float KeyCurve::Progress(float t) const
{
    switch (kind) {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        return 0;
    case Kind::Bezier:
        break;
    }
    // The curve is given as time against progress, so find the curve's parameter for this time.
    float lo = 0, hi = 1;
    // Halving needs time to rise steadily along the curve, which holds while cx1 and cx2 lie in
    // 0..1; `SkeletonReader` clamps them to that.
    for (int step = 0; step < kCurveSteps; ++step) {
        const float mid = (lo + hi) * 0.5f;
        (Bezier(cx1, cx2, mid) < t ? lo : hi) = mid;
    }
    return Bezier(cy1, cy2, (lo + hi) * 0.5f);
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop) const
{
    // With a duration of 1, a time of 2.5 becomes 0.5 when looping and 1 when not.
    if (loop && duration > 0)
        time = std::fmod(time, duration);
    else if (time > duration)
        time = duration;
    for (const BoneTimeline& line : boneTimelines)
        ApplyBone(line, skeleton, time);
    for (const AttachmentTimeline& line : attachmentTimelines)
        ApplyAttachment(line, skeleton, time);
    for (const ColorTimeline& line : colorTimelines)
        ApplyColor(line, skeleton, time);
}

}  // namespace tov
