#pragma once
#include <functional>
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

/// What the ad service reports about the ads of one unit. Any report may be left empty. They
/// arrive on the main thread, during a frame, and never from inside the call that caused them.
struct AdUnitHandlers {
    std::function<void(const AdInfo& ad)> loaded;
    std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
    std::function<void(const AdInfo& ad)> displayed;
    std::function<void(const AdInfo& ad)> clicked;
    /// The ad left the screen, watched to its end or not.
    std::function<void(const AdInfo& ad)> hidden;
    std::function<void(const AdInfo& ad, const std::string& error)> displayFailed;
    /// Rewarded units only: the ad was watched to its end and its reward is earned.
    std::function<void(const AdInfo& ad)> receivedReward;
    /// Rewarded units only: the unit's own report of what the ad earned.
    std::function<void(const AdInfo& ad)> revenuePaid;
};

/// An ad service: it loads one ad at a time into each ad unit and puts it on screen on request.
/// Every operation answers later through the handlers, never from inside the call.
class IAds {
public:
    virtual ~IAds() = default;
    /// What runs once the service has started.
    virtual void SetInitializedHandler(std::function<void()> handler) = 0;
    /// Where the reports about the ads of one format go.
    virtual void SetUnitHandlers(AdFormat format, AdUnitHandlers handlers) = 0;
    /// The revenue report of every ad of a format, whichever unit showed it.
    virtual void SetRevenuePaidHandler(AdFormat format, std::function<void(const AdInfo& ad)> handler) = 0;
    /// Drops every handler; whoever set them clears them before it goes.
    virtual void ClearHandlers() = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetPrivacy(bool userConsent, bool ageRestricted, bool doNotSell) = 0;
    /// Starts the service; the initialised handler follows.
    virtual void Initialize() = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
};

}  // namespace tov
