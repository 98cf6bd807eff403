#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include "platform/Geometry.h"

namespace tov {

/// Where the 9:16 game view sits in the output: the largest such rectangle, centred, with bars
/// on the two sides that are too long. It maps canvas units (y up) to output pixels (y down).
class Letterbox {
public:
    static constexpr glm::vec2 kCanvasSize{1080, 1920};

    Letterbox() : Letterbox(IntSize{int(kCanvasSize.x), int(kCanvasSize.y)}) {}
    explicit Letterbox(IntSize output);

    /// The game view in output pixels, y down.
    Rect view() const { return area; }
    /// Output pixels per canvas unit.
    float scale() const { return pixelsPerUnit; }
    IntSize output() const { return outputSize; }

    glm::vec2 CanvasToOutput(glm::vec2 canvas) const;
    glm::vec2 OutputToCanvas(glm::vec2 output) const;
    glm::mat4 CanvasToOutputMatrix() const;
    /// Tells `Input` how to turn output pixels into canvas units.
    void ApplyToInput() const;

    /// The letterbox of the frame being run; the camera's screen points use it.
    static const Letterbox& Current();
    static void SetCurrent(const Letterbox& box);

private:
    IntSize outputSize;
    Rect area;
    float pixelsPerUnit = 1;
};

}  // namespace tov
