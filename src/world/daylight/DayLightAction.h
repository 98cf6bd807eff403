#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

class BoxCollider2D;

/// A zone of the stage that darkens or restores the guests walking into it. Its box is the
/// collider on its object, which it takes out of the overlap queries when it wakes: a zone is a
/// trigger and never catches a tap meant for what stands in it. Leaving the zone does nothing.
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
    void Awake() override;
    void Update() override;

private:
    Ref<BoxCollider2D> zone;
    std::vector<Ref<BoxCollider2D>> inside;
    std::vector<Ref<BoxCollider2D>> seen;  ///< this frame's overlaps, kept to reuse its storage
    std::vector<BoxCollider2D*> hits;  ///< the query's answer, kept likewise
};

}  // namespace tov
