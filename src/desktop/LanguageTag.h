#pragma once
#include <string>
#include <string_view>

namespace tov::desktop {

/// The game's tag for a desktop locale name ("ko_KR.UTF-8" gives "ko", "zh_TW" gives "zh-TW"); empty
/// for names that carry no language ("C", "POSIX", "").
std::string LanguageTagOf(std::string_view locale);

/// The language the desktop asks for: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that names
/// one, then the desktop's preferred locales, then "en".
std::string DesktopLanguageTag();

}  // namespace tov::desktop
