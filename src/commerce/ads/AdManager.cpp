#include "commerce/ads/AdManager.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <fmt/format.h>
#include "commerce/event/EventManager.h"
#include "commerce/shop/BMManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/AppsFlyerLogger.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "services/notification/AppNotification.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

// The ad platform's name in revenue reports.
constexpr const char* kAdPlatform = "house-cards";
constexpr const char* kRemoveAdsPackage = "remove_ads";
constexpr int kLongestRetryExponent = 6;
constexpr int kFirstMilestone = 5;
constexpr int kSecondMilestone = 10;
// The remove-ads offer follows a reward from this stage of the first area on.
constexpr int kOfferArea = 1;
constexpr int kOfferStage = 3;
constexpr int kOfferAutoShowsPerRun = 1;

const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }

const char* FormatName(AdFormat format) { return format == AdFormat::Rewarded ? "REWARDED" : "INTER"; }

}  // namespace

AppsFlyerLogger* AdManager::MyApp() const { return myApp.get(); }

bool AdManager::AdRemoved() { return DataManager::GetSaveData().bmSaveData.shop.adRemoveUser; }

std::string AdManager::GetNoAdsString() { return AdRemoved() ? "yes" : "no"; }

double AdManager::RetryDelay(int attempts)
{
    return std::pow(2.0, std::min(kLongestRetryExponent, attempts));
}

void AdManager::Init()
{
    sessionCount_RewardAd = 0;
    initialize = canShowInter = canShowReward = adPlaying = false;
    IAds* ads = Platform::Get().ads;
    test = true;
    // Leaving the app while an ad covers it, or before the layer is up, stamps no departure.
    AppNotification& notification = AppNotification::Instance();
    notification.adLayerStarting = [self = Ref<AdManager>(this)] { return self && self->test; };
    notification.adPlaying = [self = Ref<AdManager>(this)] { return self && self->adPlaying; };
    if (ads == nullptr) {
        Log::Warning("광고 : 광고 서비스가 없습니다");
        return;
    }
    ads->SetListener(this);
    ads->SetSdkKey(sdkKey);
    ads->Initialize();
}

void AdManager::OnDestroy()
{
    // The service outlives the scene; it must not call a manager that is gone.
    if (IAds* ads = Platform::Get().ads)
        ads->SetListener(nullptr);
    MonoSingleton::OnDestroy();
}

void AdManager::OnSdkInitialized()
{
    if (sessionCount_RewardAd > 0)
        return;
    sessionCount_RewardAd = 1;
    IAds& ads = *Platform::Get().ads;
    ads.SetPrivacy(true, false, false);
    LoadInterstitial();
    LoadRewardedAd();
    initialize = true;
    SFirebaseSystem::Init();
    GameObject& logger = Scene::Current()->Create("AppsFlyerLogger", &gameObject());
    myApp = &logger.AddComponent<AppsFlyerLogger>();
    myApp->Init();
    test = false;
}

