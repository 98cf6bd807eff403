/*
 * Turns a skeleton's local bone poses into transforms in its own frame and finds the attachment
 * each slot shows. Changes to `bones` reach the world transforms only when `UpdateWorldTransform`
 * runs. Slots remember attachment names, so a change of skin can look them up again.
 */
#include "engine/skeleton/Skeleton.h"
#include <cmath>
#include <glm/trigonometric.hpp>

namespace tov {

Affine2 Affine2::Compose(float x, float y, float degrees, float scaleX, float scaleY)
{
    const float r = glm::radians(degrees);
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    // The columns are the turned and scaled axes: at 90 degrees with scaleX 2, the direction (1,
    // 0) becomes (0, 2).
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
}

glm::mat4 Affine2::ToMat4() const
{
    glm::mat4 m(1);
    // glm indexes by column, then row, so `c`, the y part of the x axis, goes to [0][1].
    m[0][0] = a;
    m[0][1] = c;
    m[1][0] = b;
    m[1][1] = d;
    m[3][0] = tx;
    m[3][1] = ty;
    return m;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : shared(std::move(data))
{
    for (const BoneData& b : shared->bones()) {
        Bone bone;
        // The pointer stays good because `shared` keeps the data alive as long as the skeleton.
        bone.data = &b;
        bone.parent = b.parent;
        bones.push_back(bone);
    }
    for (const SlotData& s : shared->slots()) {
        Slot slot;
        slot.data = &s;
        slots.push_back(slot);
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin)
{
    worn = std::move(skin);
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].attachment = GetAttachment(int(i), slots[i].attachmentName);
}

bool Skeleton::SetSkin(std::string_view name)
{
    auto skin = shared->FindSkin(name);
    if (!skin)
        return false;
    SetSkin(std::move(skin));
    return true;
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const
{
    if (name.empty())
        return nullptr;
    if (worn)
        if (const Attachment* a = worn->GetAttachment(slot, name))
            return a;
    const auto& fallback = shared->DefaultSkin();
    // When the default skin is the one worn, it has been searched already.
    return fallback && fallback != worn ? fallback->GetAttachment(slot, name) : nullptr;
}

void Skeleton::SetAttachment(int slot, std::string_view name)
{
    if (slot < 0 || size_t(slot) >= slots.size())
        return;
    Slot& s = slots[size_t(slot)];
    // The name is kept even when no skin provides it, so a skin worn later can.
    if (s.attachmentName != name)
        s.attachmentName = std::string(name);
    s.attachment = GetAttachment(slot, name);
}

void Skeleton::SetBonesToSetupPose()
{
    for (Bone& b : bones) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose()
{
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = slots[i].data->color;
        SetAttachment(int(i), slots[i].data->attachment);
    }
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform()
{
    const Affine2 mirror{flipX ? -1.f : 1.f, 0, 0, 1, 0, 0};
    // Parents come before their children, so a parent's `world` already belongs to this pass. The
    // mirror enters at the roots and children inherit it: with `flipX` a root at x 10 lands at
    // -10.
    for (Bone& b : bones) {
        const Affine2 local = Affine2::Compose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        b.world = (b.parent < 0 ? mirror : bones[size_t(b.parent)].world) * local;
    }
}

}  // namespace tov
