/*
 * Exercises the SUtil helpers: amounts of money as text and in arithmetic, time texts, saved
 * times, chance draws, and small queries about placement, colours and the device. Many of them
 * depend on process-wide state, such as the error log, the random seed, the loaded tables, the
 * game language, the letterbox and the clock and device in Platform. Fixtures and tests therefore
 * install what they need before calling a helper, and take the clock, device, letterbox and table
 * source away again afterwards. Helpers that refuse an input are checked twice, for the fallback
 * value and for the error line.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <gtest/gtest.h>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/world/Camera.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/util/SUtil.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

// Dereferences the parse result unchecked, so the text must be plain decimal.
BigInt Big(const std::string& text) { return *ParseBigInt(text); }
// 10 to the power n.
BigInt Ten(int n) { return Big("1" + std::string(size_t(n), '0')); }

// Looks for a fragment in any logged line, so the tests do not depend on the full wording of a
// message.
bool Logged(std::string_view piece)
{
    for (const std::string& line : Log::Errors())
        if (line.find(piece) != std::string::npos)
            return true;
    return false;
}

// Errors are expected in these tests: they are counted, not printed.
class Quiet : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetQuiet(true);
        Log::ClearErrors();
    }
    void TearDown() override
    {
        Log::ClearErrors();
        Log::SetQuiet(false);
    }
};

// Has no behaviour of its own. It exists so that the fixture has a component on which to start
// routines.
struct Host : Component {};

// The texts table holds the word for free, so that a free price can be told from the digit 0.
class MoneyTextTest : public Quiet {
protected:
    void SetUp() override
    {
        Quiet::SetUp();
        Time::Reset();
        // Has to be installed before the load below starts. The tables not named here are answered
        // with nullopt.
        DataTableManager::SetPackagedSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "JsonDataFolder/LocalKey")
                return R"([{"Key": "common_2", "US": "FREE", "KR": "free-kr"}])";
            if (name == "JsonDataFolder/Define")
                return "[]";
            return std::nullopt;
        });
        host.StartRoutine(DataTableManager::Instance().LoadAllJsonData({}));
        host.StartRoutine(Global::Init());
        // The loaders are routines, so one frame is advanced and the scene updated to let them run
        // before a test asks for a text.
        Time::Advance(1.f / 60);
        scene.Update();
        GameManager::Instance().systemLanguage = SystemLanguage::English;
    }
    void TearDown() override
    {
        // The table source is process-wide and would otherwise go on serving these rows to later
        // tests.
        DataTableManager::SetPackagedSource(nullptr);
        Quiet::TearDown();
    }
    Scene scene;
    // Initialised from scene, so it must stay declared after it.
    Host& host = scene.Create("host").AddComponent<Host>();
};

TEST_F(MoneyTextTest, ZeroIsTheDigitOrTheWordForFree)
{
    EXPECT_EQ(SUtil::GetMoneyText(0), "0");
    EXPECT_EQ(SUtil::GetMoneyText(0, true), "FREE");
    EXPECT_EQ(SUtil::GetGemText(0), "0");
    EXPECT_EQ(SUtil::GetGemText(0, true), "FREE");
    // The tables are not loaded again here, so the word is chosen by the language in force at the
    // time of the call.
    GameManager::Instance().systemLanguage = SystemLanguage::Korean;
    EXPECT_EQ(SUtil::GetMoneyText(0, true), "free-kr");
    // Only zero is free: a price shows its digits.
    EXPECT_EQ(SUtil::GetMoneyText(999, true), "999");
    EXPECT_EQ(SUtil::GetGemText(-3, true), "-3");
    // Past the 32-bit range, and shown in full digits: gems get no group letters.
    EXPECT_EQ(SUtil::GetGemText(9'000'000'000), "9000000000");
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(MoneyTextTest, AmountsShowTwoRoundedDecimalsAndTheirGroup)
{
    // A group is a factor of 1000. 12345 becomes 12.345, rounds to 12.35 and shows as 12.35a. The
    // decimals appear as a pair or not at all: 1004 rounds to 1.00 and shows 1a, but 1500 keeps
    // 1.50a. Rounding comes before the group is final, so 999994 stays 999.99a while 999995
    // reaches 1000.00 and moves on to 1b.
    const std::pair<BigInt, const char*> cases[] = {
        {1, "1"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1a"},
        {-1000, "-1a"},
        {1005, "1.01a"},  // half-way rounds away from zero, although 1.005 is a little less as a double
        {1500, "1.50a"},  // a zero at the end stays
        {12345, "12.35a"},
        {-2500, "-2.50a"},
        {1004, "1a"},
        {999994, "999.99a"},
        {999995, "1b"},  // rounds to 1000a, which is the next group
        {999999, "1b"},
        {1000000, "1b"},
        {Big("123456789"), "123.46b"},
        {Ten(75) * 999999, "1aa"},
        {Ten(81), "1aa"},
        {Ten(81) * 26, "26aa"},
        {Ten(159), "1ba"},
        {Big("1004999999999999999"), "1.01f"},  // taken to 15 digits first: 1.00500000000000
    };
    for (const auto& [money, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SUtil::GetMoneyText(money), text);
    }
}

TEST_F(MoneyTextTest, TheLastGroupHoldsEverythingPastIt)
{
    // The format prints the largest double as an exact integer of 309 digits, which puts the cases
    // right at the edge of the double range.
    const BigInt largestDouble = Big(fmt::format("{:.0f}", DBL_MAX));
    // The unit cx stands for 10 to the power 306 and nothing follows it. 999999 times 10^303 is
    // 999.999cx, which rounds to 1000cx because there is no next group to carry into. From there
    // the body simply grows: 10^400 is a 1 with 94 zeros before the unit.
    const std::pair<BigInt, std::string> cases[] = {
        {Ten(305) * 5, "500cw"},
        {Ten(300) * 999999, "1cx"},  // carries into the last group
        {Ten(306), "1cx"},           // 307 digits
        {Ten(305) * 15, "1.50cx"},
        {Ten(307) * 3, "30cx"},  // 308 digits
        {largestDouble, "179.77cx"},
        {-largestDouble, "-179.77cx"},
        {largestDouble * 5, "898.85cx"},  // 309 digits beyond the double range
        {Ten(308) * 9, "900cx"},
        {Ten(303) * 999999, "1000cx"},  // a carry past the last group stays in it
        {Ten(303) * 999'999'000, "999999cx"},
        {Ten(309), "1000cx"},
        {Big("12345678912") * Ten(300), "12345.68cx"},
        {-Ten(312) * 7, "-7000000cx"},
        {Ten(400), "1" + std::string(94, '0') + "cx"},
        // Beyond the double range the body is also taken to 15 significant digits.
        {Big("1234567890123456789") * Ten(306), "1234567890123460000cx"},
    };
    for (const auto& [money, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SUtil::GetMoneyText(money), text);
    }
}

TEST(CurrencyUnits, RunFromNoneThroughSingleLettersToPairs)
{
    const auto& units = SUtil::CurrencyUnits();
    // One empty unit, 26 single letters and 76 pairs: aa to az, ba to bz, and ca to cx. So index
    // 27 is aa, 53 is ba and 102 is cx.
    ASSERT_EQ(units.size(), 103u);
    const std::pair<size_t, const char*> cases[] = {{0, ""},   {1, "a"},   {26, "z"},  {27, "aa"},
                                                    {52, "az"}, {53, "ba"}, {79, "ca"}, {102, "cx"}};
    for (const auto& [index, unit] : cases)
        EXPECT_EQ(units[index], unit) << index;
}

class MoneyMathTest : public Quiet {};

TEST_F(MoneyMathTest, MultiplyGoesThroughADoubleAndCutsTowardZero)
{
    struct Case {
        BigInt money;
        double factor;
        BigInt expected;
    };
    // Cutting toward zero makes -7 times 0.5 equal -3, where rounding down would give -4. Near
    // 2^100 doubles lie 2^48 apart, so 2^47 is exactly half a step: alone it ties to the even
    // neighbour 2^100, and with 1 more it rounds up. Dropping the low bits before rounding would
    // lose that 1.
    const Case cases[] = {
        {1000, 1.5, 1500},
        {-1000, 1.5, -1500},
        {7, 0.5, 3},
        {-7, 0.5, -3},
        {7, -0.5, -3},
        {100, 0.0, 0},
        {3, 0.1, 0},
        // Within the double range the amount keeps a double's precision.
        {Big("12345678901234567891"), 1.0, Big("12345678901234567168")},
        // The amount is taken to the nearest double: bits far below its precision still count.
        {(BigInt(1) << 100) + (BigInt(1) << 47) + 1, 1.0, (BigInt(1) << 100) + (BigInt(1) << 48)},
        {(BigInt(1) << 100) + (BigInt(1) << 47), 1.0, BigInt(1) << 100},
        {Ten(300), 2.0, Big(fmt::format("{:.0f}", 2e300))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", c.money.str(), c.factor));
        EXPECT_EQ(SUtil::Multiply(c.money, c.factor), c.expected);
    }
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(MoneyMathTest, MultiplyBeyondTheDoubleRangeIsExact)
{
    // 0.1 as a double is 3602879701896397 / 2^55.
    const BigInt tenth = Ten(400) * Big("3602879701896397") / (BigInt(1) << 55);
    // These cases have an amount or a product that a double cannot hold, so the result is compared
    // digit for digit.
    struct Case {
        BigInt money;
        double factor;
        BigInt expected;
    };
    // The factor is taken at its exact binary value, so 10^400 times 0.1 is the number computed
    // above and not 10^399. Doubling 2^1023 gives 2^1024, just past the largest double.
    const Case cases[] = {
        {Ten(400), 0.5, Ten(399) * 5},
        {-Ten(400), 0.25, -Ten(398) * 25},
        {Ten(400), 3.0, Ten(400) * 3},
        {Ten(400), 0.1, tenth},
        {-Ten(400), -0.1, tenth},
        {Ten(400), 0.0, 0},
        {Ten(300), 1e10, Ten(310)},  // the amount fits a double, the product does not
        {BigInt(1) << 1023, 2.0, BigInt(1) << 1024},
        {Ten(308), -10.0, -Ten(309)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} digits x {}", c.money.str().size(), c.factor));
        EXPECT_EQ(SUtil::Multiply(c.money, c.factor), c.expected);
    }
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(MoneyMathTest, ANonFiniteFactorGivesZero)
{
    for (const double factor : {double(INFINITY), -double(INFINITY), double(NAN)}) {
        // One amount fits a double and the other does not, so the refusal is checked on both sides
        // of that limit.
        for (const BigInt& money : {BigInt(5), Ten(400)}) {
            Log::ClearErrors();
            EXPECT_EQ(SUtil::Multiply(money, factor), 0) << factor;
            EXPECT_TRUE(Logged("Multiply")) << factor;
        }
    }
}

TEST_F(MoneyMathTest, DivideGivesADoubleAndRefusesNoDivisor)
{
    EXPECT_EQ(SUtil::Divide(1500, 1.5), 1000.0);
    EXPECT_EQ(SUtil::Divide(1, 3), 1.0 / 3);
    EXPECT_EQ(SUtil::Divide(-5, 2), -2.5);
    EXPECT_EQ(SUtil::Divide(Ten(300), 1e300), 1.0);
    EXPECT_TRUE(Log::Errors().empty());
    // Negative zero compares equal to zero and is refused in the same way. Infinite divisors are
    // refused too, although plain division by them would also give 0.
    for (const double divisor : {0.0, -0.0, double(INFINITY), -double(INFINITY), double(NAN)}) {
        Log::ClearErrors();
        EXPECT_EQ(SUtil::Divide(10, divisor), 0.0) << divisor;
        EXPECT_TRUE(Logged("Divide")) << divisor;
    }
}

TEST_F(MoneyMathTest, DivideBeyondTheDoubleRangeStillGivesTheQuotient)
{
    struct Case {
        BigInt money;
        double divisor;
        double expected;
    };
    // 10^400 would turn into infinity as a double, and dividing that would lose the answer. The
    // fourth amount is 10.5 times 10^308, so 10.5 must come out. A quotient too large for a double
    // is infinity and logs no error.
    const Case cases[] = {
        {Ten(400), 1e100, 1e300},
        {-Ten(400), 1e300, -1e100},
        {Ten(400), -1e300, -1e100},
        {Ten(309) + Ten(307) * 5, 1e308, 10.5},
        {Ten(309), 0.5e-10, INFINITY},  // the quotient itself is beyond a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const double got = SUtil::Divide(c.money, c.divisor);
        // Infinity divided by infinity is NaN, which would fail the ratio check below, so this
        // case is compared directly.
        if (std::isinf(c.expected))
            EXPECT_EQ(got, c.expected);
        else
            EXPECT_NEAR(got / c.expected, 1.0, 1e-15);
    }
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(MoneyMathTest, OnlyPlainDecimalTextIsMoney)
{
    // 9223372036854775808 is one more than INT64_MAX, so the value cannot have gone through a
    // 64-bit signed integer.
    const std::pair<const char*, BigInt> good[] = {
        {"0", 0},     {"-0", 0}, {"010", 10}, {"-1", -1}, {"9223372036854775808", Big("9223372036854775808")},
        {"-123456789012345678901234567890", -Big("123456789012345678901234567890")},
    };
    for (const auto& [text, value] : good) {
        const auto got = SUtil::ToBigInteger(text);
        ASSERT_TRUE(got) << text;
        EXPECT_EQ(*got, value) << text;
    }
    EXPECT_TRUE(Log::Errors().empty());
    for (const char* text : {"", "-", "+5", " 12", "12 ", "1e3", "0x10", "1.5", "--1", "1,000", "-1-"}) {
        Log::ClearErrors();
        EXPECT_FALSE(SUtil::ToBigInteger(text)) << '"' << text << '"';
        // Exactly one line for each refused text, so a caller's bad input is not reported twice.
        EXPECT_EQ(Log::Errors().size(), 1u) << '"' << text << '"';
    }
}

TEST(TimeTexts, ShowHoursMinutesAndSeconds)
{
    // Parts that are zero are left out, and the space after H or M remains: 3600 gives "1H ". If
    // nothing is left, the text is "0S". Hours do not turn into days, so 86400 is 24H. 59.9996
    // counts as a full minute, while 0.4 is no second at all.
    const std::pair<double, const char*> cases[] = {
        {3725, "1H 2M 5S"}, {3600, "1H "},    {0, "0S"},       {61, "1M 1S"},  {60, "1M "},
        {59.9996, "1M "},   {0.4, "0S"},      {45, "45S"},     {86400, "24H "}, {90000, "25H "},
        {90061, "25H 1M 1S"}, {-5, "-5S"},    {NAN, "0S"},
        {1e300, "2500000000000H "},  // a span too long to hold is taken as the longest one
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SUtil::GetTimeText(seconds), text) << seconds;
}

TEST(TimeTexts, DayTextsShowSecondsOnlyWithoutMinutes)
{
    // With a day present the minutes are not shown, yet they still hide the seconds. 93784 is 1
    // day, 2 hours, 3 minutes and 4 seconds and shows "1D 2H "; 93604 has no minutes, so its 4
    // seconds appear.
    const std::pair<double, const char*> cases[] = {
        {93784, "1D 2H "}, {93604, "1D 2H 4S"}, {125, "2M "}, {45, "45S"},
        {86400, "1D 0S"},  {3600, "1H 0S"},     {0, "0S"},    {90060, "1D 1H "},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SUtil::GetDHMTimeText(seconds), text) << seconds;
}

TEST(TimeTexts, HourAndMinuteTextsCountHoursPastADay)
{
    // Both parts have at least two digits, and hours may grow to three. -30 seconds is zero whole
    // minutes and shows 00m, but -90 seconds is minus one minute, and then the minute part is left
    // out.
    const std::pair<double, const char*> cases[] = {
        {3900, "01h 05m "}, {0, "00h 00m "},    {86400, "24h 00m "}, {90000, "25h 00m "},
        {360000, "100h 00m "}, {-30, "00h 00m "}, {-90, "00h "},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SUtil::GetHMTimeText(seconds), text) << seconds;
}

// A clock that stands still where the test puts it, in a time zone the test chooses.
struct TestClock : IClock {
    double now = 0;
    std::function<int64_t(double)> offset = [](double) { return 0; };
    double NowUtc() const override { return now; }
    // The offset depends on the instant asked about, so a test can move the clocks between two
    // times.
    int64_t UtcOffsetAt(double utcSeconds) const override { return offset(utcSeconds); }
};

class SaveTimeTest : public Quiet {
protected:
    void SetUp() override
    {
        Quiet::SetUp();
        // Platform keeps a plain pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        Platform::Get().clock = &clock;
    }
    void TearDown() override
    {
        Platform::Get().clock = nullptr;
        Quiet::TearDown();
    }
    static constexpr double newYear2024 = 1704067200;  // 2024-01-01 00:00:00 UTC
    static constexpr int64_t hour = 3600;
    TestClock clock;
};

TEST_F(SaveTimeTest, TheUtcInstantIsWrittenWithTheLocalMark)
{
    // The expected text is the same in all three zones, so the zone does not enter into what is
    // written.
    for (const int64_t zone : {int64_t{0}, 9 * hour, -5 * hour}) {
        clock.offset = [zone](double) { return zone; };
        clock.now = newYear2024;
        // The instant is 638396640000000000 ticks, and the local mark is the top bit of the 64-bit
        // value. Read as signed, that subtracts 2^63 and gives the negative number here. A tick is
        // 100 nanoseconds, so the half second below adds 5000000.
        EXPECT_EQ(SUtil::GetCurrentSaveTime(), "-8584975396854775808") << zone;
        clock.now = newYear2024 + 0.5;
        EXPECT_EQ(SUtil::GetCurrentSaveTime(), "-8584975396849775808") << zone;
    }
}

TEST_F(SaveTimeTest, ATimeWrittenInOneZoneIsTheSameInstantInAnother)
{
    using namespace std::chrono;
    clock.now = newYear2024;
    // Written at nine hours ahead and read at five hours behind: midnight UTC becomes 09:00 on the
    // first and 19:00 the day before, 14 hours apart.
    clock.offset = [](double) { return 9 * hour; };
    const std::string written = SUtil::GetCurrentSaveTime();
    const auto inTokyo = SUtil::GetDateTime(written);
    ASSERT_TRUE(inTokyo);
    EXPECT_EQ(*inTokyo, local_days{2024y / January / 1} + 9h);

    clock.offset = [](double) { return -5 * hour; };
    const auto inNewYork = SUtil::GetDateTime(written);
    ASSERT_TRUE(inNewYork);
    EXPECT_EQ(*inNewYork, local_days{2023y / December / 31} + 19h);
    EXPECT_EQ(*inTokyo - *inNewYork, hours(14));
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SaveTimeTest, AnIntervalIsTheDifferenceOfTheLocalReadings)
{
    using namespace std::chrono;
    clock.now = newYear2024;
    const std::string quit = SUtil::GetCurrentSaveTime();
    // 90.25 has an exact binary form, so the 90250 milliseconds below can be compared without a
    // tolerance.
    clock.now += 90.25;
    const std::string enter = SUtil::GetCurrentSaveTime();
    EXPECT_EQ(SUtil::GetTimeInterval(enter, quit), milliseconds(90250));
    EXPECT_EQ(SUtil::GetTimeInterval(quit, enter), -milliseconds(90250));

    // Clocks go forward an hour between the two instants: the local readings are two hours apart.
    clock.offset = [](double utc) { return utc >= newYear2024 + 60 ? hour : 0; };
    // The same two strings are read again under the new clock. quit gets offset 0, and enter,
    // 90.25 seconds later and past the 60-second switch, gets one hour, so the difference grows by
    // that hour.
    EXPECT_EQ(SUtil::GetTimeInterval(enter, quit), milliseconds(90250) + hours(1));
}

TEST_F(SaveTimeTest, OnlyTheSavedFormReads)
{
    using namespace std::chrono;
    clock.offset = [](double) { return 9 * hour; };
    // Without the mark the ticks are a local reading already.
    const auto plain = SUtil::GetDateTime("638396640000000000");
    ASSERT_TRUE(plain);
    // The zone is nine hours ahead, yet the reading stays at midnight, so no offset is applied to
    // unmarked ticks.
    EXPECT_EQ(*plain, local_days{2024y / January / 1});
    EXPECT_TRUE(Log::Errors().empty());

    // The whole text has to be a number: no plus sign, surrounding space or fraction. Adding 2^63
    // to the marked value at the end gives 3155378976000000000, the same limit as the unmarked one
    // before it.
    const char* bad[] = {
        "", "-", "abc", "+638396640000000000", " -8584975396854775808", "-8584975396854775808 ",
        "-8584975396854775808.0", "99999999999999999999",
        "3155378976000000000",   // one tick past the last date
        "-6067993060854775808",  // marked, one tick past the last date
    };
    for (const char* text : bad) {
        Log::ClearErrors();
        EXPECT_FALSE(SUtil::GetDateTime(text)) << '"' << text << '"';
        EXPECT_EQ(Log::Errors().size(), 1u) << '"' << text << '"';
    }
    // Either side failing to read is enough to leave no interval.
    EXPECT_FALSE(SUtil::GetTimeInterval("-8584975396854775808", "x"));
    EXPECT_FALSE(SUtil::GetTimeInterval("x", "-8584975396854775808"));
    // The last tick that is still a date, one below the value refused above.
    EXPECT_TRUE(SUtil::GetDateTime("3155378975999999999"));
}

// Counts how often a chance test is true in many draws from a fixed seed.
template <class F>
int CountTrue(F test)
{
    // The fixed seed makes the count the same on each run, so the bounds below do not fail by
    // chance.
    Random::Seed(20240101);
    int count = 0;
    for (int i = 0; i < 100'000; ++i)
        count += test() ? 1 : 0;
    return count;
}

TEST(ChanceTests, APercentIsExactlyThatChance)
{
    struct Case {
        int percent;
        int low, high;  // of 100000 draws
    };
    // The ends are exact: 0 and less never hit, 100 and more hit in all draws. In between the
    // bounds leave room for scatter: 1 percent of 100000 draws is 1000, with a standard deviation
    // of about 32, and 850 to 1150 is accepted.
    const Case cases[] = {
        {-5, 0, 0},           {0, 0, 0},           {1, 850, 1150},        {50, 49'500, 50'500},
        {99, 98'850, 99'150}, {100, 100'000, 100'000}, {101, 100'000, 100'000},
    };
    for (const Case& c : cases) {
        const int count = CountTrue([&] { return SUtil::RandomFunc(c.percent); });
        EXPECT_GE(count, c.low) << c.percent;
        EXPECT_LE(count, c.high) << c.percent;
    }
}

// The argument type picks the meaning: RandomFunc(1) is one percent, but RandomFunc(1.f) is near
// certainty. Changing an int to a float at a call therefore changes the odds a hundredfold.
TEST(ChanceTests, AFractionIsThatChance)
{
    struct Case {
        float chance;
        int low, high;
    };
    // The range for 1.f allows a few misses, unlike 100 percent above. NaN counts as no chance.
    const Case cases[] = {
        {-1.f, 0, 0}, {0.f, 0, 0}, {0.01f, 850, 1150}, {0.5f, 49'500, 50'500}, {1.f, 99'990, 100'000},
        {NAN, 0, 0},
    };
    for (const Case& c : cases) {
        const int count = CountTrue([&] { return SUtil::RandomFunc(c.chance); });
        EXPECT_GE(count, c.low) << c.chance;
        EXPECT_LE(count, c.high) << c.chance;
    }
}

TEST(ListPick, EveryElementCanComeAndAnEmptyListGivesNothing)
{
    Random::Seed(7);
    const std::vector<std::string> names{"tabby", "calico", "tuxedo"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i)
        ++seen[SUtil::GetListRandomValue(names)];
    ASSERT_EQ(seen.size(), 3u);
    // About 1000 of the 3000 draws should fall on each name, so 800 leaves a wide margin and still
    // catches a lopsided pick.
    for (const auto& [name, count] : seen)
        EXPECT_GT(count, 800) << name;

    Log::SetQuiet(true);
    Log::ClearErrors();
    // An empty list yields a default-constructed element, here an empty string, and logs one
    // error.
    EXPECT_EQ(SUtil::GetListRandomValue(std::vector<std::string>{}), "");
    EXPECT_EQ(Log::Errors().size(), 1u);
    Log::ClearErrors();
    Log::SetQuiet(false);
}

TEST(SortingLayer, LowerSpritesComeInFront)
{
    // The order is -10 times y, cut toward zero: 1.25 gives -12.5 and so -12, and -0.09 gives 0.9
    // and so 0. Values beyond int stop at its limits, where a bare cast would be undefined, and
    // NaN gives 0.
    const std::pair<float, int> cases[] = {
        {1.25f, -12}, {-0.35f, 3}, {0.f, 0}, {0.05f, 0}, {-0.09f, 0}, {-2.f, 20},
        {1e30f, INT_MIN}, {-1e30f, INT_MAX}, {INFINITY, INT_MIN}, {NAN, 0},
    };
    for (const auto& [y, order] : cases)
        EXPECT_EQ(SUtil::GetSortingLayer(y), order) << y;
}

TEST(Placement, MidpointAndSquaredDistance)
{
    EXPECT_EQ(SUtil::GetCenterPos({1, 2, 3}, {3, -2, 5}), glm::vec3(2, 0, 4));
    // The differences are 3, 4 and 12, and 9 + 16 + 144 is 169. No square root is taken.
    EXPECT_EQ(SUtil::GetSqrDistance({1, 2, 3}, {4, 6, 15}), 169.f);
}

TEST_F(Quiet, ScreenPointsGoThroughTheMainCamera)
{
    // There is no main camera yet, so both calls fall back to zero and log one error apiece.
    EXPECT_EQ(SUtil::GetScreenPos({1, 1, 0}), glm::vec3(0));
    EXPECT_EQ(SUtil::GetViewPortPos({1, 1, 0}), glm::vec3(0));
    EXPECT_EQ(Log::Errors().size(), 2u);

    // Fixes the screen size at 540 by 960, on which the pixel values below depend.
    Letterbox::SetCurrent(Letterbox(IntSize{540, 960}));
    Scene scene;
    GameObject& eye = scene.Create("camera");
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({2, 0, -10});
    scene.Update();
    ASSERT_NE(Camera::main(), nullptr);
    // The camera looks at x = 2; 9.6 world units are half the height.
    const glm::vec3 viewport = SUtil::GetViewPortPos({2, 9.6f, 0});
    // The viewport runs from 0 to 1, with y upwards. The point is level with the camera in x,
    // giving 0.5, and at the top edge in y, giving 1.
    EXPECT_FLOAT_EQ(viewport.x, 0.5f);
    EXPECT_FLOAT_EQ(viewport.y, 1.f);
    const glm::vec3 screen = SUtil::GetScreenPos({2, 0, 0});
    // The point at the camera's centre lands on half of 540 by 960.
    EXPECT_FLOAT_EQ(screen.x, 270.f);
    EXPECT_FLOAT_EQ(screen.y, 480.f);
    // The current letterbox is shared, so the default is put back for later tests.
    Letterbox::SetCurrent(Letterbox());
}

TEST_F(Quiet, ColourCodesAreSixHexDigits)
{
    // Two digits per channel: 80 in hexadecimal is 128, stored as 128/255. Alpha is not part of
    // the code and is 1.
    const Color orange = SUtil::GetColorByCode("FF8000");
    EXPECT_EQ(orange, (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
    EXPECT_EQ(SUtil::GetColorByCode("00ff7f"), (Color{0.f, 1.f, 127.f / 255.f, 1.f}));
    EXPECT_TRUE(Log::Errors().empty());
    // The entries with a minus sign, a space or 0x have six characters, so a length check alone
    // would let them through to a number parser that accepts such prefixes.
    for (const char* bad : {"#FF8000", "FF80", "FF80001", "GG0000", "", "-F8000", " F8000", "0xFF80"}) {
        Log::ClearErrors();
        EXPECT_EQ(SUtil::GetColorByCode(bad), Color::White()) << bad;
        EXPECT_EQ(Log::Errors().size(), 1u) << bad;
    }
}

struct TestDevice : IDevice {
    // The one answer a test can change. The others are constants, of which the API level 34 is
    // checked below.
    bool reachable = true;
    std::string LanguageTag() const override { return "en"; }
    std::string AppVersion() const override { return "1.0"; }
    std::string Model() const override { return "test"; }
    int OsApiLevel() const override { return 34; }
    bool IsNetworkReachable() const override { return reachable; }
    void OpenUrl(const std::string&) override {}
    void SetClipboard(const std::string&) override {}
    void Quit() override {}
    bool QuitRequested() const override { return false; }
};

TEST(DeviceQueries, AskTheDevice)
{
    // With no device installed, the network counts as reachable and the SDK version is 0.
    EXPECT_TRUE(SUtil::IsNetworkConnected());
    EXPECT_EQ(SUtil::GetSDKVersion(), 0);
    TestDevice device;
    Platform::Get().device = &device;
    EXPECT_TRUE(SUtil::IsNetworkConnected());
    device.reachable = false;
    EXPECT_FALSE(SUtil::IsNetworkConnected());
    EXPECT_EQ(SUtil::GetSDKVersion(), 34);
    // The device is a local object, so the pointer must be cleared before the test returns.
    Platform::Get().device = nullptr;
}

TEST(DeviceQueries, GuidsAreVersionFourAndDoNotRepeat)
{
    // The 4 that opens the third group is the UUID version, and 8, 9, a or b at the start of the
    // fourth is the standard variant.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    // The seeded game source must not decide ids: the same seed gives new ones.
    for (int i = 0; i < 1000; ++i) {
        // Seeding inside the loop puts the game source in the same state before each id. If ids
        // were drawn from it, all 1000 would be equal and the set would hold one.
        Random::Seed(1);
        const std::string id = SUtil::GetUUID();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace tov
