#pragma once

namespace tov {

/// A map object that the player can tap: pressed, it plays its press tween; released quickly on it,
/// it acts.
class IInteract {
public:
    virtual ~IInteract() = default;
    virtual void Interact() = 0;
    virtual void TouchTween() = 0;
};

}  // namespace tov
