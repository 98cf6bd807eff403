#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The offers of the main screen that a rewarded ad pays: the lobby offer that slides in every few
/// minutes with gems or coins, and the ad booster that raises the income rate for a while (for ever
/// for players who own the ad removal). The main screen only shows what this pushes into it.
class AdvertisingSystem : public MonoSingleton<AdvertisingSystem> {
public:
    /// Start-up step: reads the offer's timings and the booster's rate, and takes the time spent
    /// away off the saved booster time.
    Routine Init();
    /// Stage start: the lobby offer's cool-down begins and the booster starts counting.
    Routine Setting();
    /// Stage end: the lobby offer goes unpaid and the booster stops counting.
    Routine Over();

    /// Starts the cool-down before the next lobby offer, once the offer is open and none is waiting.
    void StartLobbyAdRewardCoolTime();
    /// Ends the offer on screen (claimed or timed out) and starts the next cool-down.
    void LobbyAdRewardShowEnd();
    /// The tutorial's gem offer, which stays until it is claimed.
    void StartLobbyAdRewardAfterTuto();
    /// The tutorial opened the offer for the first time: the regular cycle begins.
    void EndLobbyAdRewardTuto();

    /// The reward of one booster ad: one more booster duration on the saved time.
    void Booster();
    /// Recomputes the booster's duration and rate from the collection and shows them on its button.
    void BoosterValueUpdate();

    /// The rate the booster set on the last frame of a stage.
    double GetCurrentBoosterRate() const { return currentBoosterRate; }
    /// The offer's two states: waiting for its cool-down, or on screen.
    bool IsLobbyOfferWaiting() const { return coLobbyAdRewardsCool.IsRunning(); }
    bool IsLobbyOfferShown() const { return coLobbyAdRewardsShow.IsRunning(); }

private:
    void LobbyAdRewardsInit();
    void BoosterAdRewardsInit();
    void LobbyAdRewardsOver();
    void BoosterAdRewardsSetting();
    void BoosterAdRewardsOver();
    void StartLobbyAdRewardShowTime(float time);
    void StopLobbyRoutines();
    Routine LobbyAdRewardCoolCo();
    Routine LobbyAdRewardShowCo(float time);
    Routine BoosterAdCo();
    /// Gems when collection entry 2 is owned and its chance comes up, else coins.
    static bool DrawGemOffer();
    double BoostedRate() const { return boosterCoinRate * collectionRate; }

    float lobbyAdRewardCoolTime = 0;
    float lobbyAdRewardShowTime = 0;
    RoutineHandle coLobbyAdRewardsCool;
    RoutineHandle coLobbyAdRewardsShow;
    double boosterCoinRate = 1;
    double collectionRate = 1;
    float boosterTime = 0;
    double currentBoosterRate = 1;
    RoutineHandle coBoosterAd;
};

}  // namespace tov
