#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/Pool.h"
#include "foundation/core/PoolTemplate.h"
#include "foundation/effects/EffectMono.h"

namespace tov {

/// Keeps one pool of reward effects per effect class and places a taken copy in the world or on
/// the effect canvas, so that a coin burst or a flying gem never creates an object once warm.
class EffectManager : public MonoSingleton<EffectManager> {
public:
    /// The effect templates' resource names, one per effect class; set before the object wakes.
    std::vector<std::string> effectTemplateArray;
    /// The screen canvas that screen effects fly on.
    GameObject* effectCanvas = nullptr;

    /// Reads `templates` (resource names separated by blanks) and `effectCanvas` (a child's name).
    void Configure(const Properties& props) override;

    /// Makes the pool of the template's class with `count` copies up front. A second template of a
    /// class is logged and skipped.
    bool CreatePool(const PoolTemplate& tpl, int count);

    /// A copy of T placed at the world point `position` under `parent` (null: the scene root), after
    /// its `Setting`; null, with an error line, when T has no pool.
    template <class T>
    static T* Pop(glm::vec3 position, Transform* parent)
    {
        EffectMono* copy = Instance().Take(ClassName<T>());
        if (copy == nullptr)
            return nullptr;
        copy->gameObject().SetParent(parent ? &parent->gameObject() : nullptr, true);
        copy->transform().SetPosition(position);
        copy->Setting();
        return dynamic_cast<T*>(copy);
    }

    /// As `Pop`, for a screen effect: `anchorPos` is a screen point in output pixels, and the copy's
    /// anchored position becomes that point in canvas units.
    template <class T>
    static T* UIPop(glm::vec2 anchorPos, Transform* parent)
    {
        EffectMono* copy = Instance().Take(ClassName<T>());
        if (copy == nullptr)
            return nullptr;
        copy->gameObject().SetParent(parent ? &parent->gameObject() : nullptr, true);
        if (auto* rt = dynamic_cast<RectTransform*>(&copy->transform()))
            rt->anchoredPosition = ScreenToCanvas(anchorPos);
        copy->Setting();
        return dynamic_cast<T*>(copy);
    }

    /// A copy taken by class name, after its `Setting`, left where it is.
    static EffectMono* Pop(std::string_view key);
    /// Gives a copy back to its pool, after its `Resetting`, under the manager's object.
    static void Push(EffectMono& obj);

    /// Pays at once everything that the effects now flying would pay when they land. The game calls
    /// it when it goes to the background, quits or reloads its scene; each effect pays only once.
    /// How many effects paid now.
    static int CreditInFlight();

    /// The scene's effect manager when there is one, without making one.
    static EffectManager* Find();

    /// A screen point (output pixels) of a transform on a screen canvas, as the effects take them.
    static glm::vec2 ScreenPoint(const Transform& t);
    /// A screen point in canvas units: divided by the output's pixels per canvas unit.
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);

    /// Copies now taken and not yet given back.
    size_t InUse() const;
    bool HasPool(std::string_view className) const { return _pools.contains(className); }

protected:
    void Awake() override;

private:
    EffectMono* Take(std::string_view key);

    std::map<std::string, Pool<EffectMono>, std::less<>> _pools;
    std::vector<Ref<EffectMono>> taken;
    std::string effectCanvasName;
};

}  // namespace tov
