#pragma once
#include <memory>
#include <string>
#include "platform/Text.h"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace tov::desktop {

/// Lays out, wraps and rasterises labels with Pango and Cairo, picking the font by language.
class PangoText : public ITextRenderer {
public:
    PangoText();
    ~PangoText() override;
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    TextImage Render(std::string_view utf8, const TextStyle& style) override;
    void RenderInto(std::string_view utf8, const TextStyle& style, TextImage& out) override;
    glm::vec2 Measure(std::string_view utf8, const TextStyle& style) override;
    /// Lays out one short text per font, so that the first real label does not pay for loading it.
    void Warm();

    /// The Pango font families for a language tag, most wanted first.
    static std::string_view FamiliesFor(const std::string& language);
    /// Pango markup for a label: with `rich`, the <b>, <color=#RRGGBB> and <size=N> tags become
    /// spans (sizes in pixels); everything else is shown as written.
    static std::string ToMarkup(std::string_view text, bool rich);

private:
    struct Laid;
    Laid Lay(std::string_view utf8, const TextStyle& style);

    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
};

}  // namespace tov::desktop
