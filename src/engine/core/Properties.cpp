/*
 * Turns the text of an XML element's attributes into typed values. The Read overloads fetch the
 * text through Raw, which also notes the name as asked for, and report malformed text through
 * Fail. A missing attribute is no error: Read returns false, logs nothing and leaves the caller's
 * value alone. ReportUnread belongs after the last Read, because it reports whatever Raw has not
 * noted by then.
 */
#include "engine/core/Properties.h"
#include <charconv>
#include <cstdlib>
#include <pugixml.hpp>
#include "engine/core/Log.h"

namespace tov {
namespace {

// Reads exactly `count` numbers parted by spaces or commas, and allows only spaces after the last.
// With a count of 2, "3, 4" gives 3 and 4, while "3" and "3 4 5" both fail, so callers can try one
// count after another.
bool ParseFloats(std::string_view text, float* out, int count)
{
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < count; ++i) {
        while (p < end && (*p == ' ' || *p == ','))
            ++p;
        auto [next, ec] = std::from_chars(p, end, out[i]);
        if (ec != std::errc())
            return false;
        p = next;
    }
    while (p < end && *p == ' ')
        ++p;
    return p == end;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseColor(std::string_view text, Color& out)
{
    float alpha = -1;
    if (auto at = text.find('@'); at != std::string_view::npos) {
        if (!ParseFloats(text.substr(at + 1), &alpha, 1))
            return false;
        text = text.substr(0, at);
    }
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return false;
    // With six digits the loop ends after three pairs, so the alpha stays 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        c[i] = float(hi * 16 + lo) / 255.f;
    }
    out = {c[0], c[1], c[2], alpha >= 0 ? alpha : c[3]};
    return true;
}

// Keeps the node's address, not a copy, so the xml_node passed in must outlive this object.
Properties::Properties(const pugi::xml_node& n, std::string file) : node(&n), fileName(std::move(file)) {}
Properties::~Properties() = default;

const char* Properties::Raw(std::string_view name) const
{
    const std::string key(name);
    pugi::xml_attribute a = node->attribute(key.c_str());
    if (!a)
        return nullptr;
    // Noted before any parsing, so a malformed attribute is reported by Fail and not again as
    // unknown.
    read.insert(key);
    return a.value();
}

// Does not note the name: an attribute only tested here still turns up in ReportUnread.
bool Properties::Has(std::string_view name) const { return bool(node->attribute(std::string(name).c_str())); }

bool Properties::Read(std::string_view name, std::string& out) const
{
    const char* v = Raw(name);
    if (v)
        out = v;
    return v != nullptr;
}

bool Properties::Read(std::string_view name, float& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    if (!ParseFloats(v, &out, 1)) {
        Fail(name, "is not a number");
        return false;
    }
    return true;
}

bool Properties::Read(std::string_view name, int& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    std::string_view s(v);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12.5"
    // stops after 12 and is refused.
    if (ec != std::errc() || p != s.data() + s.size()) {
        Fail(name, "is not a whole number");
        return false;
    }
    return true;
}

bool Properties::Read(std::string_view name, bool& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    std::string_view s(v);
    if (s == "true" || s == "1")
        out = true;
    else if (s == "false" || s == "0")
        out = false;
    else {
        Fail(name, "is not true or false");
        return false;
    }
    return true;
}

bool Properties::Read(std::string_view name, glm::vec2& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    float f[2];
    if (ParseFloats(v, f, 2)) {
        out = {f[0], f[1]};
        return true;
    }
    // One number serves both axes: "2" gives (2, 2).
    if (ParseFloats(v, f, 1)) {
        out = {f[0], f[0]};
        return true;
    }
    Fail(name, "is not two numbers");
    return false;
}

bool Properties::Read(std::string_view name, glm::vec3& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    float f[3];
    if (!ParseFloats(v, f, 3)) {
        Fail(name, "is not three numbers");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool Properties::Read(std::string_view name, glm::vec4& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    float f[4];
    if (ParseFloats(v, f, 4)) {
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    // One number fills all four, as with vec2; vec3 has no such short form.
    if (ParseFloats(v, f, 1)) {
        out = {f[0], f[0], f[0], f[0]};
        return true;
    }
    Fail(name, "is not four numbers");
    return false;
}

bool Properties::Read(std::string_view name, Color& out) const
{
    const char* v = Raw(name);
    if (!v)
        return false;
    if (!ParseColor(v, out)) {
        Fail(name, "is not a colour (#RRGGBB, #RRGGBBAA or #RRGGBB@alpha)");
        return false;
    }
    return true;
}

void Properties::ReportUnread(std::string_view component) const
{
    for (pugi::xml_attribute a : node->attributes())
        if (!read.contains(std::string_view(a.name())))
            Log::Error("{}: {} has no attribute \"{}\"", fileName, component, a.name());
}

void Properties::Fail(std::string_view name, std::string_view why) const
{
    Log::Error("{}: attribute \"{}\" {}", fileName, name, why);
}

}  // namespace tov
