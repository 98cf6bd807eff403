#pragma once
#include <string>
#include <string_view>

namespace tov {

struct Sprite;

/// The packaged picture of a piece of furniture, by its folder below the stage picture root and its
/// name; none for an empty name, and none (logged) for a name that names no picture.
const Sprite* FurnitureSprite(std::string_view folder, const std::string& name);

}  // namespace tov
