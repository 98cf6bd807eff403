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

}  // namespace
}  // namespace tov
