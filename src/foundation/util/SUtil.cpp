#include "foundation/util/SUtil.h"
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <random>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include "engine/world/Camera.h"
#include "foundation/data/Global.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

constexpr std::string_view freeTextKey = "common_2";
constexpr int groupDigits = 3;
constexpr int lastUnit = SUtil::unitCount - 1;
constexpr int singleLetterUnits = 26;
constexpr int lettersInAlphabet = 26;
// Money texts round twice: to this many significant digits, then at the shown decimals.
constexpr int significantDigits = 15;
constexpr int shownDecimals = 2;
// A body of four integer digits has reached the next group of three.
constexpr size_t groupBodyDigits = 3;

// A double's significand as a whole number has this many bits.
constexpr int mantissaBits = 53;
// BigInt to double takes 64 leading bits; the rest only decide ties.
constexpr unsigned headBits = 64;
// Extra bits of quotient kept when dividing money beyond the double range.
constexpr int quotientGuardBits = 64;
constexpr double twoTo63 = 9223372036854775808.0;

constexpr int64_t ticksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01, and of 9999-12-31 23:59:59.9999999, the last date.
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t maxTicks = 3'155'378'975'999'999'999;
constexpr uint64_t localTimeMark = uint64_t{1} << 63;
constexpr uint64_t tickBitsMask = (uint64_t{1} << 62) - 1;

constexpr double millisecondsPerSecond = 1000;
// Spans are held in milliseconds; a longer span than this is taken as this one.
constexpr double longestSpanMilliseconds = 9.0e18;
constexpr int64_t secondsPerMinute = 60;
constexpr int64_t minutesPerHour = 60;
constexpr int64_t hoursPerDay = 24;
constexpr int64_t secondsPerHour = secondsPerMinute * minutesPerHour;
constexpr int64_t secondsPerDay = secondsPerHour * hoursPerDay;

constexpr int percentCount = 100;
constexpr float sortingPerHeight = -10.f;
constexpr float intRangeEnd = 2147483648.f;
constexpr size_t colorCodeDigits = 6;
constexpr int hexBase = 16;

std::array<std::string, SUtil::unitCount> MakeUnits()
{
    std::array<std::string, SUtil::unitCount> units;
    for (int i = 1; i <= singleLetterUnits; ++i)
        units[size_t(i)] = std::string(1, char('a' + i - 1));
    for (int i = singleLetterUnits + 1; i < SUtil::unitCount; ++i) {
        const int pair = i - singleLetterUnits - 1;
        units[size_t(i)] = {char('a' + pair / lettersInAlphabet), char('a' + pair % lettersInAlphabet)};
    }
    return units;
}

// The powers of ten that divide money into its groups, each the nearest double to the exact power.
const std::array<double, SUtil::unitCount>& GroupScales()
{
    static const std::array<double, SUtil::unitCount> scales = [] {
        std::array<double, SUtil::unitCount> out{};
        for (int k = 0; k < SUtil::unitCount; ++k) {
            const std::string text = fmt::format("1e{}", k * groupDigits);
            std::from_chars(text.data(), text.data() + text.size(), out[size_t(k)]);
        }
        return out;
    }();
    return scales;
}

// The nearest double to value * 2^scale, rounded once; infinite when it is beyond the double range.
double ToDouble(const BigInt& value, int scale = 0)
{
    if (value == 0)
        return 0;
    const BigInt magnitude = abs(value);
    const unsigned top = msb(magnitude);
    double result = 0;
    if (top < headBits) {
        result = std::ldexp(double(magnitude.convert_to<uint64_t>()), scale);
    } else {
        const unsigned cut = top + 1 - headBits;
        auto head = BigInt(magnitude >> cut).convert_to<uint64_t>();
        // The lowest kept bit lies far below the double's precision, so marking it says "a little
        // more than this" whenever bits were cut off, and a cut-off tie rounds the right way.
        if (lsb(magnitude) < cut)
            head |= 1;
        result = std::ldexp(double(head), int(cut) + scale);
    }
    return value < 0 ? -result : result;
}

// A finite non-zero double as a whole significand times a power of two, exactly.
struct BinaryFraction {
    BigInt significand;  // positive
    int exponent;
    bool negative;
};

BinaryFraction Split(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    return {BigInt(int64_t(std::ldexp(fraction, mantissaBits))), exponent - mantissaBits, value < 0};
}

