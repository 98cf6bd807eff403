/*
 * Picks which picture of a tool shows, and whether it is mirrored, from where the cook stands
 * beside the spot.
 */
#include "service/cooking/CookingToolSO.h"
#include <glm/geometric.hpp>

namespace tov {
namespace {
// Directions are compared with a small squared-distance tolerance.
constexpr float kSameDirection = 1e-10f;

bool Is(glm::vec3 pos, glm::vec3 direction)
{
    const glm::vec3 d = pos - direction;
    return glm::dot(d, d) < kSameDirection;
}
}  // namespace

const std::string& ToolSprite::GetSprite(glm::vec3 pos) const
{
    if (Is(pos, {-1, 0, 0}) || Is(pos, {1, 0, 0}))
        return side;
    if (Is(pos, {0, 1, 0}))
        return back;
    return front;
}

bool ToolSprite::Mirrored(glm::vec3 pos) const
{
    return (Is(pos, {-1, 0, 0}) && left) || (Is(pos, {1, 0, 0}) && !left);
}

const ToolSprite* CookingToolSO::Making(int foodType) const
{
    // Numbers below 1 are refused before the cast, so the index cannot wrap; with two looks, 1 and
    // 2 find one and 3 gives none.
    if (foodType < 1 || foodType > int(makingList.size()))
        return nullptr;
    return &makingList[size_t(foodType - 1)].makingSprite;
}

}  // namespace tov
