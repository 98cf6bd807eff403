#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>

namespace tov {

/// How much of a JSON text the game is willing to read: the text's bytes and how deep its lists
/// and objects may nest. Both are checked before a document is built, so that a hostile or broken
/// file costs an error line and never the stack.
struct JsonLimits {
    size_t maxBytes = 8u << 20;
    size_t maxDepth = 64;
};

/// What one guarded read gave: the document, or an error that quotes at most a short excerpt of
/// the input.
template <class JsonT>
struct JsonRead {
    std::optional<JsonT> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

/// The one reader of every JSON text the game takes in: saves, version records, tables, the content
/// server's answers and package, the remote configuration and the stage files. The text is parsed in
/// a single pass that refuses it as soon as it nests too deep; a text over the size limit is refused
/// unread.
template <class JsonT = nlohmann::ordered_json>
JsonRead<JsonT> ReadJson(std::string_view text, const JsonLimits& limits = {});

/// A short, one-line quotation of a value for an error line: texts cut, lists and records shown
/// only by their first members, never the whole value.
std::string JsonExcerpt(const nlohmann::ordered_json& value, size_t maxChars = 48);
std::string JsonExcerpt(const nlohmann::json& value, size_t maxChars = 48);

/// A short, one-line quotation of raw text (control characters shown as spaces).
std::string TextExcerpt(std::string_view text, size_t maxChars = 48);

extern template JsonRead<nlohmann::ordered_json> ReadJson(std::string_view, const JsonLimits&);
extern template JsonRead<nlohmann::json> ReadJson(std::string_view, const JsonLimits&);

}  // namespace tov
