#pragma once

namespace tov {

/// The languages a device can be set to, as far as the game tells them apart.
enum class SystemLanguage {
    English,
    Thai,
    Korean,
    Japanese,
    ChineseTraditional,
    German,
    Indonesian,
    Portuguese,
    Spanish,
    French,
    ChineseSimplified,
    Unknown,
};

}  // namespace tov
