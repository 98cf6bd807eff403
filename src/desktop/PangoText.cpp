#include "desktop/PangoText.h"
#include <pango/pangocairo.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {
// Pango's sizes are points; at 72 dots an inch a point is a pixel.
constexpr double kPixelsAsPoints = 72;
constexpr int kBytesPerPixel = 4;
// Antialiasing reaches a pixel beyond the ink that Pango reports.
constexpr int kInkMargin = 1;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string Escape(std::string_view text)
{
    char* escaped = g_markup_escape_text(text.data(), gssize(text.size()));
    std::string out = escaped;
    g_free(escaped);
    return out;
}

/// One tag of rich text: its name ("b", "color", "size") and value, or nothing.
struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

bool IsHexColor(std::string_view v)
{
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    return v.size() == 7 && v[0] == '#' && std::all_of(v.begin() + 1, v.end(), hex);
}

std::optional<Tag> ParseTag(std::string_view inner)
{
    Tag tag;
    if (!inner.empty() && inner[0] == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    const size_t eq = inner.find('=');
    tag.name = std::string(inner.substr(0, eq));
    if (eq != std::string_view::npos)
        tag.value = std::string(inner.substr(eq + 1));
    if (tag.closing)
        return tag.value.empty() && (tag.name == "b" || tag.name == "color" || tag.name == "size")
                   ? std::optional(tag) : std::nullopt;
    if (tag.name == "b" && eq == std::string_view::npos)
        return tag;
    if (tag.name == "color" && IsHexColor(tag.value))
        return tag;
    if (tag.name == "size") {
        int n = 0;
        const auto [end, err] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), n);
        if (err == std::errc() && end == tag.value.data() + tag.value.size() && n > 0)
            return tag;
    }
    return std::nullopt;
}

std::string OpenSpan(const Tag& tag)
{
    if (tag.name == "b")
        return "<b>";
    if (tag.name == "color")
        return "<span foreground=\"" + tag.value + "\">";
    return "<span font_size=\"" + tag.value + "px\">";
}

std::string CloseSpan(const std::string& name) { return name == "b" ? "</b>" : "</span>"; }

/// Whether a text holds Hangul syllables (U+AC00 to U+D7A3, three bytes from EA B0 80 to ED 9E A3).
bool HasHangul(std::string_view text)
{
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((lead == 0xEA && next >= 0xB0) || lead == 0xEB || lead == 0xEC || (lead == 0xED && next <= 0x9E))
            return true;
    }
    return false;
}

/// Marks every run of non-space characters as one word that lines may not break inside.
void KeepWordsWhole(const std::string& text, PangoAttrList* attrs)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n'))
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\n')
            ++i;
        if (i > start) {
            PangoAttribute* a = pango_attr_allow_breaks_new(FALSE);
            a->start_index = guint(start);
            a->end_index = guint(i);
            pango_attr_list_insert(attrs, a);
        }
    }
}

/// The characters the round face draws for every language: Latin letters, digits and their signs
/// (everything below the IPA block). Fullwidth forms and kana belong to the language's own face.
bool DrawnByTheRoundFace(char32_t c) { return c < 0x250; }

/// Marks every run of characters that the round face draws as bold, and leaves the rest at the
/// regular weight. The Japanese face has a single weight: asked for bold as a whole, it would be
/// smeared by a synthetic one, and digits and Latin letters would fall back to the regular weight.
void BoldRoundFaceRuns(const std::string& text, PangoAttrList* attrs)
{
    const char* const begin = text.c_str();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p < end) {
        while (p < end && !DrawnByTheRoundFace(g_utf8_get_char(p)))
            p = g_utf8_next_char(p);
        const char* start = p;
        while (p < end && DrawnByTheRoundFace(g_utf8_get_char(p)))
            p = g_utf8_next_char(p);
        if (p > start) {
            PangoAttribute* a = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
            a->start_index = guint(start - begin);
            a->end_index = guint(p - begin);
            pango_attr_list_insert_before(attrs, a);
        }
    }
}

