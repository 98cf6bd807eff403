/*
 * Drives the interstitial and the rewarded ad through the platform's ad service, from loading to
 * reporting. Init waits for the service's ready report; OnSdkInitialized then registers the
 * handlers that bring every later event back here and starts the first loads. Showing an ad stores
 * the caller's callback and sets adPlaying; the reports of a reward, a closed ad or a failed
 * display settle them. Both formats share that one callback slot and that one flag, so a second ad
 * is refused while one is playing. A failed load is tried again after a growing delay.
 */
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

// The four reports of an ad and their keys: the area goes under _Stage, the stage under _Level.
const AdManager::AdEvent AdManager::interstitialStart{
    "InterstitialStart",       "InterstitialStart_NoAds", "InterstitialStart_Stage",
    "InterstitialStart_Level", "InterstitialStart_Type",  "인터스티셜 시작 이벤트 로그"};
const AdManager::AdEvent AdManager::interstitialCompleted{
    "InterstitialCompleted",       "InterstitialCompleted_NoAds", "InterstitialCompleted_Stage",
    "InterstitialCompleted_Level", "InterstitialCompleted_Type",  "인터스티셜 종료 이벤트 로그"};
// The null debug line makes SendAdEvent skip its log for the rewarded reports; the interstitial
// ones have a text.
const AdManager::AdEvent AdManager::rewardStart{"RewardADStart", "RewardADStart_NoAds", "RewardADStart_Stage",
    "RewardADStart_Level", "RewardADStart_Type", nullptr};
const AdManager::AdEvent AdManager::rewardCompleted{"RewardADCompleted", "RewardADCompleted_NoAds",
    "RewardADCompleted_Stage", "RewardADCompleted_Level", "RewardADCompleted_Type", nullptr};

// Null until OnSdkInitialized has made the logger.
AppsFlyerLogger* AdManager::MyApp() const { return myApp.get(); }

// Read from the save on each call, not cached, so a purchase counts from the next ad request on.
bool AdManager::AdRemoved() { return DataManager::GetSaveData().bmSaveData.shop.adRemoveUser; }

std::string AdManager::GetNoAdsString() { return AdRemoved() ? "yes" : "no"; }

// The wait doubles with each failure up to the cap: 1 failure gives 2 seconds, 3 give 8, and 6 or
// more give 2^6 = 64.
double AdManager::RetryDelay(int attempts)
{
    return std::pow(2.0, std::min(kLongestRetryExponent, attempts));
}

void AdManager::Init()
{
    // Back to zero, which also lets the next ready report through the guard in OnSdkInitialized.
    sessionCount_RewardAd = 0;
    initialize = canShowInter = canShowReward = adPlaying = false;
    IAds* ads = Platform::Get().ads;
    test = true;
    // Leaving the app while an ad covers it, or before the layer is up, stamps no departure.
    AppNotification& notification = AppNotification::Instance();
    // Both lambdas hold a Ref and test it before use, so they answer false once it no longer
    // points to a manager.
    notification.adLayerStarting = [self = Ref<AdManager>(this)] { return self && self->test; };
    notification.adPlaying = [self = Ref<AdManager>(this)] { return self && self->adPlaying; };
    if (ads == nullptr) {
        Log::Warning("광고 : 광고 서비스가 없습니다");
        return;
    }
    // Set before Initialize, so that a ready report made during that call already finds its
    // handler.
    ads->SetInitializedHandler([this] { OnSdkInitialized(); });
    ads->SetSdkKey(sdkKey);
    ads->Initialize();
}

void AdManager::OnDestroy()
{
    // The service outlives the scene; it must not call a manager that is gone.
    if (IAds* ads = Platform::Get().ads)
        ads->ClearHandlers();
    MonoSingleton::OnDestroy();
}

