#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "platform/Geometry.h"

namespace tov {

/// Where an object sits relative to its parent: position, a turn about the screen axis (degrees,
/// counter-clockwise) and scale. y points up in the world and on the canvas.
class Transform : public Component {
public:
    virtual glm::vec3 localPosition() const { return localPos; }
    virtual void SetLocalPosition(glm::vec3 p) { localPos = p; }
    float localRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = degrees; }
    glm::vec3 localScale() const { return scale; }
    void SetLocalScale(glm::vec3 s) { scale = s; }
    void SetLocalScale(float s) { scale = {s, s, 1}; }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    /// The sum of the rotations up the hierarchy.
    float rotationInWorld() const;
    glm::vec3 lossyScale() const;

    Transform* parent() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    /// A world object's place in a template: `pos` ("X Y", in its parent's units), `scale` ("S" or
    /// "X Y") and `rotation` (degrees).
    void Configure(const Properties& props) override;

    /// This transform as a UI object's rectangle transform, or null: asked up the tree whenever a
    /// rectangle is worked out, so it is a flag rather than a cast.
    RectTransform* AsRect();
    const RectTransform* AsRect() const;

protected:
    bool isRect = false;

private:
    glm::vec3 localPos{0, 0, 0};
    float rotation = 0;
    glm::vec3 scale{1, 1, 1};
};

/// A UI object's rectangle inside its parent's: anchors (fractions of the parent's rectangle), a
/// pivot (a fraction of its own), the pivot's offset from the anchors and the size beyond them.
class RectTransform : public Transform {
public:
    RectTransform() { isRect = true; }

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    /// Its own rectangle in local units, relative to its pivot.
    Rect rect() const;
    glm::vec2 size() const
    {
        const Rect r = rect();
        return {r.w, r.h};
    }
    /// Sets the size along one axis (0 x, 1 y), whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(glm::vec2 size);
    /// Stretches over the whole parent.
    void Fill();

    glm::vec3 localPosition() const override;
    void SetLocalPosition(glm::vec3 p) override;
    /// The four corners on the canvas (or in the world): bottom left, top left, top right, bottom right.
    void GetWorldCorners(glm::vec3 out[4]) const;
    /// The bounding box of the world corners.
    Rect WorldRect() const;

    void Configure(const Properties& props) override;

private:
    glm::vec2 ParentSize() const;
    /// The anchors' reference point in the parent's local units.
    glm::vec2 AnchorReference() const;
};

inline RectTransform* Transform::AsRect() { return isRect ? static_cast<RectTransform*>(this) : nullptr; }
inline const RectTransform* Transform::AsRect() const
{
    return isRect ? static_cast<const RectTransform*>(this) : nullptr;
}

}  // namespace tov
