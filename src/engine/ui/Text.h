#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "engine/ui/Graphic.h"
#include "platform/Text.h"

namespace tov {

/// A label: text laid out in its rectangle by the platform's text renderer and kept in the label
/// atlas. Setting the text it already shows costs nothing; the layout is redone only when the
/// text, the style or the width changes, and only when it is drawn or measured. Sizes are canvas
/// units, one bitmap pixel to a unit; the fill colour is `Graphic::color`.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    void SetText(std::string_view utf8);
    const std::string& text() const { return content; }

    /// The language of every label whose file names none: the player's, which the game sets when it
    /// picks or changes it. It chooses the font and where lines may break (Korean only between words).
    static void SetDefaultLanguage(std::string tag);
    static const std::string& DefaultLanguage();

    /// Size, outline, alignment, wrapping, rich text. The colour is `Graphic::color`.
    TextStyle style;
    /// Wraps at the rectangle's width; otherwise the text is one line (or as many as it breaks into).
    bool wrap = true;
    enum class VerticalAlign { Top, Middle, Bottom };
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Shrinks the font down to `minSize` until the text fits its rectangle.
    bool autoShrink = false;
    float minSize = 26;

    /// How many characters show (for typewriter text); -1 shows all.
    int maxVisibleCharacters = -1;
    int characterCount() const;
    /// The text does not fit its rectangle (even after shrinking).
    bool IsClipped() const;
    /// The laid-out size of the whole text.
    glm::vec2 preferredSize() const;
    /// The font size the text is laid out at: `style.size`, or less where it shrank to fit.
    float laidSize() const;
    /// Where the laid-out text lies, in the label's own units (y up): its box placed by the alignment.
    Rect laidRect() const;

    void Draw(DrawList& list, float groupAlpha) const override;
    void Configure(const Properties& props) override;

private:
    struct Laid;
    void Ensure() const;
    /// Works out the sprite's place on its atlas page, whose height may have grown since.
    void PlaceOnPage() const;
    /// The top left corner of the laid-out text in the label's units, by the alignment.
    glm::vec2 LaidTopLeft() const;
    std::string content;
    mutable bool textChanged = true;
    mutable std::unique_ptr<Laid> laid;
};

}  // namespace tov
