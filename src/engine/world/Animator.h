#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/world/AnimatorController.h"

namespace tov {

/// Plays a frame animation on the object's sprite renderer (on a screen, its image): a state machine
/// of named states, moved by integer parameters, calling the object's `AnimationEvents` at event
/// frames.
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return shared.get(); }

    /// Starts a state from its first frame; an unknown name logs an error and changes nothing.
    void Play(std::string_view state);
    /// Sets a parameter; the transitions it allows are taken in the next `Update`.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// The state playing, or empty without a controller.
    std::string_view CurrentState() const;
    int CurrentFrame() const;
    /// True when a state that does not loop has reached its end.
    bool IsFinished() const;

    /// controller="animations/coin_spin"
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void Update() override;

private:
    const AnimatorController::State* Current() const;
    void Enter(int state);
    void TakeTransition();
    void FireEvents(float from, float to);
    void ShowFrame() const;

    std::shared_ptr<const AnimatorController> shared;
    std::map<std::string, int, std::less<>> parameters;
    std::set<std::string, std::less<>> reportedCalls;  // unbound event names, logged once each
    int state = -1;
    float clock = 0;     // in frames since the state was entered
    int generation = 0;  // counts state changes, so an event that changes state ends the current pass
};

}  // namespace tov
