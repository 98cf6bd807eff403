#pragma once
#include "engine/core/Event.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class GameObject;

/// The focus tutorial and the unlocking of the main screen's buttons.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    /// True while a focus tutorial step is on screen (the tutorial panel is active).
    bool OnTutorial() const;
    GameObject* tutoPanel = nullptr;
    /// When a focus tutorial step comes on screen, and when it goes.
    Event<> TutoStartEvent;
    Event<> TutoEndEvent;
    /// True once the tutorial step `id` was completed.
    bool CheckSucceedTutorial(int id) const;
};

}  // namespace tov
