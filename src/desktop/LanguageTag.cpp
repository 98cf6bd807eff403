#include "desktop/LanguageTag.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <SDL.h>

namespace tov::desktop {
namespace {

constexpr const char* kFallback = "en";

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

/// Chinese is told apart by script: traditional characters for Taiwan, Hong Kong and Macau.
std::string ChineseTag(std::string_view rest)
{
    const std::string lower = Lower(rest);
    for (const char* traditional : { "hant", "tw", "hk", "mo" })
        if (lower.find(traditional) != std::string::npos)
            return "zh-TW";
    return "zh-CN";
}

}  // namespace

std::string LanguageTagOf(std::string_view locale)
{
    // "ll_CC.encoding@modifier": the encoding and the modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t split = locale.find_first_of("_-");
    std::string language = Lower(locale.substr(0, split));
    if (language.empty() || language == "c" || language == "posix")
        return {};
    if (!std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); }))
        return {};
    if (language == "zh")
        return ChineseTag(split == std::string_view::npos ? "" : locale.substr(split + 1));
    // Indonesian still goes by its old code in some systems.
    if (language == "in")
        return "id";
    return language;
}

std::string DesktopLanguageTag()
{
    for (const char* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(variable);
        if (value == nullptr)
            continue;
        // LANGUAGE is a list in order of preference ("ko:en").
        const std::string_view list(value);
        const std::string_view first = list.substr(0, list.find(':'));
        if (std::string tag = LanguageTagOf(first); !tag.empty())
            return tag;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string tag;
        for (const SDL_Locale* l = locales; l->language && tag.empty(); ++l)
            tag = LanguageTagOf(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
        SDL_free(locales);
        if (!tag.empty())
            return tag;
    }
    return kFallback;
}

}  // namespace tov::desktop
