#pragma once
#include <unordered_map>
#include <vector>
#include "platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace tov::desktop {

/// Draws the engine's triangle batches with an SDL renderer: straight-alpha RGBA textures with
/// linear filtering, clip rectangles, read-back for screenshots and a count of draw calls.
class SdlRenderer : public IRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint8_t* rgba) override;
    void ResizeTexture(TextureId texture, int width, int height) override;
    void DestroyTexture(TextureId texture) override;

    IntSize OutputSize() const override;
    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> clip) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void Finish() override;
    void EndFrame() override;
    /// Reads what has been drawn since BeginFrame; call it before EndFrame, which presents.
    Bitmap ReadPixels() override;
    int DrawCallsThisFrame() const override { return drawCalls; }

    int TextureCount() const { return int(textures.size()); }

private:
    SDL_Renderer* sdl;
    std::unordered_map<TextureId, SDL_Texture*> textures;
    /// Shared by every renderer, so that an id kept from an old one never names a new texture.
    static inline TextureId nextId = 1;
    int drawCalls = 0;
    std::vector<SDL_Vertex> converted;
    std::vector<int> rebased;
};

}  // namespace tov::desktop
