// The main screen's offers in the real game: the lobby offer and the ad booster with their ads, the
// package buttons and the piggy counter read from the save, and the event chips.
#include <gtest/gtest.h>
#include "support_game/GameRunTest.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "platform/InputEvent.h"
#include "commerce/ads/AdManager.h"
#include "commerce/advertising/AdvertisingSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

// Waits of minutes are played in coarser steps; every timer here counts whole frames of game time.
constexpr float kLongFrame = 0.25f;
constexpr float kSlideSeconds = 0.5f;
// Longer than any ad card counts down.
constexpr float kLongestCardSeconds = 8;
// Time for the ad service to load the next ad after one closed.
constexpr float kReloadSeconds = 1;
// A Tuesday and a Friday, noon UTC.
constexpr double kFriday = 1'767'960'000;  // 2026-01-09T12:00:00Z

SaveData& Save() { return DataManager::GetSaveData(); }

class AdOffersTest : public GameRunTest {
protected:
    void TearDown() override
    {
        GameRunTest::TearDown();
        Global::OverrideProjectSetting("isEventLogEnabled", false);
    }
    /// Starts the game; `prepare` changes the save of a first start, which is then played again.
    void Start(const std::function<void(SaveData&)>& prepare = {}, double now = kTuesday)
    {
        Launch(now);
        if (prepare) {
            prepare(Save());
            DataManager::Instance().SaveNow();
            Launch(now);
        }
        // The ads' reports are read back from the analytics log.
        Global::OverrideProjectSetting("isEventLogEnabled", true);
    }
    void Launch(double now) { GameRunTest::Start(now); }
    void Run(float seconds, float frame = kFrame)
    {
        for (float t = 0; t < seconds; t += frame)
            app->RunFrame(frame, false);
    }
    /// Plays on until `done` holds, at most `seconds`; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds)
    {
        for (float t = 0; t < seconds && !done(); t += kFrame)
            app->RunFrame(kFrame, false);
        return done();
    }
    /// Watches the ad card to its end and closes it, as a player does: the game stands still while
    /// a card shows.
    void WatchAd()
    {
        Run(kLongestCardSeconds);
        app->Inject({InputEvent::Kind::KeyDown, {}, 0, "Escape"});
        Run(kReloadSeconds);
    }
    static InGamePanel& Panel() { return *UIHandler::GetPanel<InGamePanel>(); }
    static GameObject& Object(const char* name)
    {
        GameObject* o = Panel().gameObject().FindDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    static bool Shows(const char* name) { return Object(name).activeInHierarchy(); }
    static void Press(const char* name) { Object(name).GetComponent<Button>()->onClick.Invoke(); }
    static std::string TextOf(const char* name) { return Object(name).GetComponent<Text>()->text(); }
    static std::string TextOf(const char* child, const char* parent)
    {
        GameObject* o = Object(parent).FindDeep(child);
        return o ? o->GetComponent<Text>()->text() : "";
    }
    /// The placements of the rewarded ads asked for so far, from the analytics log.
    std::vector<std::string> RewardedPlacements() const
    {
        std::vector<std::string> placements;
        std::ifstream log(dataDir / "Analytics" / "events.jsonl");
        for (std::string line; std::getline(log, line);) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("name", "") == "RewardADStart")
                placements.push_back(event["params"].value("RewardADStart_Type", ""));
        }
        return placements;
    }
    static void Open(SaveData& save, int16_t content)
    {
        save.tutorialSaveData.contentsIdList.push_back(content);
    }

};

