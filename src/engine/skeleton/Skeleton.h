#pragma once
#include <memory>
#include <string_view>
#include <vector>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include "engine/skeleton/SkeletonData.h"
#include "platform/Geometry.h"

namespace tov {

/// A 2D affine transform: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Affine2 operator*(const Affine2& o) const
    {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    /// Translate, then turn (degrees, counter-clockwise), then scale.
    static Affine2 Compose(float x, float y, float degrees, float scaleX, float scaleY);
    glm::mat4 ToMat4() const;
};

/// A bone of one skeleton: its local pose and, once worked out, its transform in the skeleton's frame.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;
};

/// A slot of one skeleton: the attachment it shows now (or none) and its colour.
struct Slot {
    const SlotData* data = nullptr;
    const Attachment* attachment = nullptr;
    std::string attachmentName;
    Color color = Color::White();
};

/// One posable instance of a skeleton's data: bones, slots and the skin it wears, with a tint and a
/// mirror for characters that face the other way. Its frame is in the data's reference pixels.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *shared; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return shared; }

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    Color color = Color::White();
    bool flipX = false;

    /// The skin worn now, or null.
    const std::shared_ptr<const Skin>& skin() const { return worn; }
    /// Wears a skin (null for none). Slots keep their attachment names, now found in the new skin.
    void SetSkin(std::shared_ptr<const Skin> skin);
    /// Wears the data's skin of that name; false (and nothing changes) when the data has none.
    bool SetSkin(std::string_view name);
    /// The skin of this skeleton's data with that name, or null.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const { return shared->FindSkin(name); }

    /// The attachment for a slot and name in the worn skin, then in the data's "default" skin.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    /// Shows the named attachment on a slot (empty: none); a slot it does not have is ignored.
    void SetAttachment(int slot, std::string_view name);

    void SetBonesToSetupPose();
    /// Every slot back to its setup attachment, as the worn skin provides it, and its setup colour.
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    /// Works out every bone's transform in the skeleton's frame, mirrored when `flipX`.
    void UpdateWorldTransform();

    int FindBone(std::string_view name) const { return shared->FindBone(name); }
    int FindSlot(std::string_view name) const { return shared->FindSlot(name); }

private:
    std::shared_ptr<const SkeletonData> shared;
    std::shared_ptr<const Skin> worn;
};

}  // namespace tov
