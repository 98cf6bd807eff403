#include "progression/tutorial/TutorialManager.h"
#include "engine/core/GameObject.h"

namespace tov {

bool TutorialManager::OnTutorial() const { return tutoPanel != nullptr && tutoPanel->activeInHierarchy(); }

}  // namespace tov
