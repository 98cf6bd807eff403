#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

class BoxCollider2D;

/// A zone of the stage that darkens or restores the guests walking into it. Its box is the
/// collider on its object; leaving the zone does nothing.
class DayLightAction : public Component {
public:
    /// The state to set.
    bool isLightON = true;
    /// Apply even when the state does not change.
    bool isLightUpdate = false;
    /// Flip the current state instead of setting one.
    bool isLightToogle = false;

    /// What a collider that has just come in gets: the day light of the guest's skeleton, or of
    /// the car's sprite; anything else is left alone.
    void OnTriggerEnter2D(BoxCollider2D& other) const;

    void Configure(const Properties& props) override;

protected:
    void Update() override;

private:
    std::vector<Ref<BoxCollider2D>> inside;
    std::vector<Ref<BoxCollider2D>> seen;  ///< this frame's overlaps, kept to reuse its storage
};

}  // namespace tov
