/*
 * Declares the SDL_image version of IImages. Constructing it starts the library and destroying it
 * shuts the library down, so copying is ruled out: a copy would shut it down a second time.
 */
#pragma once
#include "platform/Images.h"

namespace tov::desktop {

/// Reads and writes picture files with SDL_image.
class SdlImages : public IImages {
public:
    SdlImages();
    ~SdlImages() override;
    SdlImages(const SdlImages&) = delete;
    SdlImages& operator=(const SdlImages&) = delete;

    std::optional<Bitmap> Load(const std::string& path) override;
    std::optional<Bitmap> LoadQuietly(const std::string& path, std::string& why) override;
    std::optional<Bitmap> Decode(std::string_view bytes) override;
    bool SavePng(const Bitmap& bitmap, const std::string& path) override;
};

}  // namespace tov::desktop
