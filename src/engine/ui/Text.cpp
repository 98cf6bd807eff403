#include "engine/ui/Text.h"
#include <algorithm>
#include <cstdint>
#include <vector>
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "platform/Platform.h"

namespace tov {
namespace {
/// How far a layout may pass its rectangle before it counts as not fitting (rounding of glyphs).
constexpr float kFitSlack = 0.5f;
/// Steps of the search for the largest font size that fits.
constexpr int kShrinkSteps = 6;
}  // namespace

/// The last layout and what it was made from.
struct Text::Laid {
    bool valid = false;
    TextStyle asked;         // the style before shrinking, with the colour and width put in
    bool shrink = false;
    float shrinkFloor = 0;
    Rect rect;               // the rectangle it was fitted to
    float size = 0;          // the font size laid out at, after any shrinking
    TextImage image;         // the bitmap is dropped once it is on the page
    IntSize bitmapSize;
    LabelAtlas::Slot slot;
    int pageHeight = 0;      // the page's height when the sprite's place on it was worked out
    Sprite sprite;
};

Text::Text() : laid(std::make_unique<Laid>()) {}

Text::~Text() { LabelAtlas::Shared().Free(laid->slot); }

void Text::SetText(std::string_view utf8)
{
    if (utf8 == content)
        return;
    content.assign(utf8);
    textChanged = true;
}

namespace {
std::string& DefaultLanguageTag()
{
    static std::string tag;
    return tag;
}
}  // namespace

void Text::SetDefaultLanguage(std::string tag) { DefaultLanguageTag() = std::move(tag); }

const std::string& Text::DefaultLanguage() { return DefaultLanguageTag(); }

void Text::Ensure() const
{
    ITextRenderer* renderer = Platform::Get().text;
    LabelAtlas& atlas = LabelAtlas::Shared();
    if (renderer == nullptr) {
        // No text renderer (unit tests): the label measures as empty and draws nothing.
        atlas.Free(laid->slot);
        *laid = Laid{};
        return;
    }
    const Rect r = rectTransform().rect();
    TextStyle key = style;
    // A change of the player's language lays the label out again, as a change of its style does.
    if (key.language.empty())
        key.language = DefaultLanguage();
    key.color = color.WithAlpha(1);
    key.maxWidth = wrap ? std::max(0.f, r.w) : 0;
    // Only a shrinking label depends on its rectangle's height (and on its width when it does not wrap).
    const bool unchanged = laid->valid && !textChanged && laid->asked == key && laid->shrink == autoShrink &&
                           (!autoShrink || (laid->shrinkFloor == minSize && laid->rect == r)) &&
                           (!laid->slot.valid() || atlas.Holds(laid->slot));
    if (unchanged) {
        // The page grew under the label: the same pixels are a smaller share of it.
        if (laid->slot.valid() && atlas.PageHeight(laid->slot.page) != laid->pageHeight)
            PlaceOnPage();
        return;
    }
    textChanged = false;
    laid->asked = key;
    laid->shrink = autoShrink;
    laid->shrinkFloor = minSize;
    laid->rect = r;
    if (autoShrink && !content.empty()) {
        auto fits = [&](float size) {
            TextStyle s = key;
            s.size = size;
            const glm::vec2 m = renderer->Measure(content, s);
            return m.x <= r.w + kFitSlack && m.y <= r.h + kFitSlack;
        };
        if (minSize < key.size && !fits(key.size)) {
            float lo = minSize, hi = key.size;
            for (int i = 0; i < kShrinkSteps; ++i) {
                const float mid = (lo + hi) * 0.5f;
                (fits(mid) ? lo : hi) = mid;
            }
            key.size = lo;
        }
    }
    atlas.Free(laid->slot);
    // A label keeps no bitmap once it is on the page: every label is rasterised into one buffer
    // kept for the next, and a label written anew refills its own lists, so that a changing figure
    // allocates nothing once its buffers have grown to fit.
    static std::vector<uint8_t> pixels;
    Bitmap& bitmap = laid->image.bitmap;
    bitmap.rgba.swap(pixels);
    if (content.empty()) {
        laid->image.cuts.clear();
        laid->image.lineBottoms.clear();
        laid->image.origin = laid->image.logicalSize = {0, 0};
        laid->image.overflowed = false;
        bitmap.width = bitmap.height = 0;
        bitmap.rgba.clear();
    } else {
        renderer->RenderInto(content, key, laid->image);
    }
    laid->size = key.size;
    laid->valid = true;
    laid->bitmapSize = {bitmap.width, bitmap.height};
    laid->slot = atlas.Allocate(bitmap.width, bitmap.height);
    atlas.Upload(laid->slot, bitmap);
    bitmap.rgba.swap(pixels);
    bitmap.rgba.clear();
    PlaceOnPage();
}

void Text::PlaceOnPage() const
{
    const LabelAtlas& atlas = LabelAtlas::Shared();
    const LabelAtlas::Slot& slot = laid->slot;
    const float width = float(LabelAtlas::kPageSize);
    laid->pageHeight = atlas.PageHeight(slot.page);
    const float height = float(laid->pageHeight);
    const IntSize bitmap = laid->bitmapSize;
    laid->sprite.texture = atlas.Texture(slot.page);
    laid->sprite.uv = {float(slot.x) / width, float(slot.y) / height, float(bitmap.w) / width,
                       float(bitmap.h) / height};
    laid->sprite.size = {float(bitmap.w), float(bitmap.h)};
}

int Text::characterCount() const
{
    Ensure();
    return int(laid->image.cuts.size());
}

glm::vec2 Text::preferredSize() const
{
    Ensure();
    return laid->image.logicalSize;
}

float Text::laidSize() const
{
    Ensure();
    return laid->size;
}

Rect Text::laidRect() const
{
    Ensure();
    const glm::vec2 topLeft = LaidTopLeft();
    const glm::vec2 box = laid->image.logicalSize;
    return {topLeft.x, topLeft.y - box.y, box.x, box.y};
}

glm::vec2 Text::LaidTopLeft() const
{
    const Rect r = rectTransform().rect();
    const glm::vec2 box = laid->image.logicalSize;
    float left = r.x;
    if (style.align == TextAlign::Center)
        left = r.center().x - box.x * 0.5f;
    else if (style.align == TextAlign::Right)
        left = r.xMax() - box.x;
    float top = r.center().y + box.y * 0.5f;
    if (verticalAlign == VerticalAlign::Top)
        top = r.yMax();
    else if (verticalAlign == VerticalAlign::Bottom)
        top = r.y + box.y;
    return {left, top};
}

bool Text::IsClipped() const
{
    Ensure();
    if (!laid->valid || content.empty())
        return false;
    const Rect r = rectTransform().rect();
    const glm::vec2 size = laid->image.logicalSize;
    return laid->image.overflowed || size.x > r.w + kFitSlack || size.y > r.h + kFitSlack;
}

void Text::Draw(DrawList& list, float groupAlpha) const
{
    Ensure();
    const float alpha = color.a * groupAlpha;
    if (!laid->valid || !laid->slot.valid() || alpha <= 0)
        return;
    const TextImage& image = laid->image;
    const float bw = float(laid->bitmapSize.w), bh = float(laid->bitmapSize.h);
    const glm::vec2 topLeft = LaidTopLeft();
    const float left = topLeft.x, top = topLeft.y;
    // The bitmap's top left corner, in the label's units (y up; the bitmap's rows run down).
    const float x0 = left - image.origin.x;
    const float y0 = top + image.origin.y;
    const glm::mat4 m = transform().localToWorld();
    const Color tint = Color::White().WithAlpha(alpha);
    // Rows [fromRow, toRow) of the bitmap, up to `width` pixels from its left edge.
    auto strip = [&](float fromRow, float toRow, float width) {
        if (toRow <= fromRow || width <= 0)
            return;
        list.Quad(laid->sprite, m, {x0, y0 - toRow, width, toRow - fromRow}, tint,
                  {0, 1 - toRow / bh, width / bw, (toRow - fromRow) / bh});
    };
    const int shown = maxVisibleCharacters;
    if (shown < 0 || shown >= int(image.cuts.size())) {
        strip(0, bh, bw);
        return;
    }
    if (shown == 0)
        return;
    // Whole lines above the last shown character's line, then its line up to that character.
    const TextImage::Cut& last = image.cuts[size_t(shown - 1)];
    const auto& bottoms = image.lineBottoms;
    auto bottomOf = [&](int line) {
        return line + 1 < int(bottoms.size()) ? std::min(bottoms[size_t(line)], bh) : bh;
    };
    const float lineTop = last.line > 0 && !bottoms.empty() ? bottomOf(last.line - 1) : 0;
    strip(0, lineTop, bw);
    strip(lineTop, bottomOf(last.line), std::min(last.xEnd, bw));
}

void Text::Configure(const Properties& props)
{
    Graphic::Configure(props);
    std::string value;
    if (props.Read("text", value))
        SetText(value);
    props.Read("size", style.size);
    props.Read("outlineWidth", style.outlineWidth);
    props.Read("outlineColor", style.outlineColor);
    props.Read("lineSpacing", style.lineSpacing);
    props.Read("language", style.language);
    props.Read("rich", style.rich);
    props.Read("wrap", wrap);
    props.Read("autoShrink", autoShrink);
    props.Read("minSize", minSize);
    props.Read("maxVisibleCharacters", maxVisibleCharacters);
    if (props.Read("align", value)) {
        if (value == "left")
            style.align = TextAlign::Left;
        else if (value == "center")
            style.align = TextAlign::Center;
        else if (value == "right")
            style.align = TextAlign::Right;
        else
            props.Fail("align", "is not left, center or right");
    }
    if (props.Read("verticalAlign", value)) {
        if (value == "top")
            verticalAlign = VerticalAlign::Top;
        else if (value == "middle")
            verticalAlign = VerticalAlign::Middle;
        else if (value == "bottom")
            verticalAlign = VerticalAlign::Bottom;
        else
            props.Fail("verticalAlign", "is not top, middle or bottom");
    }
}

}  // namespace tov
