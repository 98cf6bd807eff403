#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace tov {

class BoxCollider2D;

/// The world's overlap queries over the enabled colliders of active objects.
class Physics2D {
public:
    /// Every collider whose box overlaps the box at `center` of `size` (world units), the one drawn on
    /// top first: by the sorting layer and order of the renderer on its object (or above it), then
    /// by its place in the hierarchy, later first.
    static std::vector<BoxCollider2D*> OverlapBox(glm::vec2 center, glm::vec2 size);
    /// The same colliders in no set order, into `out` (emptied first), for a caller that looks at
    /// every one: nothing is allocated once `out` has grown to the crowd it holds.
    static void OverlapBoxAll(glm::vec2 center, glm::vec2 size, std::vector<BoxCollider2D*>& out);

private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D& c);
    static void Remove(BoxCollider2D& c);
    static std::vector<BoxCollider2D*>& Colliders();
};

}  // namespace tov
