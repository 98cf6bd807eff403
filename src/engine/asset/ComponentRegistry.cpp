/*
 * Maps component names to the factories that put them on an object. The map fills itself with the
 * engine's components on first use, whichever call comes first, so no start-up step is needed. Add
 * and Known look names up in it, and other code can register further components, as the ad service
 * does with its card.
 */
#include "engine/asset/Template.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/AnimationEvents.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace tov {
namespace {

// Each string is the exact key that Add searches for, so changing one breaks whatever still asks
// for the old name. A new engine component needs a line here, or a Register call of its own before
// it is first used.
void RegisterEngineComponents()
{
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<AnimationEvents>("AnimationEvents");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Factories()
{
    // Built on the first call, so a registration made during static initialisation also finds the
    // map ready.
    static std::map<std::string, Factory, std::less<>> factories;
    static bool filled = false;
    // The nested calls get the map while it is still being filled and add their entries to it;
    // without the flag they would recurse without end.
    if (!filled) {
        filled = true;  // first, since registering calls back in here
        RegisterEngineComponents();
    }
    return factories;
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view name, std::string_view file)
{
    auto& all = Factories();
    auto it = all.find(name);
    if (it == all.end()) {
        // An unknown name is logged and gives null, so the caller decides whether to go on. The
        // file name serves only this message.
        Log::Error("{}: no component {} (on {})", file, name, object.Path());
        return nullptr;
    }
    return &it->second(object);
}

// Asks without logging. Going through Factories means the engine's names are known even before
// anything else has used the registry.
bool ComponentRegistry::Known(std::string_view name) { return Factories().contains(name); }

}  // namespace tov
