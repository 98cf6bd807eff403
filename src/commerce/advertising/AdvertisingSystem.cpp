/*
 * Runs two independent loops of routines, one for the lobby offer and one for the ad booster. The
 * lobby loop alternates between two handles: the cool-down routine draws gems or coins, pushes the
 * offer to the panel and starts the show routine, whose end starts the cool-down again. The
 * booster loop drains the saved booster time frame by frame and derives the income rate from it.
 * Init reads the timings and rates both loops use, so it must come before Setting; Over stops
 * both. The panel may be absent, and the timers run on without it.
 */
#include "commerce/advertising/AdvertisingSystem.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "service/cooking/CookingTableManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

constexpr float kSecondsPerMinute = 60;
// On the second stage the first coin offer comes soon, so that a new player meets it early.
constexpr float kFirstOfferWait = 60;
constexpr int kFirstOfferArea = 1, kFirstOfferStage = 2;
// The tutorial's offer stays until it is claimed.
constexpr float kTutorialOfferSeconds = 9'999'999;
constexpr float kRedBelow = 0.5f;
// Collection entries whose bonuses the offers read.
constexpr int32_t kGemChanceEntry = 2;
constexpr int32_t kBoosterRateEntry = 3;
constexpr int32_t kBoosterTimeEntry = 7;
constexpr int32_t kLobbyCoinEntry = 9;

InGamePanel* Panel() { return UIHandler::HasInstance() ? UIHandler::GetPanel<InGamePanel>() : nullptr; }

SaveData& Save() { return DataManager::GetSaveData(); }

// The gem draw uses this value as a chance; the coin offer and the booster use it as a factor.
double Bonus(int32_t entry) { return CollectionSystem::Instance().GetCollectionBuffValue(entry); }

}  // namespace

Routine AdvertisingSystem::Init()
{
    LobbyAdRewardsInit();
    BoosterAdRewardsInit();
    co_await NextFrame{};
}

Routine AdvertisingSystem::Setting()
{
    StartLobbyAdRewardCoolTime();
    BoosterAdRewardsSetting();
    co_await NextFrame{};
}

Routine AdvertisingSystem::Over()
{
    LobbyAdRewardsOver();
    BoosterAdRewardsOver();
    co_await NextFrame{};
}

void AdvertisingSystem::LobbyAdRewardsInit()
{
    // The cool-down is defined in minutes and kept in seconds; the show time is used as it is
    // defined, in seconds.
    lobbyAdRewardCoolTime = Global::GetDefineFloatValue("AD_REWARD_COOLTIME") * kSecondsPerMinute;
    lobbyAdRewardShowTime = Global::GetDefineFloatValue("AD_REWARD_TIME");
}

void AdvertisingSystem::StartLobbyAdRewardCoolTime()
{
    const bool open = TutorialManager::Instance().IsOpenContents(ContentsIDGroup::LobbyAdUI);
    if (!open || coLobbyAdRewardsCool.IsRunning())
        return;
    coLobbyAdRewardsCool = StartRoutine(LobbyAdRewardCoolCo());
}

bool AdvertisingSystem::DrawGemOffer()
{
    if (CollectionSystem::Instance().GetCollectionSaveData(kGemChanceEntry).Level <= 0)
        return false;
    // The chance is cut to a whole number first, so a bonus of 12.7 draws with 12.
    return SUtil::RandomFunc(int(Bonus(kGemChanceEntry)));
}

Routine AdvertisingSystem::LobbyAdRewardCoolCo()
{
    const bool firstOffer = StageManager::Instance().CheckStage(kFirstOfferArea, kFirstOfferStage)
        && !Save().tutorialSaveData.viewLobbyAdReward;
    co_await Seconds(firstOffer ? kFirstOfferWait : lobbyAdRewardCoolTime);
    // Clearing the handle before the offer is pushed makes IsLobbyOfferWaiting false by the time
    // the panel sets itself up.
    coLobbyAdRewardsCool.Reset();
    const bool gem = DrawGemOffer();
    BigInt amount;
    if (gem) {
        amount = Global::GetDefineIntValue("AD_REWARD_GEM_VALUE");
    } else {
        // The defined rate acts as a number of seconds of income: 50 coins a second, a rate of 600
        // and a bonus of 1.5 offer 45,000 coins.
        const double coins = CookingTableManager::Instance().GetRevenuePerSecond()
            * double(Global::GetDefineLongValue("AD_REWARD_COIN_RATE")) * Bonus(kLobbyCoinEntry);
        amount = SUtil::Multiply(BigInt(1), coins);
    }
    if (InGamePanel* panel = Panel())
        panel->LobbyAdRewardUISetting(gem, amount);
    StartLobbyAdRewardShowTime(-1);
}

void AdvertisingSystem::StartLobbyAdRewardShowTime(float time)
{
    StopRoutine(coLobbyAdRewardsShow);
    // A time below 1 selects the defined show time, which is what the -1 of the cool-down routine
    // asks for.
    coLobbyAdRewardsShow = StartRoutine(LobbyAdRewardShowCo(time < 1 ? lobbyAdRewardShowTime : time));
}

