#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>
#include "platform/Geometry.h"

namespace tov {

using TextureId = uint32_t;
constexpr TextureId kNoTexture = 0;

/// One corner of a triangle, in output pixels with y pointing down.
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv;
};

/// Pixels in memory, 8-bit RGBA, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// What the display gives the engine: textures and batched triangles.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// A texture from straight-alpha RGBA pixels (nullptr gives a cleared one).
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint8_t* rgba) = 0;
    /// Gives the texture a new size under the same id, keeping the pixels it shares with the old one
    /// (from the top left) and clearing the rest.
    virtual void ResizeTexture(TextureId texture, int width, int height) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// The size of the drawing surface in pixels.
    virtual IntSize OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    /// Limits drawing to a rectangle of output pixels (y down), or lifts the limit.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// Waits until every draw so far has finished (for timing), without presenting.
    virtual void Finish() = 0;
    virtual void EndFrame() = 0;
    /// The last drawn frame, for screenshots.
    virtual Bitmap ReadPixels() = 0;
    virtual int DrawCallsThisFrame() const = 0;
};

}  // namespace tov
