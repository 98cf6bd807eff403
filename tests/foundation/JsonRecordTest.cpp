/*
 * Pins how JsonRecord reads JSON text into described structs and writes them out again, from
 * missing members and values out of range to malformed text and floats that are not finite. Sheet
 * and its nested Cell give the members non-zero or non-empty defaults where they can, so that a
 * default that was kept can be told from a value that was read. The fixture tests go through
 * FromText or ToText and then look at the record, the text, or Log::Errors(), a list that outlives
 * a single test and so is cleared in SetUp and again per case in the loops. The last test stands
 * outside the fixture and checks the decimal text form of BigInt directly.
 */
#include <gtest/gtest.h>
#include <limits>
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/JsonRecord.h"
#include "foundation/save/SaveData.h"

namespace tov {
namespace {

// Used both as a single member and as a list element, so that nested defaults are exercised in
// both positions.
struct Cell {
    int16_t small = 7;
    std::string label = "cell";
};
// The macro makes the members visible to generic code. A member left out of the list would be
// neither read nor written, and the expected texts below follow this order.
BOOST_DESCRIBE_STRUCT(Cell, (), (small, label))

struct Sheet {
    int8_t tiny = 1;
    uint16_t wide = 2;
    int32_t count = 3;
    int64_t big = 4;
    uint64_t huge = 5;
    float ratio = 0.5f;
    double exact = 0.25;
    bool on = true;
    std::string name = "sheet";
    // Travels as a quoted decimal string, since its size has no limit. A bare JSON number is
    // refused, as the case {"money": 12} shows.
    BigInt money = 42;
    std::vector<std::vector<int32_t>> grid;
    std::vector<Cell> cells;
    // The elements of a vector<bool> are proxies and not bool references, so generic element code
    // has to cope with this type separately.
    std::vector<bool> marks;
    Cell single;
};
BOOST_DESCRIBE_STRUCT(Sheet, (),
                      (tiny, wide, count, big, huge, ratio, exact, on, name, money, grid, cells, marks,
                       single))

class JsonRecordTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The tests provoke errors on purpose, so the log is silenced here and switched back on in
        // TearDown.
        Log::SetQuiet(true);
        Log::ClearErrors();
    }
    void TearDown() override { Log::SetQuiet(false); }
};

TEST_F(JsonRecordTest, MembersMissingFromTheTextKeepTheirDefaults)
{
    // Covers three cases at once: a member that is present, a nested object that is only partly
    // given, and a key that Sheet does not have. The unknown key must not log an error.
    const char* text = R"({"count": 30, "single": {"label": "x"}, "extra": 1})";
    const auto sheet = JsonRecord::FromText<Sheet>(text, "t");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->count, 30);
    EXPECT_EQ(sheet->tiny, 1);
    EXPECT_EQ(sheet->name, "sheet");
    EXPECT_EQ(sheet->money, 42);
    EXPECT_EQ(sheet->single.label, "x");
    EXPECT_EQ(sheet->single.small, 7);
    EXPECT_TRUE(Log::Errors().empty());

    // A save from which a whole section is missing reads that section at its defaults.
    const auto save = JsonRecord::FromText<SaveData>(R"({"gameSaveData": {"Area": 3}})", "save");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->gameSaveData.Area, 3);
    EXPECT_EQ(save->gameSaveData.myMoney, "-1");
    // The text has no userSaveData at all, so these defaults come from two levels below the
    // missing key.
    EXPECT_TRUE(save->userSaveData.musicData.BGM);
    EXPECT_TRUE(save->userSaveData.musicData.SFX);
    EXPECT_EQ(save->userSaveData.Language, -1);
}

