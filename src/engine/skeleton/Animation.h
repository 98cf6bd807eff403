#pragma once
#include <string>
#include <vector>
#include "platform/Geometry.h"

namespace tov {

class Skeleton;

/// How a key moves on to the next one: straight, holding until the next key, or along a cubic
/// curve through (0, 0), (cx1, cy1), (cx2, cy2), (1, 1) of time against progress.
struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    /// The progress (0..1) to the next key at a fraction `t` of the time between them.
    float Progress(float t) const;
};

/// One key of a bone timeline: a turn in degrees (in `a`), or an offset or scale (`a` x, `b` y).
struct BoneKey {
    float time = 0;
    float a = 0, b = 0;
    KeyCurve curve;
};

/// Moves one bone: rotations and offsets add to the setup pose, scales multiply it.
struct BoneTimeline {
    enum class Property { Rotate, Translate, Scale };
    int bone = 0;
    Property property = Property::Rotate;
    std::vector<BoneKey> keys;
};

/// Shows another attachment on a slot from `time` on; an empty name hides the slot.
struct AttachmentKey {
    float time = 0;
    std::string name;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct ColorKey {
    float time = 0;
    Color color;
    KeyCurve curve;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

/// A named movement of a skeleton: timelines of keys, sampled at a time into a pose.
class Animation {
public:
    std::string name;
    float duration = 0;  ///< the time of its last key
    std::vector<BoneTimeline> boneTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<ColorTimeline> colorTimelines;

    /// Poses the skeleton's bones and slots as they are at `time`, wrapped into the duration when
    /// looping and held at the last key otherwise. Bones and slots without timelines are left alone.
    void Apply(Skeleton& skeleton, float time, bool loop) const;
};

}  // namespace tov