Routine AdvertisingSystem::LobbyAdRewardShowCo(float time)
{
    InGamePanel* panel = Panel();
    Image* fill = panel ? panel->lobbyAdRewardRemainTimeFill : nullptr;
    float elapsed = 0;
    bool red = false;
    while (elapsed < time) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        // The bar's width is the share of time left: 12 seconds into a 20-second offer it is 0.4,
        // which is below kRedBelow, so the sprite turns red, once per offer. Without a bar the
        // countdown still runs, so the offer still ends.
        const float left = std::max(0.f, 1 - elapsed / time);
        if (fill == nullptr)
            continue;
        fill->transform().SetLocalScale(glm::vec3(left, 1, 1));
        if (!red && left < kRedBelow) {
            fill->SetSprite(panel->lobbyAdRewardFillSpriteRed);
            red = true;
        }
    }
    // LobbyAdRewardShowEnd stops this handle, so it is cleared first; otherwise the routine would
    // stop itself while still running.
    coLobbyAdRewardsShow.Reset();
    LobbyAdRewardShowEnd();
}

void AdvertisingSystem::LobbyAdRewardShowEnd()
{
    StopRoutine(coLobbyAdRewardsShow);
    if (InGamePanel* panel = Panel())
        panel->LobbyAdRewardShowEnd();
    StartLobbyAdRewardCoolTime();
}

void AdvertisingSystem::StopLobbyRoutines()
{
    StopRoutine(coLobbyAdRewardsCool);
    // The panel is told only when an offer was on screen. Unlike LobbyAdRewardShowEnd, this starts
    // no new cool-down, which leaves the caller to decide what follows.
    if (coLobbyAdRewardsShow.IsRunning()) {
        StopRoutine(coLobbyAdRewardsShow);
        if (InGamePanel* panel = Panel())
            panel->LobbyAdRewardShowEnd();
    }
}

void AdvertisingSystem::StartLobbyAdRewardAfterTuto()
{
    // A pending cool-down would otherwise run out later and replace the tutorial's offer with a
    // regular one.
    StopLobbyRoutines();
    if (InGamePanel* panel = Panel())
        panel->LobbyAdRewardUISetting(true, BigInt(Global::GetDefineIntValue("AD_REWARD_GEM_VALUE")));
    StartLobbyAdRewardShowTime(kTutorialOfferSeconds);
}

void AdvertisingSystem::EndLobbyAdRewardTuto()
{
    // StartLobbyAdRewardCoolTime checks only the cool-down handle, so the show routine has to be
    // stopped here or both would run side by side.
    StopRoutine(coLobbyAdRewardsShow);
    StartLobbyAdRewardCoolTime();
}

// An offer on screen when the stage ends is taken away unpaid; the next stage waits a full cool-down.
void AdvertisingSystem::LobbyAdRewardsOver() { StopLobbyRoutines(); }

void AdvertisingSystem::BoosterAdRewardsInit()
{
    boosterCoinRate = Global::GetDefineDoubleValue("AD_BOOSTER_COIN_RATE");
    BoosterValueUpdate();
    // The booster runs out while the game is closed.
    float& saved = Save().advertisingSystemDaveData.boosterTime;
    // With 300 seconds saved and 500 spent away, the result is 0, not a debt that the next ad
    // would have to pay off.
    saved = float(std::max(0.0, double(saved) - GameManager::Instance().passedTime));
}

void AdvertisingSystem::BoosterValueUpdate()
{
    collectionRate = Bonus(kBoosterRateEntry);
    const double seconds = Global::GetDefineDoubleValue("AD_BOOSTER_TIME") * kSecondsPerMinute;
    // Whole seconds are kept: a bonus of 1.25 on 10 minutes gives 750 seconds, and the panel
    // receives 12.5 minutes.
    boosterTime = float(std::trunc(Bonus(kBoosterTimeEntry) * seconds));
    if (InGamePanel* panel = Panel())
        panel->BoosterAdRewardUISetting(boosterTime / kSecondsPerMinute, BoostedRate());
}

void AdvertisingSystem::Booster() { Save().advertisingSystemDaveData.boosterTime += boosterTime; }

void AdvertisingSystem::BoosterAdRewardsSetting()
{
    BoosterValueUpdate();
    // A second loop on the same saved time would drain it twice as fast.
    StopRoutine(coBoosterAd);
    coBoosterAd = StartRoutine(BoosterAdCo());
}

void AdvertisingSystem::BoosterAdRewardsOver() { StopRoutine(coBoosterAd); }

// The only caller that sets the income rate every frame, so the boosts and the double-coin reward
// reach the rate through it too.
Routine AdvertisingSystem::BoosterAdCo()
{
    while (true) {
        co_await NextFrame{};
        float& left = Save().advertisingSystemDaveData.boosterTime;
        double rate = 1;
        if (left > 0) {
            // On the frame the time runs out the rate is already back to 1, and the stored time
            // never stays below zero.
            left -= Time::deltaTime();
            if (left <= 0)
                left = 0;
            else
                rate = BoostedRate();
        }
        // Owners of the ad removal get the boosted rate whatever time is left, though any saved
        // time still drains above.
        if (Save().bmSaveData.shop.adRemoveUser)
            rate = BoostedRate();
        currentBoosterRate = rate;
        GameManager::SetMoneyRate(rate);
        if (InGamePanel* panel = Panel())
            panel->BoosterAdRewardUIUpdate(left);
    }
}

}  // namespace tov
