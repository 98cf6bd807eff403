/*
 * Reads JSON text under limits on size and nesting, and makes short quotations for error messages.
 * ReadJson checks the size, then lets the library's parser feed GuardedBuilder, which forwards
 * each event to the library's document builder unless the nesting limit is passed. Failures come
 * back as text in the result, not as exceptions. The excerpt functions share CharacterLength, so
 * that cuts respect UTF-8 characters.
 */
#include "engine/core/JsonReader.h"
#include <algorithm>
#include <fmt/format.h>

namespace tov {
namespace {

// Builds the document exactly as the library's own parser does, but refuses a list or record that
// would nest deeper than allowed, before anything of it is built.
template <class JsonT>
class GuardedBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<JsonT>;
    using Int = typename JsonT::number_integer_t;
    using Unsigned = typename JsonT::number_unsigned_t;
    using Float = typename JsonT::number_float_t;
    using Text = typename JsonT::string_t;
    using Binary = typename JsonT::binary_t;

    // The false turns off exceptions in the library's builder; errors travel as false return
    // values instead.
    GuardedBuilder(JsonT& root, size_t maxDepth) : dom(root, false), maxDepth(maxDepth) {}

    bool null() { return dom.null(); }
    bool boolean(bool b) { return dom.boolean(b); }
    bool number_integer(Int n) { return dom.number_integer(n); }
    bool number_unsigned(Unsigned n) { return dom.number_unsigned(n); }
    bool number_float(Float n, const Text& s) { return dom.number_float(n, s); }
    bool string(Text& s) { return dom.string(s); }
    bool binary(Binary& b) { return dom.binary(b); }
    bool key(Text& k) { return dom.key(k); }
    // Enter comes first, so a refused container never reaches the builder, and the false result
    // stops the parse.
    bool start_object(size_t n) { return Enter() && dom.start_object(n); }
    bool end_object() { --depth; return dom.end_object(); }
    bool start_array(size_t n) { return Enter() && dom.start_array(n); }
    bool end_array() { --depth; return dom.end_array(); }

    template <class Exception>
    bool parse_error(size_t position, const std::string& /*token*/, const Exception& /*ex*/)
    {
        errorByte = position;
        return false;
    }

