#pragma once
#include <optional>
#include <span>
#include <vector>
#include <glm/mat4x4.hpp>
#include "engine/render/Sprite.h"
#include "platform/Renderer.h"

namespace tov {

/// Collects the frame's triangles, in canvas units (y up), batched by texture and clip, and hands
/// them to the platform renderer. Drawing reads the scene and never changes it.
class DrawList {
public:
    /// Maps canvas units to output pixels (scale, letterbox offset and the flip to y down).
    void SetView(const glm::mat4& canvasToOutput) { view = canvasToOutput; }
    const glm::mat4& View() const { return view; }
    /// Further transform applied before the view: a camera's world-to-canvas matrix, or identity.
    void SetWorldToCanvas(const glm::mat4& m) { worldToCanvas = m; }
    const glm::mat4& WorldToCanvas() const { return worldToCanvas; }

    /// Limits what follows to a rectangle in canvas units, or lifts the limit.
    void SetClip(std::optional<Rect> canvasRect);

    /// A quad of a sprite (or a part of it: `uvPart` as fractions of the sprite) over `local`,
    /// through the object's matrix.
    void Quad(const Sprite& sprite, const glm::mat4& localToWorld, Rect local, Color color,
              Rect uvPart = {0, 0, 1, 1});
    /// A sprite stretched by its nine-slice border over `local`.
    void Sliced(const Sprite& sprite, const glm::mat4& localToWorld, Rect local, Color color);
    /// Raw triangles; positions in the object's local units.
    void Triangles(TextureId texture, const glm::mat4& localToWorld, std::span<const Vertex> local,
                   std::span<const int> indices);

    /// Sends everything to the renderer, fewest texture switches first that keep the order.
    void Flush(IRenderer& renderer);
    void Clear();

    int Batches() const { return int(batches.size()); }
    size_t VertexCount() const { return vertices.size(); }

private:
    struct Batch {
        TextureId texture;
        std::optional<Rect> clip;  // output pixels
        int firstIndex;
        int indexCount;
    };
    Batch& BatchFor(TextureId texture);
    glm::vec2 ToOutput(const glm::mat4& localToWorld, glm::vec2 p) const;

    glm::mat4 view{1};
    glm::mat4 worldToCanvas{1};
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace tov
