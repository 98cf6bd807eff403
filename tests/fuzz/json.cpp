// The guarded JSON reader that every outside text goes through. It must build exactly the document
// the library's own parser builds, refuse a text only for being broken, too long or too deep (and
// say which), and quote the text and its values only in short excerpts of whole characters.
#include <algorithm>
#include "FuzzSupport.h"
#include "engine/core/JsonReader.h"

using namespace tov;

namespace {

// How deep the text's lists and records nest, read without building anything (strings skipped).
size_t NestingOf(std::string_view text)
{
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

template <class JsonT>
void ReadsAsTheLibraryDoes(std::string_view text, const JsonLimits& limits)
{
    const JsonRead<JsonT> read = ReadJson<JsonT>(text, limits);
    fuzz::Expect(read.value.has_value() != !read.error.empty(), "a read gave both or neither of value and error");
    fuzz::Expect(fuzz::IsUtf8(read.error), "a read's error is not UTF-8 text");
    fuzz::Expect(read.error.size() < 200, "a read's error quotes too much");
    const bool sound = JsonT::accept(text);
    if (read) {
        fuzz::Expect(sound, "a text the library refuses was read");
        fuzz::Expect(*read.value == JsonT::parse(text), "a text was read into another document");
        const std::string excerpt = JsonExcerpt(*read.value);
        fuzz::Expect(fuzz::IsUtf8(excerpt), "an excerpt of a value is not UTF-8 text");
        fuzz::Expect(excerpt.size() <= 48 + 3, "an excerpt of a value is too long");
    } else if (sound && text.size() <= limits.maxBytes) {
        // A sound text within the size is refused only for its depth.
        fuzz::Expect(NestingOf(text) > limits.maxDepth, "a sound text was refused");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    ReadsAsTheLibraryDoes<nlohmann::ordered_json>(text, {});
    ReadsAsTheLibraryDoes<nlohmann::json>(text, {256, 4});
    const std::string excerpt = TextExcerpt(text);
    fuzz::Expect(excerpt.size() <= 48 + 3, "an excerpt of a text is too long");
    return 0;
}
