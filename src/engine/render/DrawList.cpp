/*
 * Gathers geometry into shared vertex and index arrays, moving each point to output pixels as it
 * is added. The matrices and the clip must therefore be set before the drawing they are meant for.
 * Neighbouring draws with equal texture and clip share a batch, and `Flush` sends the batches in
 * the order they were made, then empties the list.
 */
#include "engine/render/DrawList.h"
#include <algorithm>
#include <glm/vec4.hpp>

namespace tov {

void DrawList::SetClip(std::optional<Rect> canvasRect)
{
    if (!canvasRect) {
        clip.reset();
        return;
    }
    // Clips are kept in output pixels, where the renderer needs them.
    const glm::vec4 a = view * glm::vec4(canvasRect->x, canvasRect->y, 0, 1);
    const glm::vec4 b = view * glm::vec4(canvasRect->xMax(), canvasRect->yMax(), 0, 1);
    // The view may flip y, which swaps the corners, so the minimum and the absolute difference
    // restore a positive size. Two corners are enough only while the view does not rotate.
    clip = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

glm::vec2 DrawList::ToOutput(const glm::mat4& localToWorld, glm::vec2 p) const
{
    const glm::vec4 o = view * (worldToCanvas * (localToWorld * glm::vec4(p, 0, 1)));
    return {o.x, o.y};
}

// Compares with the last batch alone, which keeps the painting order: textures A, B, A make three
// batches. The reference holds only until another batch is added.
DrawList::Batch& DrawList::BatchFor(TextureId texture)
{
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, int(indices.size()), 0});
    return batches.back();
}

void DrawList::Quad(const Sprite& sprite, const glm::mat4& m, Rect local, Color color, Rect part)
{
    if (color.a <= 0 || local.w == 0 || local.h == 0)
        return;
    // Must come before the indices are added, as a new batch takes the current index count as its
    // start.
    Batch& b = BatchFor(sprite.Texture());
    const int base = int(vertices.size());
    // uv y runs down the page, local y up: the top of the quad takes the top of the picture.
    const float u0 = sprite.uv.x + part.x * sprite.uv.w;
    const float u1 = sprite.uv.x + (part.x + part.w) * sprite.uv.w;
    // `part` counts y from the bottom: a part with y 0 and height 0.25 runs from the sprite's
    // lower edge, at `uv.y + uv.h`, up to `uv.y + 0.75 * uv.h`.
    const float vBottom = sprite.uv.y + (1 - part.y) * sprite.uv.h;
    const float vTop = sprite.uv.y + (1 - part.y - part.h) * sprite.uv.h;
    vertices.push_back({ToOutput(m, {local.x, local.y}), color, {u0, vBottom}});
    vertices.push_back({ToOutput(m, {local.x, local.yMax()}), color, {u0, vTop}});
    vertices.push_back({ToOutput(m, {local.xMax(), local.yMax()}), color, {u1, vTop}});
    vertices.push_back({ToOutput(m, {local.xMax(), local.y}), color, {u1, vBottom}});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
    b.indexCount += 6;
}

void DrawList::Sliced(const Sprite& sprite, const glm::mat4& m, Rect local, Color color)
{
    if (!sprite.sliced() || sprite.size.x <= 0 || sprite.size.y <= 0) {
        Quad(sprite, m, local, color);
        return;
    }
    // Borders shrink together when the rectangle is smaller than both borders.
    float l = sprite.border.x, b = sprite.border.y, r = sprite.border.z, t = sprite.border.w;
    // Borders of 10 and 30 in a width of 20 are halved to 5 and 15, leaving a middle column of
    // width 0, which the loop skips.
    const float sx = l + r > local.w ? local.w / (l + r) : 1.f;
    const float sy = b + t > local.h ? local.h / (b + t) : 1.f;
    const float xs[4] = {local.x, local.x + l * sx, local.xMax() - r * sx, local.xMax()};
    const float ys[4] = {local.y, local.y + b * sy, local.yMax() - t * sy, local.yMax()};
    // Taken from the unshrunk borders, so a squeezed corner still shows its whole piece of the
    // picture.
    const float us[4] = {0, l / sprite.size.x, 1 - r / sprite.size.x, 1};
    const float vs[4] = {0, b / sprite.size.y, 1 - t / sprite.size.y, 1};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            const Rect cell{xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]};
            if (cell.w <= 0 || cell.h <= 0)
                continue;
            Quad(sprite, m, cell, color, {us[xi], vs[yi], us[xi + 1] - us[xi], vs[yi + 1] - vs[yi]});
        }
}

void DrawList::Triangles(TextureId texture, const glm::mat4& m, std::span<const Vertex> local,
                         std::span<const int> idx)
{
    Batch& b = BatchFor(texture);
    const int base = int(vertices.size());
    for (const Vertex& v : local)
        vertices.push_back({ToOutput(m, v.position), v.color, v.uv});
    // Incoming indices count from the start of `local`; `base` shifts them to where those vertices
    // landed in the shared array.
    for (int i : idx)
        indices.push_back(base + i);
    b.indexCount += int(idx.size());
}

void DrawList::Flush(IRenderer& renderer)
{
    std::optional<Rect> current;
    // `current` starts out equal to "no clip", so without this flag an unclipped first batch would
    // leave the renderer's earlier clip in place.
    bool first = true;
    for (const Batch& b : batches) {
        if (b.indexCount == 0)
            continue;
        if (first || b.clip != current) {
            renderer.SetClip(b.clip);
            current = b.clip;
            first = false;
        }
        // The whole vertex array goes along with each batch because the indices count from its
        // start.
        renderer.DrawTriangles(b.texture, vertices,
                               std::span<const int>(indices).subspan(size_t(b.firstIndex), size_t(b.indexCount)));
    }
    renderer.SetClip(std::nullopt);
    Clear();
}

// Both matrices stay set for the next frame; only geometry and clip go.
void DrawList::Clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
}

}  // namespace tov
