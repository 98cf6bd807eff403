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

    GuardedBuilder(JsonT& root, size_t maxDepth) : dom(root, false), maxDepth(maxDepth) {}

    bool null() { return dom.null(); }
    bool boolean(bool b) { return dom.boolean(b); }
    bool number_integer(Int n) { return dom.number_integer(n); }
    bool number_unsigned(Unsigned n) { return dom.number_unsigned(n); }
    bool number_float(Float n, const Text& s) { return dom.number_float(n, s); }
    bool string(Text& s) { return dom.string(s); }
    bool binary(Binary& b) { return dom.binary(b); }
    bool key(Text& k) { return dom.key(k); }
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

template <class JsonT>
void AppendExcerpt(const JsonT& value, std::string& out, size_t budget)
{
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
    if (out.size() > maxChars + 3)
        out = out.substr(0, maxChars) + "...";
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
    if (builder.TooDeep()) {
        read.error = fmt::format("nests deeper than {} levels", limits.maxDepth);
        return read;
    }
    if (!ok) {
        const size_t at = std::min(builder.ErrorByte(), text.size());
        const size_t from = at > kExcerptBefore ? at - kExcerptBefore : 0;
        read.error = fmt::format("is not valid JSON at byte {}, near \"{}\"", at,
                                 TextExcerpt(text.substr(from), kExcerptBefore * 2));
        return read;
    }
    read.value = std::move(root);
    return read;
}

template JsonRead<nlohmann::ordered_json> ReadJson(std::string_view, const JsonLimits&);
template JsonRead<nlohmann::json> ReadJson(std::string_view, const JsonLimits&);

std::string JsonExcerpt(const nlohmann::ordered_json& value, size_t maxChars) { return Excerpt(value, maxChars); }
std::string JsonExcerpt(const nlohmann::json& value, size_t maxChars) { return Excerpt(value, maxChars); }

std::string TextExcerpt(std::string_view text, size_t maxChars)
{
    std::string out;
    const size_t n = std::min(text.size(), maxChars);
    out.reserve(n + 3);
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += (c < 0x20 || c == 0x7f) ? ' ' : char(c);
    }
    // Never end inside a character that takes several bytes.
    size_t lead = out.size();
    while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead > 0 && static_cast<unsigned char>(out[lead - 1]) >= 0xC0) {
        const auto c = static_cast<unsigned char>(out[lead - 1]);
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (out.size() - (lead - 1) < length)
            out.resize(lead - 1);
    }
    if (text.size() > maxChars)
        out += "...";
    return out;
}

}  // namespace tov
