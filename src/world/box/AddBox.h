#pragma once
#include <functional>
#include <vector>
#include "engine/core/Object.h"
#include "foundation/core/PoolableMono.h"
#include "world/box/IInteract.h"

namespace tov {

class Animator;
class BoxArrow;
class ParticleSystem;
class SpriteRenderer;

/// The pooled gift box that stands where something new will appear (a cat, dining tables, a
/// cooking spot). Its owner gives it an open action; a tap opens it, and its opening animation
/// runs the action when it bursts and then gives the box back to the pool.
class AddBox : public PoolableMono, public IInteract {
public:
    using Action = std::function<void()>;

    /// The animation states and the events of the opening clip.
    static constexpr const char* kIdleState = "box_idle";
    static constexpr const char* kOpenState = "box_open";
    static constexpr const char* kOpenEvent = "OpenCallBack";
    static constexpr const char* kReturnEvent = "Return";

    /// Set by the first tap; later taps do nothing more.
    bool isOpen = false;
    Action touchCallback;
    Action openCallback;

    /// Finds the animator, the sprite, the two effects and the arrow among the children.
    void Init() override;
    /// A fresh box: closed, without actions, with the arrow on the first two stages only.
    void Setting() override;
    void Resetting() override {}
    /// Plays the idle state, orders the sprite and the effects by height, and adds the actions to
    /// those already given (both run, the earlier first).
    void SettingCallback(Action open, Action touch);
    void Interact() override;
    void TouchTween() override {}
    /// Asks for the opening animation; asking while it plays does not start it again.
    virtual void Open();
    /// Run by the opening animation when the box bursts.
    void OpenCallBack();
    /// Run by the opening animation at its end: back to the pool.
    void Return();

    Animator* anim() const;
    SpriteRenderer* sr() const;
    BoxArrow* arrow() const;

private:
    static void Chain(Action& stored, Action more);
    void HideArrow();
    void OrderEffects(const Ref<ParticleSystem>& fx, int order);

    Ref<Animator> animator;
    Ref<SpriteRenderer> sprite;
    Ref<ParticleSystem> idleFx;
    Ref<ParticleSystem> openFx;
    Ref<BoxArrow> hint;
    /// The open animation has been asked for since the box was taken from the pool.
    bool opening = false;
};

/// The box where a new cat appears; a tap opens it at once.
class CatBox : public AddBox {
public:
    void Interact() override;
};

/// The box where a group's next dining tables appear; a tap opens it at once.
class TableBox : public AddBox {
public:
    void Interact() override;
};

/// The box over a cooking table's next spot: a tap runs its touch action, and the cooking table
/// opens all its boxes.
class CookingBox : public AddBox {};

}  // namespace tov
