#include "progression/tutorial/TutorialManager.h"
#include "engine/core/GameObject.h"

namespace tov {

bool TutorialManager::OnTutorial() const { return tutoPanel != nullptr && tutoPanel->activeInHierarchy(); }

// The steps are recorded by the tutorial itself; until it runs in the game, none has been completed.
bool TutorialManager::CheckSucceedTutorial(int id) const { return false; }

}  // namespace tov
