/*
 * Fits the canvas into the output with one scale for both axes, and bases the point conversions,
 * the matrix and the input mapping on that scale and the view's corner, so they must change
 * together.
 */
#include "engine/render/Letterbox.h"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/Input.h"

namespace tov {
namespace {
Letterbox& CurrentBox()
{
    static Letterbox box;
    return box;
}
}  // namespace

Letterbox::Letterbox(IntSize output) : outputSize(output)
{
    // At least one pixel, so that the scale stays above zero and `OutputToCanvas` can divide by
    // it.
    const float w = float(std::max(1, output.w));
    const float h = float(std::max(1, output.h));
    pixelsPerUnit = std::min(w / kCanvasSize.x, h / kCanvasSize.y);
    const float viewW = kCanvasSize.x * pixelsPerUnit;
    const float viewH = kCanvasSize.y * pixelsPerUnit;
    // An output of 1080 by 2400 gives a scale of 1 and bars of 240 above and below.
    area = {(w - viewW) * 0.5f, (h - viewH) * 0.5f, viewW, viewH};
}

glm::vec2 Letterbox::CanvasToOutput(glm::vec2 canvas) const
{
    return {area.x + canvas.x * pixelsPerUnit, area.y + (kCanvasSize.y - canvas.y) * pixelsPerUnit};
}

glm::vec2 Letterbox::OutputToCanvas(glm::vec2 output) const
{
    return {(output.x - area.x) / pixelsPerUnit, kCanvasSize.y - (output.y - area.y) / pixelsPerUnit};
}

glm::mat4 Letterbox::CanvasToOutputMatrix() const
{
    // Canvas y 0 lands on the view's bottom edge, and the negative scale makes y grow upwards from
    // there.
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(area.x, area.y + kCanvasSize.y * pixelsPerUnit, 0));
    return glm::scale(m, glm::vec3(pixelsPerUnit, -pixelsPerUnit, 1));
}

void Letterbox::ApplyToInput() const
{
    Input::SetOutputToCanvas({pixelsPerUnit, pixelsPerUnit}, {area.x, area.y}, kCanvasSize.y);
}

const Letterbox& Letterbox::Current() { return CurrentBox(); }
void Letterbox::SetCurrent(const Letterbox& box) { CurrentBox() = box; }

}  // namespace tov
