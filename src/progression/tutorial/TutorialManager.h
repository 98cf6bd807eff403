#pragma once
#include "foundation/core/MonoSingleton.h"

namespace tov {

class GameObject;

/// The focus tutorial and the unlocking of the main screen's buttons.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    /// True while a focus tutorial step is on screen (the tutorial panel is active).
    bool OnTutorial() const;
    GameObject* tutoPanel = nullptr;
    /// True once the tutorial step `id` was completed.
    bool CheckSucceedTutorial(int id) const;
};

}  // namespace tov