TEST_F(JsonRecordTest, WritesInDeclarationOrderAndReadsItsOwnTextBack)
{
    Sheet sheet;
    // As a double, 0.1f is about 0.10000000149. The expected text says 0.1, so the writer has to
    // use the shortest form that still reads back to the same float.
    sheet.ratio = 0.1f;
    sheet.money = *ParseBigInt("-123456789012345678901234567890");
    // The empty row in the middle must survive as [] and not be dropped, or the later rows would
    // move up.
    sheet.grid = {{1, 2}, {}, {3}};
    sheet.cells = {Cell{-3, "a"}, Cell{}};
    sheet.marks = {true, false, true};
    const std::string text = JsonRecord::ToText(sheet, false);
    EXPECT_EQ(text, R"({"tiny":1,"wide":2,"count":3,"big":4,"huge":5,"ratio":0.1,"exact":0.25,"on":true,)"
                    R"("name":"sheet","money":"-123456789012345678901234567890","grid":[[1,2],[],[3]],)"
                    R"("cells":[{"small":-3,"label":"a"},{"small":7,"label":"cell"}],)"
                    R"("marks":[true,false,true],)"
                    R"("single":{"small":7,"label":"cell"}})");
    const auto back = JsonRecord::FromText<Sheet>(text, "t");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ratio, 0.1f);
    EXPECT_EQ(back->money, sheet.money);
    EXPECT_EQ(back->grid, sheet.grid);
    EXPECT_EQ(back->cells[0].small, -3);
    EXPECT_EQ(back->marks, sheet.marks);
    // Comparing the whole text also covers the members that have no expectation of their own
    // above.
    EXPECT_EQ(JsonRecord::ToText(*back, false), text);

    // A text that is not UTF-8 is written with a replacement character instead of failing the save.
    Cell broken;
    // The byte FF cannot occur in UTF-8. It comes out as U+FFFD, whose bytes are EF BF BD, and the
    // valid "a" before it stays.
    broken.label = "a\xff";
    EXPECT_EQ(JsonRecord::ToText(broken, false), "{\"small\":7,\"label\":\"a\xef\xbf\xbd\"}");

    // The pretty form reads back to the same record.
    const auto pretty = JsonRecord::FromText<Sheet>(JsonRecord::ToText(sheet, true), "t");
    ASSERT_TRUE(pretty);
    EXPECT_EQ(JsonRecord::ToText(*pretty, false), text);
}

TEST_F(JsonRecordTest, ValuesThatDoNotFitKeepTheDefaultAndNameTheirPlace)
{
    struct Case {
        const char* text;
        // The path starts with the name given to FromText, here "t", then adds member names and
        // zero-based indexes: the 5 in the second place of cells is t.cells[1].
        const char* where;
    };
    // Several values lie one step past a limit: 128 for int8_t, -1 for unsigned, 2147483648 for
    // int32_t. 1e39 fits a double but not a float, and types are not converted, so "3" is no
    // integer and 1 is no bool.
    const Case cases[] = {
        {R"({"tiny": 128})", "t.tiny"},
        {R"({"wide": -1})", "t.wide"},
        {R"({"count": 2147483648})", "t.count"},
        {R"({"big": 99999999999999999999})", "t.big"},  // beyond 64 bits the parser makes it a float
        {R"({"huge": -5})", "t.huge"},
        {R"({"count": 3.5})", "t.count"},
        {R"({"count": "3"})", "t.count"},
        {R"({"on": 1})", "t.on"},
        {R"({"ratio": 1e39})", "t.ratio"},
        {R"({"money": 12})", "t.money"},
        {R"({"money": "12.5"})", "t.money"},
        {R"({"cells": [{"small": 1}, 5]})", "t.cells[1]"},
        {R"({"grid": [[1], [2, "x"]]})", "t.grid[1][1]"},
        {R"({"single": [1]})", "t.single"},
    };
    const Sheet defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log::ClearErrors();
        const auto sheet = JsonRecord::FromText<Sheet>(c.text, "t");
        ASSERT_TRUE(sheet);
        // Comparing with an untouched Sheet shows that one bad element discards the whole list:
        // cells stays empty although its first element was good.
        EXPECT_EQ(JsonRecord::ToText(*sheet, false), JsonRecord::ToText(defaults, false));
        // Exactly one line, so the containers around a bad value do not report it a second time.
        ASSERT_EQ(Log::Errors().size(), 1u);
        EXPECT_NE(Log::Errors()[0].find(c.where), std::string::npos) << Log::Errors()[0];
        // A whole read, as of a save, refuses the text instead.
        EXPECT_FALSE(JsonRecord::FromText<Sheet>(c.text, "t", JsonRecord::Whole()));
    }
    // A root that is not an object, or text that does not parse, gives no record even without
    // Whole().
    EXPECT_FALSE(JsonRecord::FromText<Sheet>("[1, 2]", "t"));
    EXPECT_FALSE(JsonRecord::FromText<Sheet>("{", "t"));
}

