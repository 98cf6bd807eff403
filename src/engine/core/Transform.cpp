/*
 * Works out where objects sit by composing local matrices up the parent chain on every query;
 * nothing is cached here, so a change to a parent shows in the next call. Rectangle transforms
 * join in by overriding `localPosition`, which they derive from their anchors and the parent's
 * rectangle, so the matrix code serves both kinds.
 */
#include "engine/core/Transform.h"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"

namespace tov {

// Points are scaled first, then turned, then moved. `localPosition` is virtual, so a rectangle's
// anchored place enters here and nowhere else.
glm::mat4 Transform::localMatrix() const
{
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition());
    if (rotation != 0)
        m = glm::rotate(m, glm::radians(rotation), glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

Transform* Transform::parent() const
{
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorld() const
{
    const Transform* p = parent();
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

// Needs a non-zero scale on each axis all the way up, since a flattened matrix has no inverse;
// `SetPosition` under a parent relies on this too.
glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

void Transform::SetPosition(glm::vec3 world)
{
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotationInWorld() const
{
    const Transform* p = parent();
    return rotation + (p ? p->rotationInWorld() : 0.f);
}

// Multiplies axis by axis and leaves rotation out, so it is only approximate when a turned object
// sits under a parent scaled unevenly.
glm::vec3 Transform::lossyScale() const
{
    const Transform* p = parent();
    return p ? p->lossyScale() * scale : scale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const
{
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const
{
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

// Zero without a rectangle parent: the anchors then add nothing, and `sizeDelta` alone is the
// size.
glm::vec2 RectTransform::ParentSize() const
{
    GameObject* p = gameObject().parent();
    if (p == nullptr)
        return {0, 0};
    if (const RectTransform* rt = p->transform().AsRect())
        return rt->size();
    return {0, 0};
}

Rect RectTransform::rect() const
{
    const glm::vec2 parentSize = ParentSize();
    // Anchors 0 and 1 in a parent 200 wide with a `sizeDelta` of -20 give 180; equal anchors give
    // `sizeDelta` itself.
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const
{
    GameObject* p = gameObject().parent();
    const RectTransform* parentRect = p ? p->transform().AsRect() : nullptr;
    if (parentRect == nullptr)
        return {0, 0};
    const Rect pr = parentRect->rect();
    const glm::vec2 aMin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    const glm::vec2 aMax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    // The pivot picks the point between the anchors. A parent spanning -100 to 100 with anchors
    // 0.25 and 0.75 gives -50 and 50, so a pivot of 0.5 refers to 0.
    return aMin + (aMax - aMin) * pivot;
}

glm::vec3 RectTransform::localPosition() const
{
    const glm::vec3 stored = Transform::localPosition();
    return {AnchorReference() + anchoredPosition, stored.z};
}

void RectTransform::SetLocalPosition(glm::vec3 p)
{
    anchoredPosition = glm::vec2(p) - AnchorReference();
    // Only z is kept in the base, because `localPosition` works out x and y afresh from the
    // anchors.
    Transform::SetLocalPosition({0, 0, p.z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const glm::vec2 parentSize = ParentSize();
    // Solves the sum in `rect` for `sizeDelta`, using the parent's size now; with anchors apart, a
    // later change of the parent still changes this size.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize[axis];
}

void RectTransform::SetSize(glm::vec2 size)
{
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::Fill()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const
{
    const Rect r = rect();
    const glm::mat4 m = localToWorld();
    out[0] = glm::vec3(m * glm::vec4(r.x, r.y, 0, 1));
    out[1] = glm::vec3(m * glm::vec4(r.x, r.yMax(), 0, 1));
    out[2] = glm::vec3(m * glm::vec4(r.xMax(), r.yMax(), 0, 1));
    out[3] = glm::vec3(m * glm::vec4(r.xMax(), r.y, 0, 1));
}

Rect RectTransform::WorldRect() const
{
    glm::vec3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // For a turned rectangle this box is larger than the rectangle itself.
    return {x0, y0, x1 - x0, y1 - y0};
}

void Transform::Configure(const Properties& props)
{
    glm::vec2 p{localPos};
    if (props.Read("pos", p))
        localPos = {p.x, p.y, localPos.z};
    glm::vec2 s{scale};
    if (props.Read("scale", s))
        scale = {s.x, s.y, scale.z};
    props.Read("rotation", rotation);
}

void RectTransform::Configure(const Properties& props)
{
    props.Read("anchorMin", anchorMin);
    props.Read("anchorMax", anchorMax);
    props.Read("pivot", pivot);
    props.Read("pos", anchoredPosition);
    props.Read("size", sizeDelta);
    glm::vec2 s{localScale()};
    if (props.Read("scale", s))
        SetLocalScale({s.x, s.y, 1});
    float r = localRotation();
    if (props.Read("rotation", r))
        SetLocalRotation(r);
    // "fill" stretches over the parent with optional insets "left bottom right top".
    glm::vec4 inset{0};
    // Comes last because it replaces the anchors, position and size read above, and needs the
    // final pivot.
    if (props.Has("fill")) {
        props.Read("fill", inset);
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {-(inset.x + inset.z), -(inset.y + inset.w)};
        // Insets of 10 left and 30 right with a pivot of 0.5 give a size of -40 and an offset of
        // -10: in a parent spanning -100 to 100, the rectangle covers -90 to 70.
        anchoredPosition = {inset.x - (inset.x + inset.z) * pivot.x, inset.y - (inset.y + inset.w) * pivot.y};
    }
}

}  // namespace tov
