/*
 * Each public routine lets one frame pass before it sets inStage, so the flag keeps its old value
 * until the frame after the start.
 */
#include "progression/visitcat/VisitCatSystem.h"

namespace tov {

Routine VisitCatSystem::Init()
{
    co_await NextFrame{};
    VisitInit();
}

Routine VisitCatSystem::Setting()
{
    co_await NextFrame{};
    VisitSetting();
}

Routine VisitCatSystem::Over()
{
    co_await NextFrame{};
    VisitOver();
}

void VisitCatSystem::VisitInit() { inStage = false; }
void VisitCatSystem::VisitSetting() { inStage = true; }
void VisitCatSystem::VisitOver() { inStage = false; }

}  // namespace tov
