/*
 * Turns the command line into an AppOptions. Parse lets CLI11 write the plain options straight
 * into `out`, while size, clock start and seed arrive as text and go through the small parsers
 * here. Each parser takes the whole text or gives nothing, and Parse turns that nothing into a
 * message in `error`.
 */
#include "app/game/AppOptions.h"
#include <charconv>
#include <cmath>
#include <ctime>
#include <CLI/CLI.hpp>

namespace tov {
namespace {
constexpr int kMaxSide = 16384;
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr int kHours = 24;
constexpr int kMinutes = 60;  // also seconds, with one more for a leap second
constexpr int kTmYearBase = 1900;
}  // namespace

std::optional<IntSize> AppOptions::ParseSize(const std::string& text)
{
    // For "540x960" the split is at index 3: the width is read from [0, 3) and the height from
    // index 4 on. In "1x2x3" the height stops at the second x, short of the end, so the text is
    // refused.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    IntSize size;
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(text.data(), text.data() + x, size.w);
    const auto h = std::from_chars(text.data() + x + 1, end, size.h);
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != end)
        return std::nullopt;
    // from_chars reads a minus sign into an int, so negative sides get this far and are refused
    // here with zero.
    if (size.w <= 0 || size.h <= 0 || size.w > kMaxSide || size.h > kMaxSide)
        return std::nullopt;
    return size;
}

std::optional<double> AppOptions::ParseNumber(const std::string& text, double min, double max)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    // NaN compares false with both bounds, so only isfinite keeps it out. Both bounds themselves
    // are accepted.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<uint64_t> AppOptions::ParseSeed(const std::string& text)
{
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned type from_chars takes no minus sign, and a value past 64 bits sets `ec`
    // instead of wrapping round.
    const auto r = std::from_chars(text.data(), end, value);
    if (text.empty() || r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> AppOptions::ParseInstant(const std::string& text)
{
    // Plain seconds first; anything that reads as a number but is out of range stays refused.
    if (const auto seconds = ParseNumber(text, earliestInstant, latestInstant))
        return seconds;
    // A date such as 2024-01-01T00:00:00Z stops this read at the first dash, so it goes on to the
    // date pattern. Empty text ends here too, since nothing read already reaches its end.
    if (double any = 0; std::from_chars(text.data(), text.data() + text.size(), any).ptr == text.data() + text.size())
        return std::nullopt;
    std::tm tm{};
    char zone = 0;
    int consumed = 0;
    // sscanf does not count %n, so a full match gives 7. `consumed` then shows whether anything
    // follows the zone letter.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &zone, &consumed) != 7
        || zone != 'Z' || size_t(consumed) != text.size())
        return std::nullopt;
    // The calendar's own limits; timegm would quietly carry 13 months into the next year.
    if (tm.tm_mon < 1 || tm.tm_mon > kMonths || tm.tm_mday < 1 || tm.tm_mday > kLongestMonth
        || tm.tm_hour >= kHours || tm.tm_min >= kMinutes || tm.tm_sec > kMinutes)
        return std::nullopt;
    if (tm.tm_year < 1)
        return std::nullopt;
    // struct tm counts years from 1900 and months from 0: 1970-01-01T00:00:00Z becomes year 70,
    // month 0, and timegm gives 0.
    tm.tm_year -= kTmYearBase;
    tm.tm_mon -= 1;
    return double(timegm(&tm));
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error)
{
    CLI::App cli{"Tovaline"};
    // These stay empty when the option is not given, and the default in `out` is then left alone.
    std::string size, now, seed;
    cli.add_option("--data-dir", out.dataDir, "the folder for saves and logs");
    cli.add_option("--size", size, "the window's size, WxH");
    cli.add_option("--locale", out.locale, "the language, such as ko or zh-TW");
    cli.add_option("--now", now, "a virtual clock's start: seconds since 1970 or YYYY-MM-DDTHH:MM:SSZ");
    cli.add_option("--seed", seed, "the random seed, a whole number from 0 to 18446744073709551615");
    cli.add_flag("--verbose", out.verbose, "write debug lines to the log too");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler must come first. Help also returns
        // false, with the help text in `error`.
        error = cli.help();
        return false;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    // By now the directly bound options are already in `out`, so a refusal from here on returns
    // false with `out` partly filled.
    if (!size.empty()) {
        const auto parsed = ParseSize(size);
        if (!parsed) {
            error = "--size wants WxH, such as 540x960";
            return false;
        }
        out.size = *parsed;
    }
    if (!now.empty()) {
        out.now = ParseInstant(now);
        if (!out.now) {
            error = "--now wants seconds since 1970 or YYYY-MM-DDTHH:MM:SSZ, within the years 1 to 9999";
            return false;
        }
    }
    if (!seed.empty()) {
        const auto parsed = ParseSeed(seed);
        if (!parsed) {
            error = "--seed wants a whole number from 0 to 18446744073709551615";
            return false;
        }
        out.seed = *parsed;
    }
    return true;
}

}  // namespace tov