void CairoToStraightRgba(cairo_surface_t* surface, Bitmap& out)
{
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * size_t(h) * kBytesPerPixel, 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(stride) * size_t(y));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0)
                continue;
            uint8_t* d = &out.rgba[(size_t(y) * size_t(w) + size_t(x)) * kBytesPerPixel];
            // Cairo keeps colour multiplied by alpha; the renderer wants it straight.
            d[0] = uint8_t(std::min(255u, (((p >> 16) & 0xFF) * 255 + a / 2) / a));
            d[1] = uint8_t(std::min(255u, (((p >> 8) & 0xFF) * 255 + a / 2) / a));
            d[2] = uint8_t(std::min(255u, ((p & 0xFF) * 255 + a / 2) / a));
            d[3] = uint8_t(a);
        }
    }
}

float ToPixels(int pangoUnits) { return float(pangoUnits) / float(PANGO_SCALE); }
}  // namespace

/// A layout ready to draw, with what Render and Measure report about it.
struct PangoText::Laid {
    PangoLayout* layout = nullptr;
    glm::vec2 logicalSize{};
    bool overflowed = false;
    ~Laid()
    {
        if (layout)
            g_object_unref(layout);
    }
};

PangoText::PangoText()
{
    fontMap = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), kPixelsAsPoints);
    context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

PangoText::~PangoText()
{
    g_object_unref(context);
    g_object_unref(fontMap);
}

std::string_view PangoText::FamiliesFor(const std::string& language)
{
    // The game's round face comes first for every language, so that digits and Latin letters look
    // the same in all of them; the language's own face draws every character the round one lacks.
    if (StartsWith(language, "ko"))
        return "Quicksand, NanumSquareRound, Noto Sans CJK KR";
    if (StartsWith(language, "ja"))
        return "Quicksand, MotoyaLMaru, Noto Sans CJK JP";
    if (StartsWith(language, "th"))
        return "Quicksand, Noto Sans Thai, Loma";
    if (StartsWith(language, "zh"))
        return "Quicksand, Noto Sans CJK TC";
    return "Quicksand, Noto Sans, DejaVu Sans";
}

std::string PangoText::ToMarkup(std::string_view text, bool rich)
{
    if (!rich)
        return Escape(text);
    std::string out;
    std::vector<std::string> open;
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        const size_t gt = lt == std::string_view::npos ? lt : text.find('>', lt);
        if (gt == std::string_view::npos) {
            out += Escape(text.substr(i));
            break;
        }
        out += Escape(text.substr(i, lt - i));
        const std::optional<Tag> tag = ParseTag(text.substr(lt + 1, gt - lt - 1));
        if (tag && !tag->closing) {
            out += OpenSpan(*tag);
            open.push_back(tag->name);
        } else if (tag && !open.empty() && open.back() == tag->name) {
            out += CloseSpan(tag->name);
            open.pop_back();
        } else {
            // Not one of ours, or closing what is not open: shown as typed.
            out += Escape(text.substr(lt, gt - lt + 1));
        }
        i = gt + 1;
    }
    while (!open.empty()) {
        out += CloseSpan(open.back());
        open.pop_back();
    }
    return out;
}

