/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é"
 * gives "%C3%A9".
 */
#include "foundation/util/UrlText.h"
#include <fmt/format.h>

namespace tov {
namespace {
bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}
}  // namespace

std::string EscapeUrlComponent(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes from 0x80 up format as two hex digits, not as negative numbers.
    for (const unsigned char c : text) {
        if (Unreserved(c))
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace tov
