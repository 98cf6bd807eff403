#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/Ads.h"

namespace tov {

class AppsFlyerLogger;

/// The one door to the ad service: it keeps one interstitial and one rewarded ad loaded, shows them
/// under a placement name, pays rewards, and reports every ad. Players who own the ad removal never
/// see an ad: what they asked for is given at once.
class AdManager : public MonoSingleton<AdManager> {
public:
    /// The ad units and the service's key, settings of the build.
    static inline std::string sdkKey;
    static inline std::string interstitialAdUnitId = "0000000000000001";
    static inline std::string rewardedAdUnitId = "0000000000000002";

    /// Starts the ad service; `Initialize` turns true when it reports ready.
    void Init();

    /// Asks for a rewarded ad. `callback` grants the reward: once the ad has been watched to its end,
    /// at once for ad-removed players, and never when no ad can be shown. `package` offers the ad
    /// removal after the reward.
    void ShowReward(std::string_view type, std::function<void()> callback, bool package);
    /// Shows an interstitial ad; `callback` runs when it closes, or at once when none is shown.
    void ShowInterstitial(std::string_view type, std::function<void()> callback = {});

    void LoadInterstitial();
    void LoadRewardedAd();
    /// "yes" for a player who owns the ad removal, else "no".
    static std::string GetNoAdsString();
    /// Seconds to wait before loading again after `attempts` failed loads in a row.
    static double RetryDelay(int attempts);

    bool Initialize() const { return initialize; }
    bool CanShowInter() const { return canShowInter; }
    bool CanShowReward() const { return canShowReward; }
    bool AdPlaying() const { return adPlaying; }
    /// True from `Init` until the ready callback has done its work.
    bool StartingUp() const { return test; }
    /// The attribution service's object, made when the ad service is ready.
    AppsFlyerLogger* MyApp() const;

protected:
    void OnDestroy() override;

private:
    /// The service's ready report: once a run, it hooks the units' reports, loads both units and
    /// starts the analytics and attribution services.
    void OnSdkInitialized();
    void RegisterHandlers(IAds& ads);

    // The service's reports, unit by unit.
    void OnInterstitialLoadedEvent(const AdInfo& ad);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnInterstitialDisplayedEvent(const AdInfo& ad) {}
    void OnInterstitialClickedEvent(const AdInfo& ad) {}
    void OnInterstitialHiddenEvent(const AdInfo& ad);
    void OnInterstitialAdFailedToDisplayEvent(const AdInfo& ad, const std::string& error);
    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedAdDisplayedEvent(const AdInfo& ad) {}
    void OnRewardedAdClickedEvent(const AdInfo& ad) {}
    void OnRewardedAdRevenuePaidEvent(const AdInfo& ad) {}
    void OnRewardedAdHiddenEvent(const AdInfo& ad);
    void OnRewardedAdFailedToDisplayEvent(const AdInfo& ad, const std::string& error);
    void OnRewardedAdReceivedRewardEvent(const AdInfo& ad);
    /// The revenue of every ad, whatever its format.
    void OnAdRevenuePaidEvent(const AdInfo& ad);

    // What the two units' reports share.
    void UnitLoaded(AdFormat format);
    void UnitLoadFailed(AdFormat format, const std::string& error);
    void UnitFailedToDisplay(AdFormat format, const std::string& error);
    void AdReset();
    /// One more ad for the relay ad reward and the challenge's ad mission.
    static void CountAd();
    void OfferAdRemoval();
    Routine RetryLoadCo(AdFormat format, double delay);
    /// An ad report's name, its parameters' keys and the debug line written with it.
    struct AdEvent {
        const char* name;
        const char* noAds;
        const char* stage;
        const char* level;
        const char* type;
        const char* debugLine;
    };
    static const AdEvent interstitialStart, interstitialCompleted, rewardStart, rewardCompleted;
    void SendAdEvent(const AdEvent& event, std::string_view type);
    static void SendMilestone(std::string_view eventName);
    static bool AdRemoved();

    bool initialize = false;
    bool canShowInter = false;
    bool canShowReward = false;
    bool adPlaying = false;
    bool packageShow = false;
    bool test = false;
    std::function<void()> adCallback;
    std::string interType;
    std::string rewardType;
    int interRetryAttempt = 0;
    int rewardRetryAttempt = 0;
    int sessionCount_RewardAd = 0;
    Ref<AppsFlyerLogger> myApp;
};

}  // namespace tov