// A finite whole double as a big integer, exactly.
BigInt FromWholeDouble(double whole)
{
    if (std::fabs(whole) < twoTo63)
        return BigInt(int64_t(whole));
    const BinaryFraction f = Split(whole);
    const BigInt magnitude = f.significand << unsigned(f.exponent);
    return f.negative ? BigInt(-magnitude) : magnitude;
}

BigInt PowerOfTwo(int exponent) { return BigInt(1) << unsigned(exponent); }

// Money times a finite factor, cut toward zero, without going through a double.
BigInt MultiplyExactly(const BigInt& money, double factor)
{
    if (factor == 0)
        return 0;
    const BinaryFraction f = Split(factor);
    BigInt product = abs(money) * f.significand;
    if (f.exponent >= 0)
        product <<= unsigned(f.exponent);
    else
        product /= PowerOfTwo(-f.exponent);
    return (money < 0) != f.negative ? BigInt(-product) : product;
}

// Money beyond the double range over a finite non-zero divisor.
double DivideExactly(const BigInt& money, double divisor)
{
    const BinaryFraction d = Split(divisor);
    BigInt numerator = abs(money) << unsigned(quotientGuardBits);
    BigInt denominator = d.significand;
    if (d.exponent >= 0)
        denominator <<= unsigned(d.exponent);
    else
        numerator <<= unsigned(-d.exponent);
    const double quotient = ToDouble(numerator / denominator, -quotientGuardBits);
    return (money < 0) != d.negative ? -quotient : quotient;
}

// A positive number as decimal digits with the point after the first `integerDigits`.
struct Decimal {
    std::string digits;
    int integerDigits;
};

// Keeps the first `keep` digits, rounding half up by the digit after them; a carry adds a digit.
std::string RoundDigits(const std::string& digits, size_t keep)
{
    std::string kept = digits.substr(0, keep);
    kept.resize(keep, '0');
    if (digits.size() <= keep || digits[keep] < '5')
        return kept;
    for (size_t i = keep; i-- > 0;) {
        if (kept[i] != '9') {
            ++kept[i];
            return kept;
        }
        kept[i] = '0';
    }
    return "1" + kept;
}

// The same number kept to `count` significant digits.
Decimal ToSignificant(Decimal d, size_t count)
{
    const std::string rounded = RoundDigits(d.digits, count);
    if (rounded.size() > count)
        ++d.integerDigits;
    d.digits = rounded;
    return d;
}

// A double's leading significant digits, correctly rounded.
Decimal SignificantDigitsOf(double value)
{
    const std::string text = fmt::format("{:.{}e}", value, significantDigits - 1);
    const size_t e = text.find('e');
    int exponent = 0;
    const char* from = text.data() + e + 1;
    if (*from == '+')
        ++from;
    std::from_chars(from, text.data() + text.size(), exponent);
    return {text.substr(0, 1) + text.substr(2, e - 2), exponent + 1};
}

// The body of a money text and its group, rounded at the shown decimals; a body that reaches 1000
// belongs to the next group, while there is one.
std::string MoneyBody(const Decimal& d, int& group)
{
    const size_t keep = size_t(d.integerDigits) + shownDecimals;
    std::string rounded = RoundDigits(d.digits, keep);
    size_t integerDigits = size_t(d.integerDigits);
    if (rounded.size() > keep)
        ++integerDigits;
    std::string whole = rounded.substr(0, integerDigits);
    std::string decimals = rounded.substr(integerDigits, shownDecimals);
    if (whole.size() > groupBodyDigits && group < lastUnit) {
        ++group;
        whole = "1";
        decimals = std::string(shownDecimals, '0');
    }
    if (decimals == std::string(shownDecimals, '0'))
        return whole;
    return whole + "." + decimals;
}

