#pragma once
#include "engine/core/Object.h"
#include "service/cat/MapCat.h"

namespace tov {

class GameObject;

/// The door-to-door seller on the map: it stands on the stage's seller spot with its tray, and a
/// tap opens its offers. Its red dot marks the free gems until they are taken.
class VisitCat : public MapCat {
public:
    /// Made with the cat manager: dressed and hidden.
    void Init();
    /// Hidden, on stages before the sales open.
    void Off();
    /// The tap: the seller's offers.
    void Interact() override;
    /// The press and the tap at once, for the tutorial's step that points at the seller.
    void OnClickButton();
    /// The red dot shows until the first offer, the free gems, is taken.
    void UpdateRedDot();

    Ref<GameObject> reddot;

protected:
    void Awake() override;
};

}  // namespace tov
