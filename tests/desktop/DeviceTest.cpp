/*
 * Checks how the desktop device picks its language and which links it agrees to open. Locale names
 * are first mapped to tags on their own, then through the environment variables, whose order of
 * precedence is tested by setting them one after another from the weakest to the strongest. Link
 * checks cover the plain test function and the device call that uses the log to report a refusal.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopServices.h"
#include "desktop/LanguageTag.h"
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {

TEST(Language, LocaleNamesMapToTheGameTags)
{
    const std::map<std::string, std::string> cases = {
        { "ko_KR.UTF-8", "ko" },
        { "en_US", "en" },
        { "en_GB.ISO-8859-1", "en" },
        { "th_TH.UTF-8", "th" },
        { "ja_JP.eucJP", "ja" },
        { "ja", "ja" },
        { "zh_TW.UTF-8", "zh-TW" },
        { "zh_HK", "zh-TW" },
        { "zh-Hant", "zh-TW" },
        { "zh_CN.GB2312", "zh-CN" },
        { "zh", "zh-CN" },
        { "de_DE@euro", "de" },
        { "DE_at", "de" },
        { "id_ID.UTF-8", "id" },
        { "in_ID", "id" },
        { "pt_BR.UTF-8", "pt" },
        { "pt_PT", "pt" },
        { "es_ES", "es" },
        { "fr_FR", "fr" },
        { "C", "" },
        { "C.UTF-8", "" },
        { "POSIX", "" },
        { "", "" },
        { "en1_US", "" },
    };
    for (const auto& [locale, tag] : cases)
        EXPECT_EQ(LanguageTagOf(locale), tag) << locale;
}

/// Sets the locale variables for one test and puts back what was there.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Every variable the tests set must be listed here, or it would leak into later tests.
    static constexpr const char* kNames[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    void SetUp() override
    {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name))
                saved[name] = value;
            // Cleared after saving, so that the locale of the machine running the tests cannot
            // decide a result.
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (const char* name : kNames) {
            if (saved.count(name))
                setenv(name, saved[name].c_str(), 1);
            else
                unsetenv(name);
        }
    }
    std::map<std::string, std::string> saved;
};

TEST_F(LocaleEnvironment, TheFirstVariableThatNamesALanguageWins)
{
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(DesktopLanguageTag(), "ko");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DesktopLanguageTag(), "ja");
    setenv("LC_ALL", "C", 1); // names no language, so the next one counts
    EXPECT_EQ(DesktopLanguageTag(), "ja");
    // LANGUAGE may hold a list separated by colons. Its first entry is used, ahead of the other
    // three variables.
    setenv("LANGUAGE", "th:en", 1);
    EXPECT_EQ(DesktopLanguageTag(), "th");
    // An empty tag leaves the choice to the environment; a given one overrides it.
    EXPECT_EQ(CreateDevice("")->LanguageTag(), "th");
    EXPECT_EQ(CreateDevice("zh-TW")->LanguageTag(), "zh-TW");
}

TEST(Device, OnlyWebAndMailLinksOpen)
{
    // The scheme is compared without regard to case and something must follow it. A line break
    // anywhere refuses the whole link.
    const std::map<std::string, bool> cases = {
        { "https://tovaline.example/store", true },
        { "HTTP://tovaline.example", true },
        { "mailto:help@tovaline.example?subject=Hi", true },
        { "https://", false },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://tovaline.example", false },
        { "--help", false },
        { "/usr/bin/xterm", false },
        { "https://a.example/\nrm", false },
        { "", false },
    };
    for (const auto& [url, openable] : cases)
        EXPECT_EQ(IsOpenableUrl(url), openable) << url;

    // Cleared first, so the single error counted below is the one from the refused link.
    Log::ClearErrors();
    CreateDevice("")->OpenUrl("file:///etc/passwd");
    EXPECT_EQ(Log::Errors().size(), 1u);
}

}  // namespace
}  // namespace tov::desktop
