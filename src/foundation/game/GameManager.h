#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/data/BigInt.h"
#include "foundation/game/GameState.h"
#include "foundation/game/SystemLanguage.h"

namespace tov {

/// Owns what every system shares: the coins, the gems and the income rate (every change goes
/// through here, is written into the save record at once and shown on the screens), the state of
/// play, the language of all texts, the taps on map objects and the time spent away.
class GameManager : public MonoSingleton<GameManager> {
public:
    // Coins and gems.
    static BigInt GetMoney(const BigInt& _amount, bool rate);
    static bool UseMoney(const BigInt& _amount);
    static bool CheckMoney(const BigInt& _amount);
    static BigInt GetMoneyAmount();
    static void GetGem(int64_t _amount, std::string_view _type);
    static bool UseGem(int64_t _amount, std::string_view _type);
    static bool CheckGem(int64_t _amount);
    static int64_t GetGemAmount();
    /// Recomputes the income rate from the ad booster's factor, the double-coin reward and the boosts.
    static void SetMoneyRate(double rate);
    static GameState GetGameState();
    /// The init sequence has run to its end: the main screen is up and the stage's contents are open.
    static bool IsStartUpFinished();
    /// The init sequence is under way and not in the title's own second: its steps wait for
    /// nothing but the next frame, which the app may run at once instead of at the display's pace.
    static bool IsStartUpStepping();
    static void SetGameState(GameState _state);

    /// Pushes the coins and gems to every screen that shows them.
    void UIUpdate();
    void GemUIUpdate();
    void MoneyUIUpdate();

    /// Starts the game once the title screen is up: the music, the ad layer, the gems from the save,
    /// then the init sequence.
    void Init();
    /// The init sequence: waits for the outside services (each for a limited time) and the data,
    /// builds the saved stage and opens the main screen.
    Routine GameInitCo();
    /// Ends the cleared stage: pays its reward once, then changes to the next stage. It acts once per
    /// stage, only while a stage is played and only when every cooking table has reached the stage's
    /// goal, unless `force` is set (the debug overlay's clear).
    static void GameEnd(bool force = false);
    /// The stage change: tears the stage down, moves on, shows the next-stage screen, builds the next.
    Routine GameEndCo();
    /// The coins from the save: its decimal text, or the stage's start coins when it holds "-1".
    void LoadMoney();

    /// Picks the language of all texts: the saved choice, else the device's language when the game
    /// offers it, else English.
    void GetCountryCode();
    /// Changes the language (the settings screen) and rewrites every text.
    void UpdateCountryCode(SystemLanguage language);
    /// True when the language of the texts is one of these.
    bool CheckCountry(const std::vector<SystemLanguage>& languages) const;
    /// The language a device tag ("de", "zh-TW", "pt-BR") stands for.
    static SystemLanguage LanguageOfTag(std::string_view tag);

    GameState currentGameState = GameState::NotPlaying;
    BigInt money = 0;
    int64_t gem = 0;
    double moneyRate = 1;
    /// The longest press that still counts as a tap, in seconds.
    float touchInterval = 0.3f;
    bool isTouching = false;
    glm::vec2 lasPos{0, 0};
    float touchStartTime = 0;
    SystemLanguage systemLanguage = SystemLanguage::English;
    /// The languages offered, in the order of the save's language index.
    std::vector<SystemLanguage> supportedSystemLanguage{
        SystemLanguage::English,    SystemLanguage::Thai,
        SystemLanguage::Korean,     SystemLanguage::Japanese,
        SystemLanguage::ChineseTraditional, SystemLanguage::German,
        SystemLanguage::Indonesian, SystemLanguage::Portuguese,
    };
    /// Seconds spent away before this start, at least 0.
    double passedTime = 0;

    /// Lift the main screen's gem or coin counter above every other screen, and put it back; the
    /// main screen fills them when it is set up.
    std::function<void()> HighlightGemUI;
    std::function<void()> HighlightMoneyUI;
    std::function<void()> HideGemUI;
    std::function<void()> HideMoneyUI;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Waits until `ready` holds or `seconds` of real time have passed; says which service was left.
    static Routine WaitForService(std::function<bool()> ready, double seconds, const char* name);
    bool initStarted = false;
    bool stageEnding = false;
    bool startUpFinished = false;
    bool titleSecond = false;

    /// The map object under a screen point, pressed or tapped.
    void PressCheck(glm::vec2 canvasPoint);
    void TapCheck(glm::vec2 canvasPoint);
};

}  // namespace tov
