#pragma once
#include <map>
#include "commerce/challenge/eChallengeType.h"
#include "engine/core/Component.h"

namespace tov {

/// The weekend challenge: the whole game reports progress on its missions here. For now it only
/// adds up what is reported, by mission kind.
class ChallengeEvent : public Component {
public:
    void SetValue(eChallengeType type, int value) { progress[type] += value; }
    int Value(eChallengeType type) const
    {
        const auto it = progress.find(type);
        return it == progress.end() ? 0 : it->second;
    }

private:
    std::map<eChallengeType, int> progress;
};

}  // namespace tov
