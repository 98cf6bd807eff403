#pragma once
#include "engine/core/Component.h"

namespace tov {

/// The daily relay of ad rewards: every ad that counts moves it on by one. For now it only counts.
class RelayAdReward : public Component {
public:
    void AddRelayRewardCount(int count) { relayCount += count; }
    int RelayCount() const { return relayCount; }

private:
    int relayCount = 0;
};

}  // namespace tov