void AdManager::OnSdkInitialized()
{
    // The session count doubles as the once-only guard: it is at least 1 after the first ready
    // report, so a repeated one neither registers handlers nor makes a second logger.
    if (sessionCount_RewardAd > 0)
        return;
    // Counting starts at 1, not 0: after two paid rewards the value is 3.
    sessionCount_RewardAd = 1;
    IAds& ads = *Platform::Get().ads;
    ads.SetPrivacy(true, false, false);
    // The handlers go in before the loads, otherwise a quick load report could arrive with nobody
    // listening.
    RegisterHandlers(ads);
    LoadInterstitial();
    LoadRewardedAd();
    initialize = true;
    SFirebaseSystem::Init();
    GameObject& logger = Scene::Current()->Create("AppsFlyerLogger", &gameObject());
    myApp = &logger.AddComponent<AppsFlyerLogger>();
    myApp->Init();
    // Cleared last, so StartingUp stays true through the whole set-up above.
    test = false;
}

// The handlers belong to this manager, which clears them before it goes.
void AdManager::RegisterHandlers(IAds& ads)
{
    // The game asks for no banners, so only the two full-screen formats report revenue.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        ads.SetRevenuePaidHandler(format, [this](const AdInfo& ad) { OnAdRevenuePaidEvent(ad); });
    AdUnitHandlers inter;
    inter.loaded = [this](const AdInfo& ad) { OnInterstitialLoadedEvent(ad); };
    inter.loadFailed = [this](const std::string& id, const std::string& e) {
        OnInterstitialLoadFailedEvent(id, e);
    };
    inter.displayed = [this](const AdInfo& ad) { OnInterstitialDisplayedEvent(ad); };
    inter.clicked = [this](const AdInfo& ad) { OnInterstitialClickedEvent(ad); };
    inter.hidden = [this](const AdInfo& ad) { OnInterstitialHiddenEvent(ad); };
    inter.displayFailed = [this](const AdInfo& ad, const std::string& e) {
        OnInterstitialAdFailedToDisplayEvent(ad, e);
    };
    ads.SetUnitHandlers(AdFormat::Interstitial, std::move(inter));
    AdUnitHandlers reward;
    reward.loaded = [this](const AdInfo& ad) { OnRewardedAdLoadedEvent(ad); };
    reward.loadFailed = [this](const std::string& id, const std::string& e) {
        OnRewardedAdLoadFailedEvent(id, e);
    };
    reward.displayed = [this](const AdInfo& ad) { OnRewardedAdDisplayedEvent(ad); };
    reward.clicked = [this](const AdInfo& ad) { OnRewardedAdClickedEvent(ad); };
    // This handler's method is empty: the revenue handler set above already reports both formats,
    // and a report here too would count rewarded revenue twice.
    reward.revenuePaid = [this](const AdInfo& ad) { OnRewardedAdRevenuePaidEvent(ad); };
    reward.hidden = [this](const AdInfo& ad) { OnRewardedAdHiddenEvent(ad); };
    reward.displayFailed = [this](const AdInfo& ad, const std::string& e) {
        OnRewardedAdFailedToDisplayEvent(ad, e);
    };
    reward.receivedReward = [this](const AdInfo& ad) { OnRewardedAdReceivedRewardEvent(ad); };
    ads.SetUnitHandlers(AdFormat::Rewarded, std::move(reward));
}

// Only starts the load; the outcome comes back through the unit's loaded or loadFailed handler.
// Without an ad service nothing happens.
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

void AdManager::OnInterstitialLoadedEvent(const AdInfo& ad) { UnitLoaded(AdFormat::Interstitial); }

void AdManager::OnRewardedAdLoadedEvent(const AdInfo& ad) { UnitLoaded(AdFormat::Rewarded); }

// A successful load ends the run of failures, so the next failure waits 2 seconds again instead of
// going on from the longer delay.
void AdManager::UnitLoaded(AdFormat format)
{
    if (format == AdFormat::Rewarded) {
        rewardRetryAttempt = 0;
        canShowReward = true;
    } else {
        interRetryAttempt = 0;
        canShowInter = true;
    }
}

void AdManager::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const std::string& error)
{
    Log::Debug("인터 : 로드 실패");
    UnitLoadFailed(AdFormat::Interstitial, error);
}

void AdManager::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const std::string& error)
{
    Log::Debug("리워드 : 광고 로드 실패");
    UnitLoadFailed(AdFormat::Rewarded, error);
}

