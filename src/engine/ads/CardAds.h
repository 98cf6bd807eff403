#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "engine/ads/AdCard.h"
#include "engine/ads/CardAdsClock.h"
#include "engine/core/Object.h"
#include "platform/Ads.h"

namespace tov {

/// The desktop's ad service, our own: an ad is a full-screen card on a canvas above everything,
/// with a countdown, that holds the game's time while it shows. A rewarded ad earns its reward only
/// when its countdown ends. Loads take a moment and can be told to find no ad, as a real service's
/// sometimes do.
class CardAds : public IAds {
public:
    /// The service's name, as the revenue reports give it.
    static constexpr std::string_view serviceName = "house-cards";

    struct Options {
        double initSeconds = 0.1;           ///< before the service reports ready
        double loadSeconds = 0.5;           ///< before a load has its ad
        double rewardedSeconds = 5;         ///< the rewarded card's countdown
        double interstitialSeconds = 5;     ///< the interstitial card's countdown
        double interstitialCloseAfter = 2;  ///< the interstitial's close button shows this early
        std::string cardTemplate = "templates/ads/AdCard";
    };

    CardAds();
    explicit CardAds(Options options);
    ~CardAds() override;
    CardAds(const CardAds&) = delete;
    CardAds& operator=(const CardAds&) = delete;

    /// The card's texts by key; without it the keys show.
    std::function<std::string(std::string_view)> localize;
    /// The next `count` loads find no ad.
    void FailNextLoads(int count) { failLoads = count; }

    void SetInitializedHandler(std::function<void()> handler) override { initialized = std::move(handler); }
    void SetUnitHandlers(AdFormat format, AdUnitHandlers handlers) override;
    void SetRevenuePaidHandler(AdFormat format, std::function<void(const AdInfo& ad)> handler) override;
    void ClearHandlers() override;
    void SetSdkKey(const std::string& key) override {}
    void SetPrivacy(bool userConsent, bool ageRestricted, bool doNotSell) override {}
    void Initialize() override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    /// The card on screen, or null.
    AdCard* Card() const { return card.get(); }
    /// Runs what is due after `seconds` of real time; the service's clock object calls it each frame.
    void Tick(double seconds);

private:
    struct Job {
        double due;
        std::function<void()> run;
    };
    void After(double seconds, std::function<void()> run);
    void EnsureClock();
    void CloseCard(const AdInfo& ad);
    static std::string UnitKey(AdFormat format, const std::string& adUnitId);

    Options options;
    AdUnitHandlers& Unit(AdFormat format)
    {
        return format == AdFormat::Rewarded ? rewardedUnit : interstitialUnit;
    }
    std::function<void(const AdInfo& ad)>& Revenue(AdFormat format)
    {
        return format == AdFormat::Rewarded ? rewardedRevenue : interstitialRevenue;
    }

    std::function<void()> initialized;
    AdUnitHandlers interstitialUnit;
    AdUnitHandlers rewardedUnit;
    std::function<void(const AdInfo& ad)> interstitialRevenue;
    std::function<void(const AdInfo& ad)> rewardedRevenue;
    std::map<std::string, bool> loaded;  ///< by format and unit
    std::vector<Job> jobs;
    double now = 0;
    int failLoads = 0;
    float heldTimeScale = 1;
    Ref<AdCard> card;
    Ref<CardAdsClock> clock;
};

}  // namespace tov
