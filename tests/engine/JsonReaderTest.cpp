#include <gtest/gtest.h>
#include <string>
#include "engine/core/JsonReader.h"

namespace tov {
namespace {

TEST(JsonReaderTest, ReadsWhatTheLibraryReadsAndKeepsTheOrder)
{
    const auto read = ReadJson(R"({"b": [1, 2.5, "x", null, true], "a": {"c": -3}})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->dump(), R"({"b":[1,2.5,"x",null,true],"a":{"c":-3}})");
}

TEST(JsonReaderTest, RefusesTooDeepTooLongEmptyAndBrokenTexts)
{
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    struct Case {
        std::string text;
        JsonLimits limits;
        std::string error;
    };
    const Case cases[] = {
        {deep, {1u << 20, 64}, "nests deeper than 64 levels"},
        {"[[[1]]]", {100, 2}, "nests deeper than 2 levels"},
        {std::string(101, ' ') + "1", {100, 64}, "is 102 bytes long, more than the 100 allowed"},
        {"", {}, "is empty"},
        {" \n\t", {}, "is empty"},
        {R"({"a": )", {}, "is not valid JSON at byte 6"},
        {R"({"a": 1} x)", {}, "is not valid JSON at byte 10"},
    };
    for (const Case& c : cases) {
        const auto read = ReadJson(c.text, c.limits);
        EXPECT_FALSE(read) << c.text.substr(0, 20);
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error);
        EXPECT_LT(read.error.size(), 120u);
    }
    EXPECT_TRUE(ReadJson("[[1]]", {100, 2}));
}

TEST(JsonReaderTest, ErrorsQuoteOnlyAShortExcerpt)
{
    const std::string hugeString = "\"" + std::string(100000, 'z');
    const auto read = ReadJson(hugeString);
    ASSERT_FALSE(read);
    EXPECT_LT(read.error.size(), 120u);

    nlohmann::ordered_json wide = nlohmann::ordered_json::array();
    for (int i = 0; i < 10000; ++i)
        wide.push_back({{"k", std::string(50, 'v')}, {"n", {1, 2, 3}}});
    EXPECT_LT(JsonExcerpt(wide).size(), 60u);
    EXPECT_EQ(JsonExcerpt(nlohmann::ordered_json{{"a", 1}, {"b", {1}}}), R"({a:1,b:[...]})");
    EXPECT_EQ(TextExcerpt("ab\ncd", 10), "ab cd");
    // A cut never leaves half of a character that takes several bytes.
    EXPECT_EQ(TextExcerpt("a\xed\x95\x9c\xea\xb8\x80", 3), "a...");
    EXPECT_EQ(TextExcerpt("a\xed\x95\x9c\xea\xb8\x80", 4), "a\xed\x95\x9c...");
}

TEST(JsonReaderTest, ExcerptsAreTextThatAJsonAnswerCanCarry)
{
    // Error lines travel on as JSON (the driver's `state`), whose writer throws on a byte that is
    // no character: an excerpt shows such bytes as "?", and cuts a long value between characters.
    struct Case {
        std::string text, excerpt;
    };
    const Case cases[] = {
        {"01\x9b\xc5", "01??"},                       // a stray continuation byte, a cut lead byte
        {"a\xc0\xafz", "a??z"},                       // an over-long "/"
        {"\xed\xa0\x80x", "???x"},                   // a surrogate half
        {"\xf4\x90\x80\x80", "????"},               // beyond U+10FFFF
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80"},  // sound text is kept
    };
    for (const Case& c : cases) {
        const std::string excerpt = TextExcerpt(c.text);
        EXPECT_EQ(excerpt, c.excerpt);
        EXPECT_NO_THROW((void)nlohmann::json(excerpt).dump()) << c.excerpt;
    }
    const auto read = ReadJson("{\"a\": [1, {\"\xff\xff\xff\x1full}]}");
    ASSERT_FALSE(read);
    EXPECT_NO_THROW((void)nlohmann::json(read.error).dump()) << read.error;

    const nlohmann::ordered_json korean = {std::string(40, 'x') + "\xed\x95\x9c\xea\xb8\x80\xed\x95\x9c"};
    EXPECT_NO_THROW((void)nlohmann::json(JsonExcerpt(korean, 44)).dump()) << JsonExcerpt(korean, 44);
}

}  // namespace
}  // namespace tov
