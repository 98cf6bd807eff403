#pragma once
#include <vector>
#include "platform/Renderer.h"

namespace tov::test {

/// A renderer that keeps what it was asked to draw: each call's texture and its corners in order.
class RecordingRenderer : public IRenderer {
public:
    struct Call {
        TextureId texture;
        std::vector<Vertex> corners;  // one per index, so each quad gives six
    };
    std::vector<Call> calls;

    TextureId CreateTexture(int, int, const uint8_t*) override { return ++lastTexture; }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    void ResizeTexture(TextureId, int, int) override {}
    void DestroyTexture(TextureId) override {}
    IntSize OutputSize() const override { return kOutput; }
    void BeginFrame(Color) override { calls.clear(); }
    void SetClip(std::optional<Rect>) override {}
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override
    {
        Call call{texture, {}};
        for (int i : indices)
            call.corners.push_back(vertices[size_t(i)]);
        calls.push_back(std::move(call));
    }
    void Finish() override {}
    void EndFrame() override {}
    Bitmap ReadPixels() override { return {}; }
    int DrawCallsThisFrame() const override { return int(calls.size()); }

    /// The textures drawn, in order, one entry per quad.
    std::vector<TextureId> QuadTextures() const
    {
        std::vector<TextureId> out;
        for (const Call& c : calls)
            for (size_t q = 0; q < c.corners.size() / kCornersPerQuad; ++q)
                out.push_back(c.texture);
        return out;
    }
    /// The first corner of every quad: its bottom left before any turn.
    std::vector<Vertex> QuadOrigins() const
    {
        std::vector<Vertex> out;
        for (const Call& c : calls)
            for (size_t i = 0; i < c.corners.size(); i += kCornersPerQuad)
                out.push_back(c.corners[i]);
        return out;
    }

    static constexpr size_t kCornersPerQuad = 6;
    static constexpr IntSize kOutput{1080, 1920};

private:
    TextureId lastTexture = 0;
};

}  // namespace tov::test
