#pragma once
#include <functional>
#include <string_view>
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The ad layer: rewarded ads by placement name, paid through a callback when the ad completes.
class AdManager : public MonoSingleton<AdManager> {
public:
    /// Shows a rewarded ad for `placement` and runs `callback` when it completes; a player who holds
    /// the ad removal gets the callback at once. `offerPackage` offers the ad removal afterwards.
    void ShowReward(std::string_view placement, std::function<void()> callback, bool offerPackage);
};

}  // namespace tov
