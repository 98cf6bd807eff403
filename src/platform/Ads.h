#pragma once
#include <string>

namespace tov {

/// The two kinds of full-screen ad the game asks for.
enum class AdFormat { Interstitial, Rewarded };

/// What the ad service tells about one ad unit's ad.
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;    ///< the name the game showed it under; empty before a show
    std::string networkName;  ///< who filled the ad
    double revenue = 0;       ///< in US dollars
};

/// Receives the ad service's reports. They arrive on the main thread, during a frame.
class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(const AdInfo& ad) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const std::string& error) = 0;
    virtual void OnAdDisplayed(const AdInfo& ad) = 0;
    virtual void OnAdDisplayFailed(const AdInfo& ad, const std::string& error) = 0;
    virtual void OnAdClicked(const AdInfo& ad) = 0;
    /// The ad left the screen, watched to its end or not.
    virtual void OnAdHidden(const AdInfo& ad) = 0;
    /// A rewarded ad was watched to its end: its reward is earned.
    virtual void OnAdReceivedReward(const AdInfo& ad) = 0;
    virtual void OnAdRevenuePaid(const AdInfo& ad) = 0;
};

/// An ad service: it loads one ad at a time into each ad unit and puts it on screen on request.
/// Every operation answers later through the listener, never from inside the call.
class IAds {
public:
    virtual ~IAds() = default;
    /// Where the reports go; null stops them. The listener clears itself before it goes.
    virtual void SetListener(IAdListener* listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetPrivacy(bool userConsent, bool ageRestricted, bool doNotSell) = 0;
    /// Starts the service; `OnSdkInitialized` follows.
    virtual void Initialize() = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
};

}  // namespace tov