    bool TooDeep() const { return tooDeep; }
    size_t ErrorByte() const { return errorByte; }

private:
    bool Enter()
    {
        // Depth counts the containers open at the moment, not their total. With a limit of 64, the
        // 64th nested list is accepted and the 65th refused.
        if (++depth > maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    }

    Dom dom;
    size_t maxDepth;
    size_t depth = 0;
    bool tooDeep = false;
    size_t errorByte = 0;
};

constexpr size_t kExcerptBefore = 16;

// The length of the character that starts at `at`, or 0 when the bytes there are no whole, well
// formed UTF-8 character (a stray continuation byte, an over-long form, a surrogate, a cut).
size_t CharacterLength(std::string_view text, size_t at)
{
    // Plain char may be signed, which would make the comparisons with values from 0x80 up fail.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // The narrowed ranges reject what the lead byte alone cannot: after 0xE0 and 0xF0 over-long
    // forms, after 0xED surrogates, after 0xF4 values above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    // The size test must stand before the reads of the second byte, which could otherwise lie past
    // the end.
    if (length == 0 || at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The longest start of an excerpt, up to `maxBytes`, that ends between two characters.
std::string_view WholeCharacters(std::string_view text, size_t maxBytes)
{
    size_t end = 0;
    while (end < text.size()) {
        // A malformed byte counts as one, so the loop always advances.
        const size_t length = std::max<size_t>(CharacterLength(text, end), 1);
        if (end + length > maxBytes)
            break;
        end += length;
    }
    return text.substr(0, end);
}

template <class JsonT>
void AppendExcerpt(const JsonT& value, std::string& out, size_t budget)
{
    // The budget is compared with what is already written, so one piece may overshoot it; Excerpt
    // trims the result afterwards.
    if (out.size() >= budget)
        return;
    if (value.is_object() || value.is_array()) {
        const bool record = value.is_object();
        out += record ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (out.size() >= budget) {
                out += "...";
                break;
            }
            if (!first)
                out += ',';
            first = false;
            // Only records have keys; the library throws if key() is called on a list's iterator.
            // {"a":1,"b":[2,3]} comes out as {a:1,b:[...]}.
            if (record)
                out += TextExcerpt(it.key(), budget) + ":";
            // Only one level is shown inside a list or record.
            if (it->is_structured())
                out += it->is_object() ? "{...}" : "[...]";
            else
                AppendExcerpt(*it, out, budget);
        }
        out += record ? '}' : ']';
        return;
    }
    if (value.is_string()) {
        out += '"' + TextExcerpt(value.template get_ref<const typename JsonT::string_t&>(), budget) + '"';
        return;
    }
    out += value.dump(-1, ' ', false, JsonT::error_handler_t::replace);
}

template <class JsonT>
std::string Excerpt(const JsonT& value, size_t maxChars)
{
    std::string out;
    AppendExcerpt(value, out, maxChars);
    // The slack of 3 is the length of the dots. With maxChars 48, a text of 51 bytes stays whole,
    // while one of 52 is cut to at most 48 plus "...", so the result never exceeds 51.
    if (out.size() > maxChars + 3)
        out = std::string(WholeCharacters(out, maxChars)) + "...";
    return out;
}

}  // namespace

template <class JsonT>
JsonRead<JsonT> ReadJson(std::string_view text, const JsonLimits& limits)
{
    JsonRead<JsonT> read;
    if (text.size() > limits.maxBytes) {
        read.error = fmt::format("is {} bytes long, more than the {} allowed", text.size(), limits.maxBytes);
        return read;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        read.error = "is empty";
        return read;
    }
    JsonT root;
    GuardedBuilder<JsonT> builder(root, limits.maxDepth);
    const bool ok = JsonT::sax_parse(text.data(), text.data() + text.size(), &builder);
    // Must be asked before ok: a refusal for depth also makes the parse return false, but without
    // a parse_error call, so it would be reported as invalid JSON at byte 0.
    if (builder.TooDeep()) {
        read.error = fmt::format("nests deeper than {} levels", limits.maxDepth);
        return read;
    }
    if (!ok) {
        // An error at byte 100 is quoted from byte 84, for up to 32 bytes; one at byte 10 is
        // quoted from the start. The quotation may begin inside a character, whose leftover bytes
        // TextExcerpt shows as "?".
        const size_t at = std::min(builder.ErrorByte(), text.size());
        const size_t from = at > kExcerptBefore ? at - kExcerptBefore : 0;
        read.error = fmt::format("is not valid JSON at byte {}, near \"{}\"", at,
                                 TextExcerpt(text.substr(from), kExcerptBefore * 2));
        return read;
    }
    // The value is set only here, so a result tests true only after a complete parse.
    read.value = std::move(root);
    return read;
}

// The template's body is visible only in this file, so reading into another JSON type needs an
// instantiation here and its extern declaration in the header.
template JsonRead<nlohmann::ordered_json> ReadJson(std::string_view, const JsonLimits&);
template JsonRead<nlohmann::json> ReadJson(std::string_view, const JsonLimits&);

std::string JsonExcerpt(const nlohmann::ordered_json& value, size_t maxChars) { return Excerpt(value, maxChars); }
std::string JsonExcerpt(const nlohmann::json& value, size_t maxChars) { return Excerpt(value, maxChars); }

std::string TextExcerpt(std::string_view text, size_t maxChars)
{
    // An excerpt goes into error lines, which are passed on as JSON text: bytes that make no
    // character show as "?", control characters as spaces, and a cut never halves a character.
    std::string out;
    const size_t n = std::min(text.size(), maxChars);
    out.reserve(n + 3);
    for (size_t i = 0; i < n;) {
        // Looks at the full text, not just the first n bytes, so a character that straddles the
        // limit is recognised and dropped whole. With maxChars 4, "abc" followed by a two-byte
        // character gives "abc...".
        const size_t length = CharacterLength(text, i);
        if (length == 0) {
            out += '?';
            ++i;
            continue;
        }
        if (i + length > n)
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (length == 1)
            out += (c < 0x20 || c == 0x7f) ? ' ' : char(c);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    if (text.size() > maxChars)
        out += "...";
    return out;
}

}  // namespace tov