TEST_F(AdOffersTest, TheFirstCoinOfferComesAfterAMinuteOnStageTwoAndIsAGift)
{
    Start([](SaveData& save) {
        save.gameSaveData.Stage = 2;
        Open(save, ContentsIDGroup::LobbyAdUI);
    });
    Run(55, kLongFrame);
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject")) << "the first offer waits a minute";
    Run(10, kLongFrame);
    ASSERT_TRUE(Shows("lobbyAdRewardUIObject"));
    EXPECT_TRUE(Shows("lobbyAdRewardArea_Coin")) << "collection entry 2 is at level 0: coins only";
    EXPECT_TRUE(Shows("lobbyAdRewardArrow"));
    Press("lobbyAdRewardButton");
    EXPECT_FALSE(AdManager::Instance().AdPlaying()) << "the very first coin offer needs no ad";
    EXPECT_TRUE(Save().tutorialSaveData.viewLobbyAdReward);
    EXPECT_FALSE(Shows("lobbyAdRewardArrow"));
    Run(kSlideSeconds);
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject"));

    // The next one comes a full cool-down later and asks for an ad.
    const float coolDown = Global::GetDefineFloatValue("AD_REWARD_COOLTIME") * 60;
    Run(coolDown - 5, kLongFrame);
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject"));
    Run(10, kLongFrame);
    ASSERT_TRUE(Shows("lobbyAdRewardUIObject"));
    EXPECT_FALSE(Shows("lobbyAdRewardArrow"));
    Press("lobbyAdRewardButton");
    EXPECT_TRUE(AdManager::Instance().AdPlaying());
    EXPECT_EQ(RewardedPlacements(), std::vector<std::string>{"CoinGet"});
    WatchAd();
    EXPECT_EQ(Save().bmSaveData.bmUserData.rewardAdViewCount, 1);
    Run(kSlideSeconds);
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject")) << "a paid offer slides out";
}

TEST_F(AdOffersTest, OpeningTheOfferDuringAStageStartsItsCoolDown)
{
    Start();
    AdvertisingSystem& ads = AdvertisingSystem::Instance();
    EXPECT_FALSE(ads.IsLobbyOfferWaiting()) << "closed: no offer comes";
    TutorialManager::Instance().OpenLobbyAdReward();
    EXPECT_TRUE(ads.IsLobbyOfferWaiting());
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject"));
}

TEST_F(AdOffersTest, AGemOfferPaysItsGemsAfterAGemAd)
{
    Start([](SaveData& save) { Open(save, ContentsIDGroup::LobbyAdUI); });
    const int64_t gems = GameManager::GetGemAmount();
    const int offered = Global::GetDefineIntValue("AD_REWARD_GEM_VALUE");
    AdvertisingSystem::Instance().StartLobbyAdRewardAfterTuto();
    Run(kSlideSeconds);
    ASSERT_TRUE(Shows("lobbyAdRewardArea_Gem"));
    EXPECT_EQ(TextOf("lobbyAdRewardAmountText_Gem"), std::to_string(offered));
    Press("lobbyAdRewardButton");
    EXPECT_EQ(RewardedPlacements(), std::vector<std::string>{"GemGet"});
    WatchAd();
    EXPECT_EQ(GameManager::GetGemAmount(), gems + offered);
    EXPECT_TRUE(AdvertisingSystem::Instance().IsLobbyOfferWaiting()) << "the regular cycle takes over";
}

TEST_F(AdOffersTest, AnOfferLeftAloneTurnsRedAtHalfTimeAndGoesAtTheEnd)
{
    Start([](SaveData& save) {
        save.gameSaveData.Stage = 3;
        Open(save, ContentsIDGroup::LobbyAdUI);
    });
    const float coolDown = Global::GetDefineFloatValue("AD_REWARD_COOLTIME") * 60;
    const float shown = Global::GetDefineFloatValue("AD_REWARD_TIME");
    Run(coolDown - kStartSeconds - 1, kLongFrame);
    ASSERT_FALSE(Shows("lobbyAdRewardUIObject"));
    ASSERT_TRUE(RunUntil([] { return Shows("lobbyAdRewardUIObject"); }, kStartSeconds));
    const Image& bar = *Object("lobbyAdRewardRemainTimeFill").GetComponent<Image>();
    const Sprite* green = bar.sprite();
    Run(shown * 0.4f);
    EXPECT_EQ(bar.sprite(), green);
    EXPECT_NEAR(bar.transform().localScale().x, 0.6f, 0.05f);
    Run(shown * 0.2f);
    EXPECT_EQ(bar.sprite(), Panel().lobbyAdRewardFillSpriteRed);
    Run(shown * 0.4f + kSlideSeconds);
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject"));
    EXPECT_TRUE(AdvertisingSystem::Instance().IsLobbyOfferWaiting());
    EXPECT_EQ(Save().bmSaveData.bmUserData.rewardAdViewCount, 0);
}

