#pragma once
#include <vector>
#include "foundation/core/MonoSingleton.h"
#include "foundation/game/SystemLanguage.h"

namespace tov {

/// Owns the game's state that every screen shares; for now the language of all texts.
class GameManager : public MonoSingleton<GameManager> {
public:
    /// The language every text is shown in.
    SystemLanguage systemLanguage = SystemLanguage::English;
    /// The languages offered, in the order of the save's language index.
    std::vector<SystemLanguage> supportedSystemLanguage{
        SystemLanguage::English,  SystemLanguage::Thai,   SystemLanguage::Korean,     SystemLanguage::Japanese,
        SystemLanguage::ChineseTraditional, SystemLanguage::German, SystemLanguage::Indonesian,
        SystemLanguage::Portuguese,
    };
};

}  // namespace tov
