#pragma once
#include <set>
#include <string>
#include <glm/vec2.hpp>
#include "platform/InputEvent.h"

namespace tov {

/// The input of the current frame, fed by the app loop before the scene updates. Pointer positions
/// are canvas units (1080 wide, y up); the mouse is the one finger.
class Input {
public:
    static glm::vec2 pointerPosition() { return pointer; }
    static bool pointerHeld() { return held; }
    static bool pointerPressedThisFrame() { return pressed; }
    static bool pointerReleasedThisFrame() { return released; }
    static float wheelDelta() { return wheel; }
    static bool KeyDown(const std::string& key) { return keysDown.contains(key); }
    static const std::string& typedText() { return typed; }
    /// Takes a key press away from the rest of the frame, for what sits above everything else.
    static void ConsumeKey(const std::string& key) { keysDown.erase(key); }

    /// Maps output pixels (y down) to canvas units; set by the app loop from the letterbox.
    static void SetOutputToCanvas(glm::vec2 scale, glm::vec2 offset, float canvasHeight)
    {
        outScale = scale;
        outOffset = offset;
        height = canvasHeight;
    }
    static glm::vec2 OutputToCanvas(glm::vec2 p)
    {
        const glm::vec2 c = (p - outOffset) / outScale;
        return {c.x, height - c.y};
    }

    static void BeginFrame()
    {
        pressed = released = false;
        wheel = 0;
        keysDown.clear();
        typed.clear();
    }
    static void Feed(const InputEvent& e)
    {
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            pointer = OutputToCanvas(e.position);
            held = pressed = true;
            break;
        case InputEvent::Kind::PointerUp:
            pointer = OutputToCanvas(e.position);
            held = false;
            released = true;
            break;
        case InputEvent::Kind::PointerMove:
            pointer = OutputToCanvas(e.position);
            break;
        case InputEvent::Kind::Wheel:
            wheel += e.wheel;
            break;
        case InputEvent::Kind::KeyDown:
            keysDown.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            break;
        case InputEvent::Kind::Text:
            typed += e.key;
            break;
        }
    }

private:
    static inline glm::vec2 pointer{0, 0};
    static inline bool held = false, pressed = false, released = false;
    static inline float wheel = 0;
    static inline std::set<std::string> keysDown;
    static inline std::string typed;
    static inline glm::vec2 outScale{0.5f, 0.5f}, outOffset{0, 0};
    static inline float height = 1920;
};

}  // namespace tov
