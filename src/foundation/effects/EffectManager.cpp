/*
 * Lends out pooled effect copies by class name and tracks the ones in use. Configure stores the
 * names, Awake builds the pools from the templates, the Pop calls draw from them through Take, and
 * Push returns a copy once its effect is over. The taken list of checked handles lets
 * CreditInFlight find effects that still owe a payment.
 */
#include "foundation/effects/EffectManager.h"
#include <sstream>
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/render/Letterbox.h"

namespace tov {

void EffectManager::Configure(const Properties& props)
{
    std::string names;
    // A missing entry keeps the names already set; a present one replaces them all.
    if (props.Read("templates", names)) {
        std::istringstream in(names);
        effectTemplateArray.clear();
        for (std::string name; in >> name;)
            effectTemplateArray.push_back(name);
    }
    props.Read("effectCanvas", effectCanvasName);
}

void EffectManager::Awake()
{
    if (!effectCanvasName.empty()) {
        effectCanvas = gameObject().FindDeep(effectCanvasName);
        if (effectCanvas == nullptr)
            Log::Error("EffectManager: no object {} for the effect canvas", effectCanvasName);
    }
    for (const std::string& name : effectTemplateArray) {
        const Template* asset = Template::Load(name);
        if (asset == nullptr) {
            Log::Error("EffectManager: the effect template {} cannot be loaded", name);
            // One bad template costs only its own pool; the others are still made.
            continue;
        }
        const PoolTemplate tpl = PoolTemplate::FromAsset(*asset, gameObject().scene());
        CreatePool(tpl, tpl.poolingInitCount);
    }
}

bool EffectManager::CreatePool(const PoolTemplate& tpl, int count)
{
    if (!tpl.build || tpl.className.empty()) {
        Log::Error("EffectManager: a template without an effect class was skipped");
        return false;
    }
    if (_pools.contains(tpl.className)) {
        Log::Error("EffectManager: a second template of {} was skipped", tpl.className);
        return false;
    }
    // The class name is the key that Take and Push look up, so it has to equal the effect's
    // TypeName.
    _pools.emplace(tpl.className, Pool<EffectMono>(tpl.build, gameObject(), count));
    return true;
}

EffectMono* EffectManager::Take(std::string_view key)
{
    auto it = _pools.find(key);
    if (it == _pools.end()) {
        Log::Error("EffectManager: there is no pool of {}", key);
        return nullptr;
    }
    EffectMono* copy = it->second.Pop();
    if (copy != nullptr) {
        // Entries that died or went back are swept here, so the list does not grow with each take.
        std::erase_if(taken, [](const Ref<EffectMono>& r) { return !r || r->InPool(); });
        taken.emplace_back(copy);
    }
    return copy;
}

EffectMono* EffectManager::Pop(std::string_view key)
{
    EffectMono* copy = Instance().Take(key);
    if (copy != nullptr)
        copy->Setting();
    return copy;
}

void EffectManager::Push(EffectMono& obj)
{
    EffectManager& self = Instance();
    auto it = self._pools.find(obj.TypeName());
    if (it == self._pools.end()) {
        Log::Error("EffectManager: {} has no pool of {}; it is destroyed", obj.gameObject().name,
                   obj.TypeName());
        obj.gameObject().scene().Destroy(obj.gameObject());
        return;
    }
    // Ignoring a second give-back keeps one copy from being lent to two users.
    if (obj.InPool()) {
        Log::Error("EffectManager: {} is already in its pool; the second give-back is ignored",
                   obj.gameObject().name);
        return;
    }
    obj.Resetting();
    it->second.Push(obj, self.gameObject());
    std::erase_if(self.taken, [&obj](const Ref<EffectMono>& r) { return !r || r.get() == &obj; });
}

int EffectManager::CreditInFlight()
{
    // Only a manager that already exists can have effects in flight; none is made for the asking.
    EffectManager* self = Find();
    if (self == nullptr)
        return 0;
    // With two unpaid gems and a coin burst in flight the result is 2; asking again at once gives
    // 0, since each gem has noted its payment.
    int paid = 0;
    // Iterates over a copy, because a payment may take or return effects and so change the list.
    const auto flying = self->taken;
    for (const Ref<EffectMono>& copy : flying)
        if (copy && !copy->InPool() && copy->CreditNow())
            ++paid;
    return paid;
}

EffectManager* EffectManager::Find()
{
    if (HasInstance())
        return &Instance();
    Scene* scene = Scene::Current();
    return scene ? scene->FindObjectOfType<EffectManager>() : nullptr;
}

size_t EffectManager::InUse() const
{
    size_t count = 0;
    // Stale handles can stay in the list until the next take or give-back, so they are filtered
    // out here.
    for (const Ref<EffectMono>& copy : taken)
        if (copy && !copy->InPool())
            ++count;
    return count;
}

glm::vec2 EffectManager::ScreenPoint(const Transform& t)
{
    // Inverse of ScreenToCanvas: at a scale of 2 the point (100, 50) becomes (200, 100), and that
    // function brings it back.
    return glm::vec2(t.position()) * Letterbox::Current().scale();
}

glm::vec2 EffectManager::ScreenToCanvas(glm::vec2 screen)
{
    return screen / Letterbox::Current().scale();
}

}  // namespace tov