bool ParseInt64(std::string_view text, int64_t& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The platform's clock keeps runs repeatable; a program that sets none gets the machine's.
double NowUtc()
{
    if (const IClock* clock = Platform::Get().clock)
        return clock->NowUtc();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t UtcOffsetAt(double utcSeconds)
{
    if (const IClock* clock = Platform::Get().clock)
        return clock->UtcOffsetAt(utcSeconds);
    const auto when = std::time_t(utcSeconds);
    std::tm local{};
    localtime_r(&when, &local);
    return local.tm_gmtoff;
}

// A span's parts, each cut toward zero as the span's sign goes. `hours` keeps counting past a day.
struct SpanParts {
    int64_t days, hours, hoursOfDay, minutes, seconds;
};

SpanParts SplitSpan(double seconds)
{
    double milliseconds = std::round(seconds * millisecondsPerSecond);
    if (std::isnan(milliseconds))
        milliseconds = 0;
    milliseconds = std::clamp(milliseconds, -longestSpanMilliseconds, longestSpanMilliseconds);
    const int64_t total = int64_t(milliseconds) / int64_t(millisecondsPerSecond);
    const int64_t hours = total / secondsPerHour;
    return {total / secondsPerDay, hours, hours % hoursPerDay, total / secondsPerMinute % minutesPerHour,
            total % secondsPerMinute};
}

}  // namespace

const std::array<std::string, SUtil::unitCount>& SUtil::CurrencyUnits()
{
    static const std::array<std::string, unitCount> units = MakeUnits();
    return units;
}

std::string SUtil::GetMoneyText(const BigInt& money, bool buy)
{
    if (money == 0)
        return buy ? Global::GetLocalData(freeTextKey) : "0";
    const std::string sign = money < 0 ? "-" : "";
    const BigInt magnitude = abs(money);
    const std::string digits = magnitude.str();
    if (digits.size() <= groupBodyDigits)
        return sign + digits;
    int group = int(digits.size() - 1) / groupDigits;
    const double amount = ToDouble(magnitude);
    Decimal body{};
    if (std::isfinite(amount) && group <= lastUnit) {
        body = SignificantDigitsOf(amount / GroupScales()[size_t(group)]);
    } else {
        // Beyond the double range the last suffix stays, and its body comes from the digits.
        group = lastUnit;
        const int integerDigits = int(digits.size()) - lastUnit * groupDigits;
        body = ToSignificant({digits, integerDigits}, significantDigits);
    }
    std::string text = MoneyBody(body, group);
    return sign + text + CurrencyUnits()[size_t(group)];
}

std::string SUtil::GetGemText(int64_t gem, bool buy)
{
    if (gem == 0)
        return buy ? Global::GetLocalData(freeTextKey) : "0";
    return fmt::format("{}", gem);
}

BigInt SUtil::Multiply(const BigInt& money, double factor)
{
    if (!std::isfinite(factor)) {
        Log::Error("Multiply: the factor {} is not finite, the result is 0", factor);
        return 0;
    }
    const double amount = ToDouble(money);
    const double product = amount * factor;
    if (std::isfinite(amount) && std::isfinite(product))
        return FromWholeDouble(std::trunc(product));
    return MultiplyExactly(money, factor);
}

double SUtil::Divide(const BigInt& money, double divisor)
{
    if (!std::isfinite(divisor) || divisor == 0) {
        Log::Error("Divide: cannot divide by {}, the result is 0", divisor);
        return 0;
    }
    const double amount = ToDouble(money);
    if (std::isfinite(amount))
        return amount / divisor;
    return DivideExactly(money, divisor);
}

std::optional<BigInt> SUtil::ToBigInteger(std::string_view text)
{
    auto value = ParseBigInt(text);
    if (!value)
        Log::Error("\"{}\" is not a whole decimal number", text);
    return value;
}

std::string SUtil::GetCurrentSaveTime()
{
    const double now = NowUtc();
    const double whole = std::floor(now);
    const int64_t ticks = unixEpochTicks + int64_t(whole) * ticksPerSecond
                          + int64_t((now - whole) * double(ticksPerSecond));
    return fmt::format("{}", int64_t(uint64_t(ticks) | localTimeMark));
}

std::optional<SUtil::LocalTime> SUtil::GetDateTime(std::string_view saveTime)
{
    int64_t value = 0;
    if (!ParseInt64(saveTime, value)) {
        Log::Error("\"{}\" is not a save time", saveTime);
        return std::nullopt;
    }
    const bool local = (uint64_t(value) & localTimeMark) != 0;
    const auto ticks = local ? int64_t(uint64_t(value) & tickBitsMask) : value;
    if (ticks > maxTicks) {
        Log::Error("\"{}\" is past the last date", saveTime);
        return std::nullopt;
    }
    const Ticks sinceEpoch{ticks - unixEpochTicks};
    if (!local)
        return LocalTime(sinceEpoch);
    const double utcSeconds = std::chrono::duration<double>(sinceEpoch).count();
    return LocalTime(sinceEpoch + std::chrono::seconds(UtcOffsetAt(utcSeconds)));
}

SUtil::Ticks SUtil::GetTimeInterval(LocalTime enter, LocalTime quit) { return enter - quit; }

std::optional<SUtil::Ticks> SUtil::GetTimeInterval(std::string_view enter, std::string_view quit)
{
    const auto from = GetDateTime(enter);
    const auto to = GetDateTime(quit);
    if (!from || !to)
        return std::nullopt;
    return GetTimeInterval(*from, *to);
}

std::string SUtil::GetTimeText(double seconds)
{
    const SpanParts span = SplitSpan(seconds);
    std::string text;
    if (span.hours > 0)
        text += fmt::format("{}H ", span.hours);
    if (span.minutes > 0)
        text += fmt::format("{}M ", span.minutes);
    if (span.seconds != 0 || text.empty())
        text += fmt::format("{}S", span.seconds);
    return text;
}

std::string SUtil::GetDHMTimeText(double seconds)
{
    const SpanParts span = SplitSpan(seconds);
    std::string text;
    if (span.days > 0)
        text += fmt::format("{}D ", span.days);
    if (span.hoursOfDay > 0)
        text += fmt::format("{}H ", span.hoursOfDay);
    if (span.minutes > 0 && span.days <= 0)
        text += fmt::format("{}M ", span.minutes);
    if (span.minutes == 0)
        text += fmt::format("{}S", span.seconds);
    return text;
}

std::string SUtil::GetHMTimeText(double seconds)
{
    const SpanParts span = SplitSpan(seconds);
    std::string text = fmt::format("{:02}h ", std::max<int64_t>(span.hours, 0));
    if (span.minutes >= 0)
        text += fmt::format("{:02}m ", span.minutes);
    return text;
}

bool SUtil::RandomFunc(float value) { return Random::Value() > 1.f - value; }

bool SUtil::RandomFunc(int percent) { return Random::Range(0, percentCount) < percent; }

int SUtil::GetSortingLayer(float y)
{
    const float order = sortingPerHeight * y;
    // Far heights take the end of the range instead of an undefined conversion.
    if (std::isnan(order))
        return 0;
    if (order >= intRangeEnd)
        return INT_MAX;
    if (order < -intRangeEnd)
        return INT_MIN;
    return int(order);
}

glm::vec3 SUtil::GetScreenPos(glm::vec3 world)
{
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        Log::Error("GetScreenPos: there is no main camera");
        return {};
    }
    return camera->WorldToScreenPoint(world);
}

