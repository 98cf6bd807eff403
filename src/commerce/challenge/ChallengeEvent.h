#pragma once
#include <chrono>
#include "commerce/challenge/eChallengeType.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace tov {

struct ChallengeSaveData;

/// The weekend challenge: from Friday to Sunday (UTC), once the player has come far enough, the
/// game's doings count towards its missions. Its tick keeps the stored weekend current and the main
/// screen's challenge button shown, counting down, while it runs.
class ChallengeEvent : public Component {
public:
    /// Start-up step: takes the save section and starts the once-a-second tick, then a frame.
    Routine Init();
    /// The challenge runs: a weekend day, and the stage gate of "CHALLENGE_OPEN" reached.
    bool IsOpen() const;
    /// Adds to the progress of the missions of that kind while the challenge runs.
    virtual void SetValue(eChallengeType type, int value);
    /// At start-up: while the challenge runs, its start panel shows, unless an offer page is showing.
    void InitStartCheck(bool packageShow);
    /// On a weekend day, a weekend other than the stored one starts afresh.
    void EventDayCheck();
    /// One tick: the stored weekend, the button, and while the challenge runs its time and the
    /// missions of playing and of coming back each day.
    void Tick();

private:
    Routine GameTimer();
    static std::chrono::sys_seconds NowUtc();
    ChallengeSaveData* saveData = nullptr;
    RoutineHandle gameTimer;
};

}  // namespace tov