// Hostile texts through the one reader, as records and as tables: refused with one short error
// line, never by the stack, and a wrong value is quoted by an excerpt only.
TEST_F(JsonRecordTest, HostileTextsAreRefusedWithAShortErrorLine)
{
    // Deep enough that a reader spending one stack frame per level would be likely to overflow the
    // stack.
    const size_t deep = 400000;
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"nested deep", R"({"grid": )" + std::string(deep, '[') + std::string(deep, ']') + "}"},
        {"nested without end", std::string(deep, '[')},
        {"larger than the limit", R"({"name": ")" + std::string(9 << 20, 'n') + "\"}"},
        {"a huge wrong value", R"({"count": [")" + std::string(100000, 'v') + R"(", {"a": [1, 2, 3]}]})"},
        {"a huge wrong text", R"({"on": ")" + std::string(100000, 'v') + "\"}"},
        {"cut short", R"({"cells": [{"small": 1}, {"lab)"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::ClearErrors();
        EXPECT_FALSE(JsonRecord::FromText<Sheet>(c.text, "t", JsonRecord::Whole()));
        ASSERT_FALSE(Log::Errors().empty());
        for (const std::string& line : Log::Errors())
            EXPECT_LT(line.size(), 200u) << line.substr(0, 200);

        Log::ClearErrors();
        // Wrapping changes what some cases mean: the empty text becomes "[]", a valid table with
        // no rows. Hence no error is demanded here, just short lines and at most the one row.
        const std::string table = "[" + c.text + "]";
        const auto rows = DataTableManager::JsonToList<Sheet>(table, "Sheet");
        for (const std::string& line : Log::Errors())
            EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
        EXPECT_LE(rows.size(), 1u);
    }
}

// A float that went infinite or NaN is written as null; reading it back keeps the default and does
// not make the game's own text unreadable.
TEST_F(JsonRecordTest, AFloatThatIsNotFiniteReadsBackAsItsDefault)
{
    using Limits = std::numeric_limits<double>;
    for (const double odd : {Limits::infinity(), Limits::quiet_NaN()}) {
        Sheet sheet;
        sheet.ratio = float(odd);
        sheet.exact = odd;
        // An ordinary value beside the odd ones, to show that the rest of the record is still
        // read.
        sheet.count = 9;
        const std::string text = JsonRecord::ToText(sheet, false);
        // Whole() refuses a text with a wrong value in it, so null for a float must not count as
        // one.
        const auto back = JsonRecord::FromText<Sheet>(text, "t", JsonRecord::Whole());
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->ratio, Sheet{}.ratio);
        EXPECT_EQ(back->exact, Sheet{}.exact);
        EXPECT_EQ(back->count, 9);
    }
}

TEST_F(JsonRecordTest, IntegersOfEveryWidthReachTheirLimits)
{
    // Each value is the exact end of its type's range. The one for huge lies above INT64_MAX, so
    // it must not pass through a signed type on the way.
    const auto sheet = JsonRecord::FromText<Sheet>(
        R"({"tiny": -128, "wide": 65535, "count": -2147483648, "big": -9223372036854775808,)"
        R"( "huge": 18446744073709551615})",
        "t");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tiny, INT8_MIN);
    EXPECT_EQ(sheet->wide, UINT16_MAX);
    EXPECT_EQ(sheet->count, INT32_MIN);
    EXPECT_EQ(sheet->big, INT64_MIN);
    EXPECT_EQ(sheet->huge, UINT64_MAX);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST(BigIntText, OnlyPlainDecimalTextIsANumber)
{
    // Leading zeros do not switch to octal, in which 010 would be eight.
    EXPECT_EQ(ParseBigInt("010"), BigInt(10));
    EXPECT_EQ(ParseBigInt("-0"), BigInt(0));
    EXPECT_EQ(ParseBigInt("0"), BigInt(0));
    // 39 digits, well past the 20 digits of UINT64_MAX.
    const std::string long_ = "123456789012345678901234567890123456789";
    ASSERT_TRUE(ParseBigInt(long_));
    EXPECT_EQ(ToDecimalText(*ParseBigInt(long_)), long_);
    EXPECT_EQ(ToDecimalText(*ParseBigInt("-" + long_)), "-" + long_);
    EXPECT_EQ(ToDecimalText(*ParseBigInt("000000000000000000000000000007")), "7");
    // No sign but a leading minus, no spaces, exponent, prefix or fraction. The last entry is a
    // full-width digit one, whose bytes are not ASCII digits.
    for (const char* bad : {"", "-", "+5", " 12", "12 ", "1e3", "0x10", "1.0", "--1", "1-", "１"})
        EXPECT_FALSE(ParseBigInt(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace tov