glm::vec3 SUtil::GetViewPortPos(glm::vec3 world)
{
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        Log::Error("GetViewPortPos: there is no main camera");
        return {};
    }
    return camera->WorldToViewportPoint(world);
}

float SUtil::GetSqrDistance(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 d = to - from;
    return glm::dot(d, d);
}

Color SUtil::GetColorByCode(std::string_view hex)
{
    uint32_t rgb = 0;
    const char* end = hex.data() + hex.size();
    const auto [ptr, ec] = std::from_chars(hex.data(), end, rgb, hexBase);
    if (hex.size() != colorCodeDigits || ec != std::errc() || ptr != end) {
        Log::Error("\"{}\" is not a colour code of six hexadecimal digits", hex);
        return Color::White();
    }
    return Color::Hex(rgb);
}

bool SUtil::IsNetworkConnected()
{
    const IDevice* device = Platform::Get().device;
    return device == nullptr || device->IsNetworkReachable();
}

int SUtil::GetSDKVersion()
{
    const IDevice* device = Platform::Get().device;
    return device ? device->OsApiLevel() : 0;
}

std::string SUtil::GetUUID()
{
    // Every bit comes straight from the system's secure source: ids must not repeat across players.
    thread_local std::random_device source;
    const auto draw64 = [] { return (uint64_t(source()) << 32) | uint64_t(source()); };
    constexpr uint64_t versionMask = 0xF000;
    constexpr uint64_t version4 = 0x4000;
    constexpr uint64_t variantMask = uint64_t{0xC} << 60;
    constexpr uint64_t variantRfc = uint64_t{0x8} << 60;
    const uint64_t high = (draw64() & ~versionMask) | version4;
    const uint64_t low = (draw64() & ~variantMask) | variantRfc;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace tov