PangoText::Laid PangoText::Lay(std::string_view utf8, const TextStyle& style)
{
    Laid laid;
    pango_context_set_language(context, pango_language_from_string(style.language.c_str()));
    laid.layout = pango_layout_new(context);
    PangoLayout* layout = laid.layout;

    PangoFontDescription* font = pango_font_description_new();
    // The lists are literals, so their text ends where a C string does.
    pango_font_description_set_family(font, FamiliesFor(style.language).data());
    // The Japanese face has a single weight: only the round face's runs are bold (below).
    const bool japanese = StartsWith(style.language, "ja");
    pango_font_description_set_weight(font, japanese ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, double(style.size) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    const std::string markup = ToMarkup(utf8, style.rich);
    PangoAttrList* attrs = nullptr;
    char* plain = nullptr;
    if (!pango_parse_markup(markup.c_str(), int(markup.size()), 0, &attrs, &plain, nullptr, nullptr)) {
        Log::Error("Cannot lay out the text \"{}\"", utf8);
        attrs = pango_attr_list_new();
        plain = g_strndup(utf8.data(), utf8.size());
    }
    const std::string text = plain;
    g_free(plain);
    // Korean puts spaces between words, and a line may only break at them. A label that names no
    // language of its own is Korean when it is written in Hangul.
    if (StartsWith(style.language, "ko") || (style.language.empty() && HasHangul(text)))
        KeepWordsWhole(text, attrs);
    if (japanese)
        BoldRoundFaceRuns(text, attrs);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    static constexpr PangoAlignment kAlign[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, kAlign[int(style.align)]);
    if (style.lineSpacing != 1)
        pango_layout_set_line_spacing(layout, style.lineSpacing);
    if (style.maxWidth > 0) {
        pango_layout_set_width(layout, int(std::lround(style.maxWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const float right = ToPixels(logical.x + logical.width);
    laid.logicalSize = {style.maxWidth > 0 ? std::max(style.maxWidth, right) : ToPixels(logical.width),
                        ToPixels(logical.height)};
    if (style.maxWidth > 0) {
        // A line wider than the box can only come from a word that would not break.
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoRectangle line;
            pango_layout_iter_get_line_extents(it, nullptr, &line);
            if (ToPixels(line.width) > style.maxWidth + 0.5f)
                laid.overflowed = true;
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }
    return laid;
}

glm::vec2 PangoText::Measure(std::string_view utf8, const TextStyle& style)
{
    return Lay(utf8, style).logicalSize;
}

TextImage PangoText::Render(std::string_view utf8, const TextStyle& style)
{
    TextImage image;
    RenderInto(utf8, style, image);
    return image;
}

void PangoText::RenderInto(std::string_view utf8, const TextStyle& style, TextImage& image)
{
    const Laid laid = Lay(utf8, style);
    PangoLayout* layout = laid.layout;
    image.cuts.clear();
    image.lineBottoms.clear();
    image.logicalSize = laid.logicalSize;
    image.overflowed = laid.overflowed;

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    const int pad = int(std::ceil(style.outlineWidth * 0.5f)) + kInkMargin;
    const int width = std::max(1, ink.width + 2 * pad);
    const int height = std::max(1, ink.height + 2 * pad);
    image.origin = {float(pad - ink.x), float(pad - ink.y)};

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    pango_cairo_update_layout(cr, layout);
    cairo_translate(cr, image.origin.x, image.origin.y);
    if (style.outlineWidth > 0) {
        // The stroke goes under the fill, so only its outer half shows.
        pango_cairo_layout_path(cr, layout);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const Color& o = style.outlineColor;
        cairo_set_source_rgba(cr, o.r, o.g, o.b, o.a);
        cairo_stroke(cr);
    }
    const Color& c = style.color;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    CairoToStraightRgba(surface, image.bitmap);
    cairo_surface_destroy(surface);

    // One cut after each character, line breaks excluded, in the order the text is read.
    const char* text = pango_layout_get_text(layout);
    int attrCount = 0;
    const PangoLogAttr* logAttrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);
    const char* p = text;
    int charIndex = 0;
    while (*p != '\0') {
        const char* start = p;
        do {
            p = g_utf8_next_char(p);
            ++charIndex;
        } while (*p != '\0' && charIndex < attrCount && !logAttrs[charIndex].is_cursor_position);
        if (*start == '\n' || *start == '\r')
            continue;
        PangoRectangle pos;
        pango_layout_index_to_pos(layout, int(start - text), &pos);
        int line = 0, x = 0;
        pango_layout_index_to_line_x(layout, int(start - text), FALSE, &line, &x);
        const float xEnd = ToPixels(std::max(pos.x, pos.x + pos.width));
        image.cuts.push_back({image.origin.x + xEnd, line});
    }
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(it, nullptr, &line);
        image.lineBottoms.push_back(image.origin.y + ToPixels(line.y + line.height));
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
}

void PangoText::Warm()
{
    static constexpr std::pair<const char*, const char*> kSamples[] = {
        {"en", "Tovaline"}, {"ko", "고양이"}, {"ja", "ねこ"}, {"th", "แมว"}, {"zh-TW", "貓咪"}};
    TextStyle style;
    for (const auto& [language, sample] : kSamples) {
        style.language = language;
        Measure(sample, style);
    }
}

}  // namespace tov::desktop
