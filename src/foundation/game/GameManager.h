#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>
#include "foundation/core/MonoSingleton.h"
#include "foundation/data/BigInt.h"
#include "foundation/game/SystemLanguage.h"

namespace tov {

/// Owns the game's state that every screen shares: the gems, the language of all texts, and the
/// start of play once the title is up.
class GameManager : public MonoSingleton<GameManager> {
public:
    /// Starts the game once the title screen is up: the music, and the gems from the save.
    void Init();

    int64_t gem = 0;
    /// Adds gems, saves them and shows them; `source` says where they came from.
    void GetGem(int64_t amount, std::string_view source);
    /// Adds coins, times the income rate when `useRate`, saves them and shows them.
    void GetMoney(const BigInt& amount, bool useRate);
    BigInt money = 0;
    double moneyRate = 1;

    /// Ends the stage: pays its reward once and moves on to the next stage. `forced` ends it
    /// whatever the stage's progress (the testers' overlay does).
    void GameEnd(bool forced = false);

    /// Lift the main screen's gem or coin counter above every other screen, and put it back; the
    /// main screen fills them when it is set up.
    std::function<void()> HighlightGemUI;
    std::function<void()> HighlightMoneyUI;
    std::function<void()> HideGemUI;
    std::function<void()> HideMoneyUI;

    /// Picks the language of all texts: the saved choice, else the device's language when the game
    /// offers it, else English.
    void GetCountryCode();
    /// The language a device tag ("de", "zh-TW", "pt-BR") stands for.
    static SystemLanguage LanguageOfTag(std::string_view tag);
    /// The language every text is shown in.
    SystemLanguage systemLanguage = SystemLanguage::English;
    /// The languages offered, in the order of the save's language index.
    std::vector<SystemLanguage> supportedSystemLanguage{
        SystemLanguage::English,    SystemLanguage::Thai,
        SystemLanguage::Korean,     SystemLanguage::Japanese,
        SystemLanguage::ChineseTraditional, SystemLanguage::German,
        SystemLanguage::Indonesian, SystemLanguage::Portuguese,
    };
};

}  // namespace tov
