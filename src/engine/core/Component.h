#pragma once
#include <string>
#include <string_view>
#include "engine/core/Object.h"

namespace tov {

class GameObject;
class Transform;
class RectTransform;
class Routine;
class RoutineHandle;
class Properties;

/// Base of every behaviour on a scene object. The scene calls the hooks:
/// `Awake` once when the object is first active (after a template is fully built), `OnEnable` and
/// `OnDisable` as it is switched on and off, `Start` before its first `Update`, `Update` and
/// `LateUpdate` every frame while enabled and active, `OnDestroy` once at the end.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    /// The object's rectangle transform; only for objects made as UI objects.
    RectTransform& rectTransform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// The class name without namespace, for registries and messages ("GameQuitPopup").
    virtual std::string_view TypeName() const;

    /// Reads the attributes that an asset file sets on this component. Unknown names are errors.
    virtual void Configure(const Properties& props) {}

    /// Starts a routine owned by this component: it runs now to its first wait, and is stopped
    /// when the component is destroyed or its object is switched off.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base hooks note that they ran: a component with neither an Update nor a LateUpdate of
    // its own then leaves the scene's frames once it has started.
    virtual void Update() { inheritsUpdate = true; }
    virtual void LateUpdate() { inheritsLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  ///< OnEnable ran and OnDisable has not
    bool inheritsUpdate = false;
    bool inheritsLateUpdate = false;
    /// Whether the frames still have something to call: its Start, or an Update of its own.
    bool TakesFrames() const { return !started || !inheritsUpdate || !inheritsLateUpdate; }
};

}  // namespace tov