// Each format keeps its own failure count, so trouble with one does not slow the other. The
// retry's load reports back here if it fails again, and this goes on without a limit on tries
// until a load succeeds.
void AdManager::UnitLoadFailed(AdFormat format, const std::string& error)
{
    Log::Debug("{}", error);
    const bool rewarded = format == AdFormat::Rewarded;
    int& attempts = rewarded ? rewardRetryAttempt : interRetryAttempt;
    (rewarded ? canShowReward : canShowInter) = false;
    // Raised before the delay is worked out: the first failure waits 2^1 = 2 seconds, not 2^0 = 1.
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

void AdManager::OnInterstitialAdFailedToDisplayEvent(const AdInfo& ad, const std::string& error)
{
    Log::Debug("인터 : 송출 실패 {}", error);
    UnitFailedToDisplay(AdFormat::Interstitial, error);
}

void AdManager::OnRewardedAdFailedToDisplayEvent(const AdInfo& ad, const std::string& error)
{
    Log::Debug("리워드 : 송출 실패 {}", error);
    UnitFailedToDisplay(AdFormat::Rewarded, error);
}

void AdManager::UnitFailedToDisplay(AdFormat format, const std::string& error)
{
    // No ad came on screen, so none is playing: left set, it would refuse every later ad and keep
    // the pause handlers idle for the rest of the run. The caller of an interstitial goes on
    // without one, as when none was ready; a reward is not paid.
    adPlaying = false;
    if (format == AdFormat::Interstitial) {
        // The slot is emptied before the call, so a callback that asks for another ad can store
        // its own callback without having it wiped afterwards.
        if (auto callback = std::exchange(adCallback, nullptr))
            callback();
        LoadInterstitial();
    } else {
        LoadRewardedAd();
    }
}

// The type and the package flag are kept in members because the reward report, which needs both,
// arrives long after this call has returned.
void AdManager::ShowReward(std::string_view type, std::function<void()> callback, bool package)
{
    rewardType = std::string(type);
    adCallback = std::move(callback);
    packageShow = package;
    // An owner of the ad removal gets the reward at once. The start report and the ad count still
    // go out, but there is no completed report, no raise of the saved view count and no removal
    // offer.
    if (AdRemoved()) {
        if (auto granted = std::exchange(adCallback, nullptr))
            granted();
        SendAdEvent(rewardStart, rewardType);
        CountAd();
        return;
    }
    IAds* ads = Platform::Get().ads;
    // The service itself is asked whether an ad is ready; canShowReward only feeds the public
    // getter.
    if (ads == nullptr || !ads->IsReady(AdFormat::Rewarded, rewardedAdUnitId) || adPlaying) {
        Log::Debug("리워드 광고 송출 실패 : {} {} {}", rewardedAdUnitId, rewardType, TrueFalse(adPlaying));
        return;
    }
    // Both flags change before Show, so that a report made within that call, such as a failed
    // display, has the last word on them.
    canShowReward = false;
    adPlaying = true;
    ads->Show(AdFormat::Rewarded, rewardedAdUnitId, rewardType);
    SendAdEvent(rewardStart, rewardType);
}

void AdManager::ShowInterstitial(std::string_view type, std::function<void()> callback)
{
    interType = std::string(type);
    // The caller goes on at once; the request is still reported as a start, with "yes" under the
    // no-ads key, and still counts as an ad.
    if (AdRemoved()) {
        if (callback)
            callback();
        SendAdEvent(interstitialStart, interType);
        CountAd();
        Log::Debug("인터스티셜 : 광고 제거 유저");
        return;
    }
    IAds* ads = Platform::Get().ads;
    if (ads && ads->IsReady(AdFormat::Interstitial, interstitialAdUnitId) && !adPlaying) {
        // Stored only once the ad is sure to be asked for: a refused request runs its own callback
        // below and leaves that of the ad on screen untouched.
        adCallback = std::move(callback);
        adPlaying = true;
        canShowInter = false;
        ads->Show(AdFormat::Interstitial, interstitialAdUnitId, interType);
        SendAdEvent(interstitialStart, interType);
        return;
    }
    Log::Debug("인터스티셜 송출 실패 : 광고 송출 여부({0}), 타입({1})", TrueFalse(adPlaying), interType);
    if (callback)
        callback();
}

// A video closed before its end has paid nothing; its callback stays with the reward.
void AdManager::OnRewardedAdHiddenEvent(const AdInfo& ad)
{
    // Cleared here as well as in AdReset, because a video closed early brings no reward report and
    // AdReset would not run for it.
    adPlaying = false;
    LoadRewardedAd();
}

// An interstitial is complete when it closes. The next one starts loading before AdReset runs the
// caller's callback, and the saved view count rises only for ads really shown, not for requests of
// ad-removed players.
void AdManager::OnInterstitialHiddenEvent(const AdInfo& ad)
{
    SendAdEvent(interstitialCompleted, interType);
    LoadInterstitial();
    ++DataManager::GetSaveData().bmSaveData.bmUserData.interAdViewCount;
    AdReset();
}

void AdManager::OnRewardedAdReceivedRewardEvent(const AdInfo& ad)
{
    int& views = DataManager::GetSaveData().bmSaveData.bmUserData.rewardAdViewCount;
    // Raised before AdReset, so the main screen's panel refreshed there sees the new count.
    ++views;
    ++sessionCount_RewardAd;
    SendAdEvent(rewardCompleted, rewardType);
    // The count lives in the save and goes on across sessions. Testing for equality sends a
    // milestone on the 5th and the 10th view only, not on each view after them.
    if (views == kFirstMilestone)
        SendMilestone("ad_reward_5");
    else if (views == kSecondMilestone)
        SendMilestone("ad_reward_10");
    AdReset();
    // The offer comes after AdReset, so the player has the reward before being asked to buy. It
    // needs both the caller's package flag and the stage check.
    if (packageShow && StageManager::Instance().CheckMoreStage(kOfferArea, kOfferStage))
        OfferAdRemoval();
}

void AdManager::OfferAdRemoval()
{
    BMManager& shop = BMManager::Instance();
    // The automatic show is tried only if the first check returns false, so one reward does not
    // set off both.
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

// Reached through AdReset for a closed interstitial or a paid reward, and directly for ad-removed
// players. Interstitials therefore add to the RewardVideo value too. Either event may be absent,
// and its part is then skipped.
void AdManager::CountAd()
{
    if (RelayAdReward* relay = EventManager::relayAdReward.get())
        relay->AddRelayRewardCount(1);
    if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
        challenge->SetValue(eChallengeType::RewardVideo, 1);
}

void AdManager::SendAdEvent(const AdEvent& event, std::string_view type)
{
    const auto& position = DataManager::GetSaveData().gameSaveData;
    // The parameters are one flat list of key, value, key, value. In area 1, stage 3, a rewarded
    // start carries RewardADStart_Stage, 1, RewardADStart_Level, 3. The pairs must stay in step,
    // and the position is the one saved at the moment of sending.
    const std::vector<std::string> param{
        event.noAds, GetNoAdsString(),          event.stage, std::to_string(position.Area),
        event.level, std::to_string(position.Stage), event.type,  std::string(type),
    };
    if (event.debugLine)
        Log::Debug("{}", event.debugLine);
    SFirebaseSystem::EventLog(event.name, param);
    TDLogger::LogTDEvent(event.name, param);
}

// Goes to three services without parameters, AppsFlyerLogger included, while SendAdEvent writes to
// the other two only.
void AdManager::SendMilestone(std::string_view eventName)
{
    Log::Debug("{}", eventName);
    SFirebaseSystem::EventLog(eventName, {});
    AppsFlyerLogger::Instance().LogEvent(eventName);
    TDLogger::LogTDEvent(eventName);
}

void AdManager::OnAdRevenuePaidEvent(const AdInfo& ad)
{
    IAnalytics* analytics = Platform::Get().analytics;
    // With event logging switched off, or no analytics on the platform, the revenue is dropped and
    // not kept for later.
    if (!Global::ProjectSettigData().isEventLogEnabled || analytics == nullptr)
        return;
    // The currency is fixed, so ad.revenue is taken as US dollars whatever network paid it.
    const std::vector<AnalyticsParam> params{
        {"ad_platform", kAdPlatform},  {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitId},
        {"ad_format", FormatName(ad.format)}, {"value", ad.revenue},    {"currency", "USD"},
    };
    analytics->Send(SFirebaseSystem::serviceName, "ad_impression", params);
}

}  // namespace tov
