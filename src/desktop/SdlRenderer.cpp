/*
 * Draws triangle batches through an SDL renderer that it borrows, and owns the textures made on
 * it. Callers hold ids, which a map turns into SDL textures, so a texture can be replaced behind
 * its id. A frame runs from BeginFrame, which resets the clip and the draw count, through SetClip
 * and DrawTriangles to EndFrame; pixels are read back before that last step.
 */
#include "desktop/SdlRenderer.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {
// RGBA bytes in memory, whatever the machine's byte order.
constexpr Uint32 kRgbaFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kBytesPerPixel = 4;
constexpr float kByteMax = 255.f;

// Clamped before scaling, because a byte would wrap: 1.2 gives 306, which would be stored as 50.
// Rounding sends 0.5 to 128.
Uint8 ToByte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * kByteMax)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : sdl(renderer)
{
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer()
{
    // SDL frees a renderer's textures along with it, so this object has to go before the SDL
    // renderer does.
    for (auto& [id, texture] : textures)
        SDL_DestroyTexture(texture);
}

TextureId SdlRenderer::CreateTexture(int width, int height, const uint8_t* rgba)
{
    SDL_Texture* texture = SDL_CreateTexture(sdl, kRgbaFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error("Cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return kNoTexture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (rgba != nullptr) {
        SDL_UpdateTexture(texture, nullptr, rgba, width * kBytesPerPixel);
    } else {
        // A new SDL texture has undefined contents, so without pixels it is filled with
        // transparent black.
        const std::vector<uint8_t> clear(size_t(width) * size_t(height) * kBytesPerPixel, 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), width * kBytesPerPixel);
    }
    // Taken only once the texture exists, so a failed creation uses up no id.
    const TextureId id = nextId++;
    textures.emplace(id, texture);
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint8_t* rgba)
{
    auto it = textures.find(texture);
    if (it == textures.end() || rgba == nullptr)
        return;
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(it->second, &area, rgba, width * kBytesPerPixel);
}

// Swaps in a new texture under the same id and keeps the top left part that fits both sizes. If
// the new one cannot be made, the old one stays in use.
void SdlRenderer::ResizeTexture(TextureId texture, int width, int height)
{
    auto it = textures.find(texture);
    if (it == textures.end())
        return;
    SDL_Texture* old = it->second;
    int oldWidth = 0, oldHeight = 0;
    SDL_QueryTexture(old, nullptr, nullptr, &oldWidth, &oldHeight);
    // The old pixels are drawn into the new texture, so it is one that can be drawn to.
    SDL_Texture* grown = SDL_CreateTexture(sdl, kRgbaFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (grown == nullptr) {
        Log::Error("Cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(grown, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(grown, SDL_ScaleModeLinear);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // The copy borrows the renderer's draw colour and target, so both are saved here and put back
    // afterwards; a resize may then come between two batches.
    SDL_GetRenderDrawColor(sdl, &r, &g, &b, &a);
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, grown);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    // Copies the pixels as they are, alpha included. Blending onto the transparent background
    // would multiply the colours by their alpha and darken soft edges.
    SDL_SetTextureBlendMode(old, SDL_BLENDMODE_NONE);
    const SDL_Rect kept{0, 0, std::min(width, oldWidth), std::min(height, oldHeight)};
    SDL_RenderCopy(sdl, old, &kept, &kept);
    SDL_SetRenderTarget(sdl, target);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    SDL_DestroyTexture(old);
    it->second = grown;
}

void SdlRenderer::DestroyTexture(TextureId texture)
{
    if (auto it = textures.find(texture); it != textures.end()) {
        SDL_DestroyTexture(it->second);
        textures.erase(it);
    }
}

IntSize SdlRenderer::OutputSize() const
{
    IntSize size;
    SDL_GetRendererOutputSize(sdl, &size.w, &size.h);
    return size;
}

void SdlRenderer::BeginFrame(Color clear)
{
    drawCalls = 0;
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(sdl);
}

void SdlRenderer::SetClip(std::optional<Rect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    // Whole pixels that the rectangle touches at least half of.
    const int x0 = int(std::lround(clip->x));
    const int y0 = int(std::lround(clip->y));
    // Edges are rounded, not the width, so rectangles that share an edge still meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11. A reversed rectangle gets size 0, not a
    // negative one.
    const int x1 = int(std::lround(clip->xMax()));
    const int y1 = int(std::lround(clip->yMax()));
    const SDL_Rect area{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(sdl, &area);
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices)
{
    if (indices.empty())
        return;
    // Only the vertices this batch uses are converted, so a list flushed in many batches costs
    // no more than one flushed whole.
    const auto [lo, hi] = std::minmax_element(indices.begin(), indices.end());
    // Checking the two extremes covers every index between them, and it must come before the loop
    // below reads the vertices.
    if (*lo < 0 || size_t(*hi) >= vertices.size()) {
        Log::Error("A triangle batch points past its {} vertices", vertices.size());
        return;
    }
    converted.clear();
    for (int i = *lo; i <= *hi; ++i) {
        const Vertex& v = vertices[size_t(i)];
        converted.push_back({{v.position.x, v.position.y},
                             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                             {v.uv.x, v.uv.y}});
    }
    // The converted list starts at the lowest vertex used, so indices shift down by it: 40, 41, 43
    // convert four vertices and become 0, 1, 3.
    rebased.clear();
    for (int i : indices)
        rebased.push_back(i - *lo);
    // With an id that is not in the map this stays null, and SDL fills the triangles with the
    // vertex colours alone.
    SDL_Texture* sdlTexture = nullptr;
    if (auto it = textures.find(texture); it != textures.end())
        sdlTexture = it->second;
    SDL_RenderGeometry(sdl, sdlTexture, converted.data(), int(converted.size()), rebased.data(),
                       int(rebased.size()));
    ++drawCalls;
}

void SdlRenderer::Finish()
{
    // Reading one pixel back waits for every queued draw to complete.
    SDL_RenderFlush(sdl);
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, kRgbaFormat, &pixel, kBytesPerPixel);
}

void SdlRenderer::EndFrame()
{
    SDL_RenderPresent(sdl);
}

Bitmap SdlRenderer::ReadPixels()
{
    Bitmap bitmap;
    const IntSize size = OutputSize();
    bitmap.width = size.w;
    bitmap.height = size.h;
    bitmap.rgba.resize(size_t(size.w) * size_t(size.h) * kBytesPerPixel);
    // The clip stays off after this call, so a caller that goes on drawing has to set it again.
    SDL_RenderSetClipRect(sdl, nullptr);
    if (SDL_RenderReadPixels(sdl, nullptr, kRgbaFormat, bitmap.rgba.data(), size.w * kBytesPerPixel) != 0) {
        Log::Error("Cannot read the frame back: {}", SDL_GetError());
        // A failed read gives an empty bitmap, not one of the right size with blank pixels.
        return {};
    }
    return bitmap;
}

}  // namespace tov::desktop
