#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tov::bake {

/// One SVG picture: its box and the baker's attributes read from the root, and its pixels.
class SvgPicture {
public:
    /// Reads the root element; nothing (and `error` set) when the file is not a usable SVG.
    static std::optional<SvgPicture> Read(const std::filesystem::path& file, std::string& error);

    glm::vec2 size() const { return box; }
    /// A fraction of the size from the bottom left.
    glm::vec2 pivot() const { return pivotFraction; }
    /// Left, bottom, right, top in user units.
    glm::vec4 border() const { return slice; }
    /// Pixels a user unit the picture is baked with: more than one for a picture drawn larger
    /// than its box, so that it stays sharp at the size it is shown.
    float detail() const { return pixelsPerUnit; }

    /// Rasterises to `width` × `height` pixels as premultiplied ARGB (Cairo's own layout), rows
    /// `width` pixels long.
    bool Rasterise(int width, int height, std::vector<uint32_t>& argb, std::string& error) const;

private:
    std::filesystem::path path;
    glm::vec2 box{0, 0};
    glm::vec2 pivotFraction{0.5f, 0.5f};
    glm::vec4 slice{0, 0, 0, 0};
    float pixelsPerUnit = 1;
};

}  // namespace tov::bake
