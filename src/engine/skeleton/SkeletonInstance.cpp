/*
 * Holds a skeleton with its animation state and works out the pose only when it is needed. `Reset`
 * makes or drops both together; `Advance` marks the pose stale, and the next `Posed` or `Draw`
 * brings it up to date.
 */
#include "engine/skeleton/SkeletonInstance.h"
#include <glm/gtc/matrix_transform.hpp>
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace tov {

void SkeletonInstance::Reset(std::shared_ptr<const SkeletonData> data)
{
    if (!data) {
        skel.reset();
        anim.reset();
        return;
    }
    // The skeleton takes a copy of the pointer first; only the last use may move it.
    skel = std::make_unique<Skeleton>(data);
    anim = std::make_unique<AnimationState>(std::move(data));
    stale = true;
}

void SkeletonInstance::Advance(float seconds)
{
    if (!anim)
        return;
    anim->Update(seconds);
    stale = true;
}

const Skeleton& SkeletonInstance::Posed() const
{
    if (stale) {
        // Local poses must be set before world transforms are derived from them.
        anim->Apply(*skel);
        skel->UpdateWorldTransform();
        stale = false;
    }
    return *skel;
}

void SkeletonInstance::Draw(DrawList& list, const glm::mat4& localToWorld, float unitsPerPixel,
                            Color tint) const
{
    if (!skel)
        return;
    const Skeleton& s = Posed();
    const glm::mat4 frame = glm::scale(localToWorld, glm::vec3(unitsPerPixel, unitsPerPixel, 1));
    const Color whole = tint * s.color;
    for (const Slot& slot : s.slots) {
        const Attachment* a = slot.attachment;
        if (a == nullptr || a->sprite == nullptr)
            continue;
        const Sprite& pic = *a->sprite;
        const Affine2 place = s.bones[size_t(slot.data->bone)].world *
                              Affine2::Compose(a->x, a->y, a->rotation, a->scaleX, a->scaleY);
        // Puts the pivot at the origin, the point `place` moves and turns about: a 100 by 40
        // picture with a centred pivot starts at (-50, -20).
        const Rect local{-pic.pivot.x * pic.size.x, -pic.pivot.y * pic.size.y, pic.size.x, pic.size.y};
        list.Quad(pic, frame * place.ToMat4(), local, whole * slot.color);
    }
}

}  // namespace tov
