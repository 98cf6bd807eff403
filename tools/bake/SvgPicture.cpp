/*
 * Reads an SVG in two separate passes. Read parses only the root element with pugixml and turns
 * its attributes into the box, pivot, slice borders and detail, giving up at the first one that is
 * malformed. Rasterise later opens the same path again through librsvg and draws it with Cairo
 * straight into the caller's pixel vector, so the file must still be there by then.
 */
#include "bake/SvgPicture.h"
#include <librsvg/rsvg.h>
#include <cairo.h>
#include <cstring>
#include <sstream>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace tov::bake {
namespace {
// A picture is baked with at most this many pixels a user unit.
constexpr float kMostDetail = 4;
/// Numbers separated by spaces or commas; units after a number ("px") are ignored.
std::vector<float> Numbers(const char* text)
{
    std::string s = text;
    for (char& c : s)
        if (c == ',')
            c = ' ';
    std::vector<float> out;
    std::istringstream in(s);
    std::string word;
    while (in >> word) {
        try {
            // stof stops at the first character that is no part of the number, so "12px" gives 12.
            // A word that starts with no number empties the whole list, which then fails the
            // callers' count checks.
            out.push_back(std::stof(word));
        } catch (const std::exception&) {
            return {};
        }
    }
    return out;
}
}  // namespace

std::optional<SvgPicture> SvgPicture::Read(const std::filesystem::path& file, std::string& error)
{
    pugi::xml_document doc;
    if (const auto parsed = doc.load_file(file.c_str()); !parsed) {
        error = parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node svg = doc.child("svg");
    if (!svg) {
        error = "no <svg> root";
        return std::nullopt;
    }
    SvgPicture picture;
    picture.path = file;
    glm::vec2 origin{0, 0};
    // The viewBox wins over width and height; only it can move the origin away from 0,0.
    if (const auto vb = Numbers(svg.attribute("viewBox").as_string()); vb.size() == 4) {
        origin = {vb[0], vb[1]};
        picture.box = {vb[2], vb[3]};
    } else {
        const auto w = Numbers(svg.attribute("width").as_string());
        const auto h = Numbers(svg.attribute("height").as_string());
        if (w.size() == 1 && h.size() == 1)
            picture.box = {w[0], h[0]};
    }
    if (picture.box.x <= 0 || picture.box.y <= 0) {
        error = "no viewBox or size";
        return std::nullopt;
    }
    // With viewBox "10 20 100 50", a pivot of "35 30" becomes (25/100, 1 - 10/50) = (0.25, 0.8).
    if (const auto attr = svg.attribute("data-pivot")) {
        const auto p = Numbers(attr.as_string());
        if (p.size() != 2) {
            error = "data-pivot must be two numbers";
            return std::nullopt;
        }
        // User units run down from the box's top; the pivot is a fraction up from its bottom.
        picture.pivotFraction = {(p[0] - origin.x) / picture.box.x, 1 - (p[1] - origin.y) / picture.box.y};
    }
    if (const auto attr = svg.attribute("data-slice")) {
        const auto s = Numbers(attr.as_string());
        if (s.size() != 4 || s[0] < 0 || s[1] < 0 || s[2] < 0 || s[3] < 0 || s[0] + s[2] > picture.box.x
            || s[1] + s[3] > picture.box.y) {
            error = "data-slice must be four borders that fit the box";
            return std::nullopt;
        }
        // The attribute runs left, top, right, bottom, while `slice` keeps left, bottom, right,
        // top: "4 6 5 2" is stored as 4, 2, 5, 6.
        picture.slice = {s[0], s[3], s[2], s[1]};
    }
    if (const auto attr = svg.attribute("data-detail")) {
        const auto d = Numbers(attr.as_string());
        // Written as a negated range so that NaN, which stof accepts, is refused too.
        if (d.size() != 1 || !(d[0] >= 1 && d[0] <= kMostDetail)) {
            error = fmt::format("data-detail must be a number from 1 to {}", kMostDetail);
            return std::nullopt;
        }
        picture.pixelsPerUnit = d[0];
    }
    return picture;
}

bool SvgPicture::Rasterise(int width, int height, std::vector<uint32_t>& argb, std::string& error) const
{
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (handle == nullptr) {
        error = gerror ? gerror->message : "cannot read";
        g_clear_error(&gerror);
        return false;
    }
    argb.assign(size_t(width) * size_t(height), 0);
    // Cairo draws into `argb` without owning it, so the vector must not be resized while the
    // surface lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height,
        width * int(sizeof(uint32_t)));
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) {
        error = gerror ? gerror->message : "cannot draw";
        g_clear_error(&gerror);
    }
    cairo_destroy(cr);
    // Flushing completes any pending drawing into `argb` before the caller reads it.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}

}  // namespace tov::bake
