#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/Geometry.h"
#include "platform/Renderer.h"

namespace tov {

enum class TextAlign { Left, Center, Right };

/// How a label wants its text laid out. Sizes are output pixels.
struct TextStyle {
    float size = 42;
    Color color = Color::Hex(0x4A2B1F);
    float outlineWidth = 0;  ///< the whole stroke width, drawn under the fill
    Color outlineColor = Color::Hex(0x4A2B1F);
    TextAlign align = TextAlign::Center;
    float maxWidth = 0;      ///< wrap at this width; 0 lays out one line
    float lineSpacing = 1;   ///< a factor of the font's own line height
    std::string language;    ///< a BCP-47 tag ("ko", "th", "zh-TW") that picks fonts and line breaking
    bool rich = false;       ///< <b>, <color=#RRGGBB> and <size=N> tags in the text
    bool operator==(const TextStyle&) const = default;
};

/// A laid-out, rasterised text.
struct TextImage {
    Bitmap bitmap;           ///< tight around the ink, outline included
    glm::vec2 origin{};      ///< where the layout's top left lies inside the bitmap
    glm::vec2 logicalSize{}; ///< the layout's own width and height
    bool overflowed = false; ///< a single word was wider than maxWidth
    /// For each visible character (grapheme), the bitmap's x at which it ends on its line and
    /// its line index: cutting there shows only the first n characters.
    struct Cut {
        float xEnd;
        int line;
    };
    std::vector<Cut> cuts;
    std::vector<float> lineBottoms;  ///< bitmap y of each line's bottom
};

/// Shapes, wraps and rasterises text in the eight languages of the game.
class ITextRenderer {
public:
    virtual ~ITextRenderer() = default;
    virtual TextImage Render(std::string_view utf8, const TextStyle& style) = 0;
    /// The same into an image that may hold an earlier one, whose buffers it fills again.
    virtual void RenderInto(std::string_view utf8, const TextStyle& style, TextImage& out)
    {
        out = Render(utf8, style);
    }
    /// Lays out without rasterising: the logical size only.
    virtual glm::vec2 Measure(std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace tov