TEST_F(AdOffersTest, EndingAStageTakesAShownOfferAwayUnpaid)
{
    Start([](SaveData& save) { Open(save, ContentsIDGroup::LobbyAdUI); });
    AdvertisingSystem::Instance().StartLobbyAdRewardAfterTuto();
    Run(kSlideSeconds);
    const int64_t gems = GameManager::GetGemAmount();
    GameManager::GameEnd(true);
    Run(kStartSeconds);
    ASSERT_EQ(StageManager::Instance().currentStageCount, 2);
    EXPECT_FALSE(Shows("lobbyAdRewardUIObject"));
    EXPECT_FALSE(AdvertisingSystem::Instance().IsLobbyOfferShown());
    EXPECT_TRUE(AdvertisingSystem::Instance().IsLobbyOfferWaiting()) << "the new stage waits afresh";
    EXPECT_LE(GameManager::GetGemAmount() - gems, StageManager::Instance().stageData[0].Complete_Reward_Num)
        << "at most the stage's own reward was paid";
}

TEST_F(AdOffersTest, TwoBoosterAdsGiveTwiceTheMinutesAndTheRateFollowsTheTimeLeft)
{
    Start([](SaveData& save) { Open(save, ContentsIDGroup::BoosterAdUI); });
    const float perAd = Global::GetDefineFloatValue("AD_BOOSTER_TIME") * 60;
    const float minutes = Global::GetDefineFloatValue("AD_BOOSTER_TIME");
    EXPECT_EQ(TextOf("boosterTimeTxt"), fmt::format("+{}min", minutes));
    EXPECT_TRUE(Shows("boosterEnableIcon")) << "ready while no booster runs";
    EXPECT_EQ(GameManager::Instance().moneyRate, 1);
    float& left = Save().advertisingSystemDaveData.boosterTime;
    for (int ad = 1; ad <= 2; ++ad) {
        Press("boosterButton");
        EXPECT_EQ(RewardedPlacements().size(), size_t(ad));
        EXPECT_EQ(RewardedPlacements().back(), "DoubleCoin");
        WatchAd();
        // The game stood still while the card showed: the booster ran down only while the next ad
        // loaded.
        EXPECT_NEAR(left, ad * perAd, ad * (kReloadSeconds + 2 * kFrame)) << ad;
    }
    Run(1);
    const double boosted = Global::GetDefineDoubleValue("AD_BOOSTER_COIN_RATE");
    EXPECT_EQ(GameManager::Instance().moneyRate, boosted);
    EXPECT_TRUE(Shows("boosterRemainTimeObject"));
    EXPECT_FALSE(Shows("boosterEnableIcon"));
    left = 0.5f;
    Run(1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(GameManager::Instance().moneyRate, 1);
    EXPECT_TRUE(Shows("boosterEnableIcon"));
}

TEST_F(AdOffersTest, AnAdFreePlayersBoosterNeverEndsAndItsButtonDoesNothing)
{
    Start([](SaveData& save) {
        Open(save, ContentsIDGroup::BoosterAdUI);
        save.bmSaveData.shop.adRemoveUser = true;
    });
    const double boosted = Global::GetDefineDoubleValue("AD_BOOSTER_COIN_RATE");
    EXPECT_EQ(GameManager::Instance().moneyRate, boosted) << "boosted from the start of the stage";
    EXPECT_TRUE(Shows("boosterInfinityObject"));
    EXPECT_FALSE(Shows("boosterButtonObject"));
    Press("boosterButton");
    Run(1);
    EXPECT_TRUE(RewardedPlacements().empty());
    EXPECT_EQ(Save().advertisingSystemDaveData.boosterTime, 0);
    EXPECT_EQ(GameManager::Instance().moneyRate, boosted);
}

TEST_F(AdOffersTest, TimeAwayIsTakenOffTheBooster)
{
    Start();
    struct Case {
        float saved;
        double away;
        float left;
    };
    for (const Case c : {Case{600, 100, 500}, Case{600, 700, 0}, Case{0, 50, 0}}) {
        Save().advertisingSystemDaveData.boosterTime = c.saved;
        GameManager::Instance().passedTime = c.away;
        AdvertisingSystem& ads = AdvertisingSystem::Instance();
        ads.StartRoutine(ads.Init());
        app->RunFrame(kFrame, false);
        // The stage's booster runs on by a frame meanwhile.
        EXPECT_NEAR(Save().advertisingSystemDaveData.boosterTime, c.left, 2 * kFrame)
            << c.saved << " " << c.away;
    }
}

TEST_F(AdOffersTest, PackageButtonsAndThePiggyCounterFollowTheSave)
{
    Start([](SaveData& save) {
        ShopPackageSaveData& packages = save.bmSaveData.shop.packageData;
        // Offered once and not bought; offered and bought; bought without an offer.
        packages.ids = {"starter_package", "x2_all_revenue", "remove_ads"};
        packages.buycounts = {0, 1, 1};
        packages.autoShowCounts = {1, 1, 0};
        save.bmSaveData.bmUserData.rewardAdViewCount = 5;
        save.bmSaveData.piggyBank.gem = 340;
    });
    // A starter package offered before and not bought offers itself again once a run, over the main
    // screen; its page's close returns there.
    ASSERT_EQ(UIHandler::GetCurrentPanel()->Key(), "PackagePanel");
    app->Inject({InputEvent::Kind::KeyDown, {}, 0, "Escape"});
    Run(0.5f);
    ASSERT_EQ(UIHandler::GetCurrentPanel()->Key(), "InGamePanel");
    EXPECT_TRUE(Shows("starterPackButton"));
    EXPECT_FALSE(Shows("doubleCoinButton"));
    EXPECT_FALSE(Shows("removeAdButton")) << "bought: never again, however many ads were watched";
    Run(1.1f);
    EXPECT_EQ(TextOf("label", "piggyBankButton"), "340/1200");
    // The offer button opens the same page.
    Press("starterPackButton");
    Run(0.5f);
    EXPECT_EQ(UIHandler::GetCurrentPanel()->Key(), "PackagePanel");
}

TEST_F(AdOffersTest, TheRelayAndChallengeChipsFollowTheirGates)
{
    struct Case {
        int stage;
        double now;
        bool relay, challenge;
    };
    for (const Case c : {Case{2, kFriday, false, false}, Case{3, kTuesday, true, false},
                         Case{3, kFriday, true, true}}) {
        SCOPED_TRACE(c.stage);
        Start([&c](SaveData& save) { save.gameSaveData.Stage = c.stage; }, c.now);
        Run(1.1f);
        // An open challenge announces itself over the main screen; the back key returns to it.
        EXPECT_EQ(UIHandler::GetCurrentPanel()->Key() == "ChallengeStartPanel", c.challenge);
        if (c.challenge) {
            app->Inject({InputEvent::Kind::KeyDown, {}, 0, "Escape"});
            Run(0.5f);
        }
        EXPECT_EQ(Shows("relayRewardUI"), c.relay);
        EXPECT_EQ(Shows("challengeUI"), c.challenge);
        if (c.challenge)  // Friday noon to Monday midnight
            EXPECT_EQ(TextOf("label", "challengeButton"), "2D 11H ");
        fs::remove_all(dataDir);
    }
}

}  // namespace
}  // namespace tov
