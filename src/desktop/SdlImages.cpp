/*
 * Reads pictures from disk or memory and writes PNG files, with tightly packed RGBA bytes as the
 * one pixel format that callers see. Load and Decode log their failures, while LoadQuietly hands
 * the reason back in a string. All three end in the same conversion, which takes over the surface
 * and frees it.
 */
#include "desktop/SdlImages.h"
#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {
constexpr int kBytesPerPixel = 4;
}

SdlImages::SdlImages()
{
    IMG_Init(IMG_INIT_PNG);
}

SdlImages::~SdlImages()
{
    IMG_Quit();
}

namespace {

/// Straight-alpha RGBA rows from any surface SDL_image made; frees the surface. Logs nothing:
/// what went wrong goes in `why`.
std::optional<Bitmap> ToBitmapQuietly(SDL_Surface* loaded, std::string& why)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so a failed conversion does not leak the source.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        why = SDL_GetError();
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const size_t rowBytes = size_t(rgba->w) * kBytesPerPixel;
    bitmap.rgba.resize(rowBytes * size_t(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad its rows: pitch is the step in the surface, rowBytes
    // the step in the bitmap (12 bytes for a width of 3).
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.rgba.data() + rowBytes * size_t(y),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(rgba->pitch) * size_t(y), rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

std::optional<Bitmap> ToBitmap(SDL_Surface* loaded, const std::string& what)
{
    std::string why;
    auto bitmap = ToBitmapQuietly(loaded, why);
    if (!bitmap)
        Log::Error("Cannot convert the picture {}: {}", what, why);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> SdlImages::Load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("Cannot read the picture {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    return ToBitmap(loaded, path);
}

std::optional<Bitmap> SdlImages::LoadQuietly(const std::string& path, std::string& why)
{
    // SDL keeps its error text for each thread, so a read on a worker does not see the main thread's.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        why = IMG_GetError();
        return std::nullopt;
    }
    return ToBitmapQuietly(loaded, why);
}

std::optional<Bitmap> SdlImages::Decode(std::string_view bytes)
{
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. The stream reads the caller's bytes
    // in place, so they only have to last for this call.
    SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
    if (loaded == nullptr) {
        Log::Error("Cannot read a downloaded picture: {}", IMG_GetError());
        return std::nullopt;
    }
    return ToBitmap(loaded, "from memory");
}

bool SdlImages::SavePng(const Bitmap& bitmap, const std::string& path)
{
    // SDL will read height rows of width * 4 bytes from this buffer, so the size must match
    // exactly: 2x3 pixels need 24 bytes.
    if (bitmap.width <= 0 || bitmap.height <= 0
        || bitmap.rgba.size() != size_t(bitmap.width) * size_t(bitmap.height) * kBytesPerPixel)
        return false;
    // The surface borrows the bitmap's pixels instead of copying them, so freeing it later leaves
    // them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, kBytesPerPixel * 8,
        bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        Log::Error("Cannot write the picture {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace tov::desktop
