#pragma once
#include <string>
#include <glm/vec2.hpp>

namespace tov {

/// One input event in output pixels (y down), as the desktop reports it.
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{};  ///< pointer events
    float wheel = 0;       ///< wheel steps, positive away from the user
    std::string key{};     ///< key events: "Escape", "P", "F1"...; text events: the UTF-8 text
};

}  // namespace tov
