#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "platform/Renderer.h"

namespace tov {

/// Picture files in and out: the engine reads atlas pages through it, the driver writes screenshots.
class IImages {
public:
    virtual ~IImages() = default;
    /// Decodes a picture file into straight-alpha RGBA; nothing when it cannot be read.
    virtual std::optional<Bitmap> Load(const std::string& path) = 0;
    /// The same without a word to the log, so that it may run on any thread: what went wrong, if
    /// anything, is put in `why`. Calls on different threads may overlap.
    virtual std::optional<Bitmap> LoadQuietly(const std::string& path, std::string& why) = 0;
    /// Decodes a picture held in memory (a downloaded PNG or JPEG); nothing when it is not one.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    virtual bool SavePng(const Bitmap& bitmap, const std::string& path) = 0;
};

}  // namespace tov