void AdManager::LoadInterstitial()
{
    if (IAds* ads = Platform::Get().ads)
        ads->Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdManager::LoadRewardedAd()
{
    if (IAds* ads = Platform::Get().ads)
        ads->Load(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdManager::OnAdLoaded(const AdInfo& ad)
{
    if (ad.format == AdFormat::Rewarded) {
        rewardRetryAttempt = 0;
        canShowReward = true;
    } else {
        interRetryAttempt = 0;
        canShowInter = true;
    }
}

void AdManager::OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const std::string& error)
{
    const bool rewarded = format == AdFormat::Rewarded;
    Log::Debug("{}", rewarded ? "리워드 : 광고 로드 실패" : "인터 : 로드 실패");
    Log::Debug("{}", error);
    int& attempts = rewarded ? rewardRetryAttempt : interRetryAttempt;
    (rewarded ? canShowReward : canShowInter) = false;
    ++attempts;
    StartRoutine(RetryLoadCo(format, RetryDelay(attempts)));
}

// The service's own waits are real time: a held game must not hold the loading of its ads.
Routine AdManager::RetryLoadCo(AdFormat format, double delay)
{
    co_await RealSeconds(delay);
    if (format == AdFormat::Rewarded)
        LoadRewardedAd();
    else
        LoadInterstitial();
}

void AdManager::OnAdDisplayFailed(const AdInfo& ad, const std::string& error)
{
    const bool rewarded = ad.format == AdFormat::Rewarded;
    Log::Debug("{} {}", rewarded ? "리워드 : 송출 실패" : "인터 : 송출 실패", error);
    // No ad came on screen, so none is playing: left set, it would refuse every later ad and keep
    // the pause handlers idle for the rest of the run. The caller of an interstitial goes on
    // without one, as when none was ready; a reward is not paid.
    adPlaying = false;
    if (!rewarded)
        if (auto callback = std::exchange(adCallback, nullptr))
            callback();
    if (rewarded)
        LoadRewardedAd();
    else
        LoadInterstitial();
}

void AdManager::ShowReward(std::string_view type, std::function<void()> callback, bool package)
{
    rewardType = std::string(type);
    adCallback = std::move(callback);
    packageShow = package;
    if (AdRemoved()) {
        if (auto granted = std::exchange(adCallback, nullptr))
            granted();
        SendAdEvent("RewardADStart", rewardType);
        CountAd();
        return;
    }
    IAds* ads = Platform::Get().ads;
    if (ads == nullptr || !ads->IsReady(AdFormat::Rewarded, rewardedAdUnitId) || adPlaying) {
        Log::Debug("리워드 광고 송출 실패 : {} {} {}", rewardedAdUnitId, rewardType, TrueFalse(adPlaying));
        return;
    }
    canShowReward = false;
    adPlaying = true;
    ads->Show(AdFormat::Rewarded, rewardedAdUnitId, rewardType);
    SendAdEvent("RewardADStart", rewardType);
}

void AdManager::ShowInterstitial(std::string_view type, std::function<void()> callback)
{
    interType = std::string(type);
    if (AdRemoved()) {
        if (callback)
            callback();
        SendAdEvent("InterstitialStart", interType);
        CountAd();
        Log::Debug("인터스티셜 : 광고 제거 유저");
        return;
    }
    IAds* ads = Platform::Get().ads;
    if (ads && ads->IsReady(AdFormat::Interstitial, interstitialAdUnitId) && !adPlaying) {
        adCallback = std::move(callback);
        adPlaying = true;
        canShowInter = false;
        ads->Show(AdFormat::Interstitial, interstitialAdUnitId, interType);
        SendAdEvent("InterstitialStart", interType);
        return;
    }
    Log::Debug("인터스티셜 송출 실패 : 광고 송출 여부({}), 타입({})", TrueFalse(adPlaying), interType);
    if (callback)
        callback();
}

void AdManager::OnAdHidden(const AdInfo& ad)
{
    if (ad.format == AdFormat::Interstitial) {
        InterstitialClosed();
        return;
    }
    // A video closed before its end has paid nothing; its callback stays with the reward.
    adPlaying = false;
    LoadRewardedAd();
}

void AdManager::InterstitialClosed()
{
    SendAdEvent("InterstitialCompleted", interType);
    LoadInterstitial();
    ++DataManager::GetSaveData().bmSaveData.bmUserData.interAdViewCount;
    AdReset();
}

void AdManager::OnAdReceivedReward(const AdInfo& ad) { RewardPaid(); }

void AdManager::RewardPaid()
{
    int& views = DataManager::GetSaveData().bmSaveData.bmUserData.rewardAdViewCount;
    ++views;
    ++sessionCount_RewardAd;
    SendAdEvent("RewardADCompleted", rewardType);
    if (views == kFirstMilestone)
        SendMilestone("ad_reward_5");
    else if (views == kSecondMilestone)
        SendMilestone("ad_reward_10");
    AdReset();
    if (packageShow && StageManager::Instance().CheckMoreStage(kOfferArea, kOfferStage))
        OfferAdRemoval();
}

void AdManager::OfferAdRemoval()
{
    BMManager& shop = BMManager::Instance();
    if (!shop.CheckPackage_First(kRemoveAdsPackage, true))
        shop.CheckPackage_AutoShow(kRemoveAdsPackage, true, kOfferAutoShowsPerRun);
}

void AdManager::AdReset()
{
    // The callback runs while the ad still counts as playing; one it starts is its own.
    if (auto callback = std::exchange(adCallback, nullptr))
        callback();
    adPlaying = false;
    // The remove-ads button of the main screen shows once enough videos have been watched.
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->PackageUpdate();
    CountAd();
}

void AdManager::CountAd()
{
    if (RelayAdReward* relay = EventManager::relayAdReward.get())
        relay->AddRelayRewardCount(1);
    if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
        challenge->SetValue(eChallengeType::RewardVideo, 1);
}

void AdManager::SendAdEvent(std::string_view eventName, std::string_view type)
{
    const auto& position = DataManager::GetSaveData().gameSaveData;
    const std::vector<std::string> param{
        fmt::format("{}_NoAds", eventName), GetNoAdsString(),
        fmt::format("{}_Stage", eventName), std::to_string(position.Area),
        fmt::format("{}_Level", eventName), std::to_string(position.Stage),
        fmt::format("{}_Type", eventName),  std::string(type),
    };
    if (eventName == "InterstitialStart")
        Log::Debug("인터스티셜 시작 이벤트 로그");
    else if (eventName == "InterstitialCompleted")
        Log::Debug("인터스티셜 종료 이벤트 로그");
    SFirebaseSystem::EventLog(eventName, param);
    TDLogger::LogTDEvent(eventName, param);
}

void AdManager::SendMilestone(std::string_view eventName)
{
    Log::Debug("{}", eventName);
    SFirebaseSystem::EventLog(eventName, {});
    AppsFlyerLogger::Instance().LogEvent(eventName);
    TDLogger::LogTDEvent(eventName);
}

void AdManager::OnAdRevenuePaid(const AdInfo& ad)
{
    IAnalytics* analytics = Platform::Get().analytics;
    if (!Global::ProjectSettigData().isEventLogEnabled || analytics == nullptr)
        return;
    const std::vector<AnalyticsParam> params{
        {"ad_platform", kAdPlatform},  {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitId},
        {"ad_format", FormatName(ad.format)}, {"value", ad.revenue},    {"currency", "USD"},
    };
    analytics->Send(SFirebaseSystem::serviceName, "ad_impression", params);
}

}  // namespace tov
