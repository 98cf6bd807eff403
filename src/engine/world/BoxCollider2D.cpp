/*
 * Gives a box in local units its bounds in world space and keeps the collider registered with
 * Physics2D while it is enabled. Disabling, destroying and the destructor all unregister it, and
 * repeating that does no harm.
 */
#include "engine/world/BoxCollider2D.h"
#include <algorithm>
#include <glm/vec4.hpp>
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/world/Physics2D.h"

namespace tov {

Rect BoxCollider2D::WorldBounds() const
{
    const glm::mat4 m = transform().localToWorld();
    const glm::vec2 lo = offset - size * 0.5f;
    const glm::vec2 hi = offset + size * 0.5f;
    // The first corner replaces these zeros; otherwise the bounds would always stretch to the
    // world origin. A unit box turned by 45 degrees gets bounds about 1.41 wide.
    glm::vec2 min{0, 0}, max{0, 0};
    const glm::vec2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p(m * glm::vec4(corners[i], 0, 1));
        min = i == 0 ? p : glm::min(min, p);
        max = i == 0 ? p : glm::max(max, p);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void BoxCollider2D::Configure(const Properties& props)
{
    props.Read("offset", offset);
    props.Read("size", size);
}

// The query must never meet a collider that is gone, whichever way it went.
BoxCollider2D::~BoxCollider2D() { Physics2D::Remove(*this); }

void BoxCollider2D::OnEnable() { Physics2D::Add(*this); }
void BoxCollider2D::OnDisable() { Physics2D::Remove(*this); }
void BoxCollider2D::OnDestroy() { Physics2D::Remove(*this); }

}  // namespace tov
