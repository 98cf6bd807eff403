#pragma once
#include "engine/core/Component.h"
#include "commerce/challenge/eChallengeType.h"

namespace tov {

/// The weekend challenge: from Friday to Sunday (UTC), once the player has come far enough, the
/// game's doings count towards its missions.
class ChallengeEvent : public Component {
public:
    /// The challenge runs: a weekend day, and the stage gate of "CHALLENGE_OPEN" reached.
    bool IsOpen() const;
    /// Adds to the progress of the missions of that kind while the challenge runs.
    virtual void SetValue(eChallengeType type, int value);
    /// At start-up: while the challenge runs, its start panel shows, unless an offer page is showing.
    void InitStartCheck(bool packageShow);
};

}  // namespace tov
