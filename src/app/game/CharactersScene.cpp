/*
 * Lays out a still grid of characters, cars and effects for looking at them side by side.
 * BuildCharactersScene walks the cast tables and computes a position for each entry, and the Add
 * helpers create the object there and start its animation or particles. One running counter gives
 * cats, guests and cars their sorting order, so later ones get higher numbers.
 */
#include "app/game/CharactersScene.h"
#include <string>
#include <vector>
#include "app/game/CharacterCast.h"
#include "engine/asset/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/GameComponents.h"
#include "foundation/skeleton/SSkeleton.h"

namespace tov {
namespace {

// The cats fill the upper part of the portrait canvas, the guests and cars the lower part.
constexpr float kCatScale = 0.5f;
// Ten looks put the cat columns at x from -4.5 to 4.5, and nine animations put the rows at y from
// 8.3 down to -1.3. A longer cast or animation list grows right or down, towards the guests.
constexpr float kCatLeft = -4.5f;
constexpr float kCatStepX = 1.0f;
constexpr float kCatTop = 8.3f;
constexpr float kCatStepY = 1.2f;
constexpr float kGuestScale = 0.55f;
// Five kinds end at x = 0 and six animations end at y = -8.9, which leaves the right side to the
// cars and effects.
constexpr float kGuestLeft = -4.6f;
constexpr float kGuestStepX = 1.15f;
constexpr float kGuestTop = -2.9f;
constexpr float kGuestStepY = 1.2f;
// Three views reach x = 4.6 and four colours reach y = -6.85, just above the first row of effects.
constexpr float kCarLeft = 1.4f;
constexpr float kCarStepX = 1.6f;
constexpr float kCarTop = -3.1f;
constexpr float kCarStepY = 1.25f;
constexpr float kCarScale = 0.5f;
constexpr float kFxLeft = 1.9f;
constexpr float kFxStepX = 1.3f;
constexpr float kFxTop = -7.7f;
constexpr float kFxStepY = 1.3f;
constexpr int kFxPerRow = 3;
// The bursts (level-up, star, coins) go off again and again, so that each shows in any screenshot.
constexpr float kBurstEvery = 1.2f;
constexpr const char* kEffects[] = {
    "templates/effects/fx/CookingFx_Ice", "templates/effects/fx/CookingFx_Smoke",
    "templates/effects/fx/CookingFx_Vegetable", "templates/effects/fx/UpgradeFx",
    "templates/effects/fx/StarFx", "templates/effects/fx/CoinFx"};

void AddCharacter(Scene& scene, const CharacterLook& look, std::string_view animation, glm::vec3 at,
                  float scale, int order)
{
    // A skeleton that cannot be had leaves its cell empty and the rest of the grid in place,
    // because the position and order were worked out by the caller.
    const auto rig = SkeletonLibrary::Get(std::string(look.skeleton));
    if (!rig)
        return;
    GameObject& o = scene.Create(std::string(look.role) + " " + std::string(animation));
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto& body = o.AddComponent<SkeletonRenderer>();
    body.sortingOrder = order;
    // The rig is set before the skeleton and the animation state are used: the skins and the
    // animation below are looked up by name in it.
    body.SetData(rig);
    std::vector<std::string> skins(look.skins.begin(), look.skins.end());
    SSkeleton::SetMixMatchSkin(body.skeleton(), skins);
    body.state().SetAnimation(0, animation, true);
}

void AddCar(Scene& scene, const std::string& picture, glm::vec3 at, int order)
{
    GameObject& o = scene.Create(picture);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(kCarScale);
    auto& car = o.AddComponent<SpriteRenderer>();
    car.sortingOrder = order;
    car.SetSprite(picture);
}

void AddEffect(Scene& scene, const char* name, glm::vec3 at)
{
    const Template* t = Template::Load(name);
    if (!t)
        return;
    // The instance stays in the scene even when its root carries no ParticleSystem; it is then
    // placed but not played from here.
    GameObject& o = t->Instantiate(scene, nullptr);
    o.transform().SetLocalPosition(at);
    auto* fx = o.GetComponent<ParticleSystem>();
    if (!fx)
        return;
    fx->Play();
    // The first burst is the Play above; the sequence waits 1.2 seconds before each repeat.
    // Looping effects need no restart.
    if (!fx->loop)
        Sequence::Create(*fx).AppendInterval(kBurstEvery).AppendCallback([fx] { fx->Play(); }).SetLoops(-1);
}

}  // namespace

void BuildCharactersScene(Scene& scene)
{
    RegisterGameComponents();
    scene.Create("Main Camera").AddComponent<Camera>();
    // Raised before each use: 90 cats take 1 to 90, 30 guests 91 to 120 and 12 cars 121 to 132.
    // Effects take no number from it.
    int order = 0;
    for (size_t row = 0; row < kCatAnimations.size(); ++row)
        for (size_t col = 0; col < CatBodies().size(); ++col) {
            const glm::vec3 at{kCatLeft + kCatStepX * float(col), kCatTop - kCatStepY * float(row), 0};
            AddCharacter(scene, CatBodies()[col], kCatAnimations[row], at, kCatScale, ++order);
        }
    for (size_t row = 0; row < kGuestAnimations.size(); ++row)
        for (size_t col = 0; col < GuestKinds().size(); ++col) {
            const glm::vec3 at{kGuestLeft + kGuestStepX * float(col), kGuestTop - kGuestStepY * float(row),
                               0};
            AddCharacter(scene, GuestKinds()[col], kGuestAnimations[row], at, kGuestScale, ++order);
        }
    // The turn stands between the two straight views, so a row reads as the car turning. The words
    // are also the endings of the picture names.
    const char* views[] = {"right", "turn", "back"};
    for (size_t row = 0; row < CarColours().size(); ++row)
        for (size_t col = 0; col < std::size(views); ++col) {
            const std::string picture =
                "StageResources/Car/car_" + std::string(CarColours()[row]) + "_" + views[col];
            const glm::vec3 at{kCarLeft + kCarStepX * float(col), kCarTop - kCarStepY * float(row), 0};
            AddCar(scene, picture, at, ++order);
        }
    for (size_t i = 0; i < std::size(kEffects); ++i) {
        // Both are whole-number operations before the conversion to float: effect 4 gets column 1
        // and row 1, so it lands at x = 3.2, y = -9.
        const auto col = float(i % kFxPerRow), row = float(i / kFxPerRow);
        AddEffect(scene, kEffects[i], {kFxLeft + kFxStepX * col, kFxTop - kFxStepY * row, 0});
    }
}

}  // namespace tov
