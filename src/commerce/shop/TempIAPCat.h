#pragma once
#include "engine/core/Object.h"
#include "service/cat/MapCat.h"

namespace tov {

class GameObject;

/// The staff package's cat on the map: it stands on the stage's offer spot, in the costumes the
/// package grants, once the cat manager says the stage has grown far enough; a tap opens the offer.
/// Its hint arrow shows until the first tap of the run.
class TempIAPCat : public MapCat {
public:
    /// Start-up: dressed, the arrow back, hidden.
    void Init();
    /// Hidden: at every stage start, and once staff cat 3 is owned.
    void Delete();
    /// The tap: the first one hides the arrow; every one opens the offer.
    void Interact() override;

    Ref<GameObject> arrow;
    /// Tapped once in this run.
    bool touch = false;

protected:
    void Awake() override;
};

}  // namespace tov
