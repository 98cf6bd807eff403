/*
 * Switches components on and off, passes their routines to the scene and derives readable class
 * names. SetEnabled shares the awoken and enabledCalled flags with GameObject's activation code,
 * so whichever of the two runs first, OnEnable and OnDisable take turns.
 */
#include "engine/core/Component.h"
#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace tov {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

RectTransform& Component::rectTransform() const { return static_cast<RectTransform&>(owner->transform()); }

void Component::SetEnabled(bool on)
{
    if (isEnabled == on)
        return;
    isEnabled = on;
    owner->scene().TreeChanged(false);
    // Here only the flag changes; GameObject::Activate reads it later and calls OnEnable then.
    if (!owner->activeInHierarchy() || !awoken)
        return;
    if (on && !enabledCalled) {
        // Set before the hook runs, so a hook that switches the component again sees the current
        // state.
        enabledCalled = true;
        OnEnable();
    } else if (!on && enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return isEnabled && IsAlive() && owner->activeInHierarchy(); }

std::string_view ShortTypeName(const std::type_info& type)
{
    // Map nodes never move, so the returned views stay valid while more types are added.
    static std::map<std::type_index, std::string> names;
    const std::type_index key(type);
    auto it = names.find(key);
    if (it == names.end()) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(key.name(), nullptr, nullptr, &status),
                                                    std::free);
        std::string n = status == 0 && full ? full.get() : key.name();
        // "tov::AudioSource" becomes "AudioSource"; if demangling failed, the raw name is used.
        if (const size_t colon = n.rfind("::"); colon != std::string::npos)
            n = n.substr(colon + 2);
        it = names.emplace(key, std::move(n)).first;
    }
    return it->second;
}

std::string_view Component::TypeName() const { return ShortTypeName(typeid(*this)); }

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!owner->activeInHierarchy())
        return {};  // as on a switched-off object: nothing runs
    return owner->scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) { owner->scene().routines().Stop(handle); }

void Component::StopAllRoutines() { owner->scene().routines().StopAllOf(this); }

}  // namespace tov
