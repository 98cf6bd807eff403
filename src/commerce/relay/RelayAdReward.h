#pragma once
#include "engine/core/Component.h"

namespace tov {

/// The daily relay of ad rewards: every ad that counts moves it on by one. It opens with the stage
/// named by "RELAY_AD_REWARD_OPEN".
class RelayAdReward : public Component {
public:
    void AddRelayRewardCount(int count) { relayCount += count; }
    int RelayCount() const { return relayCount; }
    /// The player has reached the stage from which the relay is open.
    bool IsOpenContents() const;

private:
    int relayCount = 0;
};

}  // namespace tov
