/*
 * Loads the character rigs, car pictures and cooking effects through the packaged app and checks
 * that the data the game asks for by name is there. Each test starts from a new app with an empty
 * error log, looks up rigs in the skeleton library, and follows their skins to the baked pictures
 * or poses fresh skeletons to compare them. The role, fur, colour and animation lists come mostly
 * from the game's own cast tables, so a new entry there is tested without a change here. Most
 * tests end by requiring that nothing was logged as an error on the way.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <set>
#include <string>
#include <nlohmann/json.hpp>
#include "app/game/CharacterCast.h"
#include "app/PackagedApp.h"
#include "app/game/GameApp.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/Skin.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"

namespace tov {
namespace {

constexpr const char* kCat = "skeletons/cat";
constexpr const char* kGuest = "skeletons/guest";
// The skins the cat roles put on in code: the chef, and the part-timer's two bodies.
constexpr const char* kRoleSkins[] = {"head/head_303", "cloth/cloth_304", "head/head_301", "cloth/cloth_302",
                                      "head/head_304", "cloth/cloth_305"};
// A pleased guest is played once and holds its last pose; every other animation loops.
const std::set<std::string> kPlayedOnce = {"smile", "smile_sit"};
// Long enough for the slowest steady effect to have sent out its first pictures.
constexpr int kFramesToEmit = 30;
// Thirty of these frames make 30 / 60 = 0.5 seconds of running time for each effect.
constexpr float kFrameSeconds = 1.0f / 60;
// Joined to a colour as the end of a picture name, so each car colour needs all three pictures.
constexpr const char* kCarViews[] = {"right", "turn", "back"};
// One effect per cooking kind in the kind's order (ice, smoke, vegetable), then the others.
constexpr const char* kEffects[] = {
    "templates/effects/fx/CookingFx_Ice",     "templates/effects/fx/CookingFx_Smoke",
    "templates/effects/fx/CookingFx_Vegetable", "templates/effects/fx/UpgradeFx",
    "templates/effects/fx/StarFx",            "templates/effects/fx/CoinFx"};

/// Every picture a skin points at was baked (a missing one would be drawn as a checker).
void ExpectPicturesBaked(const Skin& skin)
{
    // The ASSERT leaves only this helper: after a null sprite the rest of this skin is skipped,
    // but the calling test goes on with its next skin.
    for (const auto& e : skin.Entries()) {
        ASSERT_NE(e.attachment->sprite, nullptr) << skin.name();
        EXPECT_FALSE(e.attachment->sprite->placeholder) << skin.name() << ": " << e.attachment->picture;
    }
}

/// The attachment each slot shows, by slot name.
std::vector<std::string> Shown(const Skeleton& s)
{
    // Names are kept in slot order, so two skeletons of the same rig can be compared with one
    // vector comparison.
    std::vector<std::string> names;
    for (const Slot& slot : s.slots)
        names.push_back(slot.attachmentName);
    return names;
}

class CharacterRigsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the app is made, so an error logged while it starts still counts against
        // the test that checks the log.
        Log::ClearErrors();
        app = MakePackagedApp([](Scene& scene) { scene.Create("Main Camera").AddComponent<Camera>(); });
        ASSERT_TRUE(app);
    }
    std::unique_ptr<GameApp> app;
};

TEST_F(CharacterRigsTest, EveryRigLoads)
{
    // The rigs are listed from the resources, not named here. The check for an empty list keeps
    // the loop from passing without having looked at anything.
    const auto rigs = Resources::List("skeletons");
    ASSERT_FALSE(rigs.empty());
    for (const std::string& name : rigs) {
        const auto data = SkeletonLibrary::Get(name);
        ASSERT_TRUE(data) << name;
        // A rig without a "default" skin is accepted; its pictures are then simply not checked
        // here.
        if (const auto s = data->FindSkin("default"))
            ExpectPicturesBaked(*s);
    }
    // The message after << is built only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(CharacterRigsTest, EveryBodyAndGuestHasItsAnimationsAndSkins)
{
    // The animation list is an auto parameter so that the cat and guest lists can differ in type.
    // A failed ASSERT returns from the lambda only, so a broken cat body ends the cat pass but the
    // guests are still checked.
    const auto check = [](const std::vector<CharacterLook>& looks, auto animations) {
        for (const CharacterLook& look : looks) {
            const auto data = SkeletonLibrary::Get(std::string(look.skeleton));
            ASSERT_TRUE(data) << look.role;
            for (std::string_view a : animations)
                EXPECT_NE(data->FindAnimation(a), nullptr) << look.role << ": " << a;
            for (std::string_view skin : look.skins) {
                const auto s = data->FindSkin(skin);
                ASSERT_TRUE(s) << look.role << ": " << skin;
                ExpectPicturesBaked(*s);
            }
        }
    };
    check(CatBodies(), kCatAnimations);
    check(GuestKinds(), kGuestAnimations);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(CharacterRigsTest, EveryCatFurDressesThePartsTheGingerDoes)
{
    const auto data = SkeletonLibrary::Get(kCat);
    ASSERT_TRUE(data);
    // Reduces a fur to its set of slot and attachment name pairs. Pictures are left out on purpose
    // of the comparison, since furs differ in them, and a set makes the order of entries
    // irrelevant.
    const auto parts = [&](std::string_view fur) {
        std::set<std::pair<int, std::string>> out;
        for (const auto& e : data->FindSkin(fur)->Entries())
            out.insert({e.slot, e.name});
        return out;
    };
    const auto ginger = parts("ginger");
    // Relies on the fur being the first skin in each body's list; putting another skin first would
    // compare the wrong parts.
    for (const CharacterLook& body : CatBodies())
        EXPECT_EQ(parts(body.skins.front()), ginger) << body.role;
}

TEST_F(CharacterRigsTest, EveryCostumeAndRoleSkinDressesTheCat)
{
    const auto data = SkeletonLibrary::Get(kCat);
    ASSERT_TRUE(data);
    const auto table = nlohmann::json::parse(*Resources::ReadText("JsonDataFolder/Costume"));
    ASSERT_FALSE(table.empty());
    std::vector<std::string> skins(std::begin(kRoleSkins), std::end(kRoleSkins));
    // Each table row names its skin under "Resource"; at() throws if a row lacks the key, which
    // fails the test.
    for (const auto& row : table)
        skins.push_back(row.at("Resource").get<std::string>());
    for (const std::string& name : skins) {
        const auto s = data->FindSkin(name);
        ASSERT_TRUE(s) << name;
        // Needed beside the picture check, which loops over the entries and would pass a skin that
        // has none.
        EXPECT_FALSE(s->empty()) << name;
        ExpectPicturesBaked(*s);
    }
}

TEST_F(CharacterRigsTest, LoopsCloseAndEveryAnimationSetsItsOwnView)
{
    for (const char* rig : {kCat, kGuest}) {
        const auto data = SkeletonLibrary::Get(rig);
        ASSERT_TRUE(data);
        for (const Animation& a : data->animations()) {
            // Played after any other animation, it shows the same parts as on a fresh skeleton.
            Skeleton fresh(data);
            // The reference pose: the animation at time 0 on a skeleton nothing else has touched.
            a.Apply(fresh, 0, true);
            for (const Animation& before : data->animations()) {
                Skeleton s(data);
                // Leaves the skeleton as it stands halfway through another animation, for example
                // at 1 second of a 2 second one. Any slot the next animation fails to set for
                // itself then keeps the earlier attachment and shows up as a difference.
                before.Apply(s, before.duration * 0.5f, true);
                a.Apply(s, 0, true);
                EXPECT_EQ(Shown(s), Shown(fresh)) << rig << ": " << before.name << " then " << a.name;
            }
            if (kPlayedOnce.contains(a.name))
                continue;
            Skeleton end(data);
            // Poses the very end of the animation, to be held against the pose at time 0. A
            // visible jump when the loop restarts would appear here as a difference in some bone.
            a.Apply(end, a.duration, false);
            for (size_t i = 0; i < fresh.bones.size(); ++i) {
                EXPECT_NEAR(fresh.bones[i].rotation, end.bones[i].rotation, 1e-3f) << rig << " " << a.name;
                EXPECT_NEAR(fresh.bones[i].x, end.bones[i].x, 1e-3f) << rig << " " << a.name;
                EXPECT_NEAR(fresh.bones[i].y, end.bones[i].y, 1e-3f) << rig << " " << a.name;
                EXPECT_NEAR(fresh.bones[i].scaleY, end.bones[i].scaleY, 1e-4f) << rig << " " << a.name;
            }
        }
    }
}

TEST_F(CharacterRigsTest, EveryCarPictureAndEffectIsThere)
{
    for (std::string_view colour : CarColours())
        for (const char* view : kCarViews) {
            // With the view "turn" the name is car_, the colour, then _turn.
            const std::string name = "StageResources/Car/car_" + std::string(colour) + "_" + view;
            EXPECT_TRUE(Resources::HasSprite(name)) << name;
        }
    for (const char* name : kEffects) {
        const Template* t = Template::Load(name);
        ASSERT_NE(t, nullptr) << name;
        GameObject& fx = t->Instantiate(app->scene(), nullptr);
        std::vector<ParticleSystem*> systems;
        fx.GetComponentsInChildren(systems);
        ASSERT_FALSE(systems.empty()) << name;
        // Play is called on the effect's root object, so the root itself must carry a particle
        // system and not just its children.
        fx.GetComponent<ParticleSystem>()->Play();
        for (int frame = 0; frame < kFramesToEmit; ++frame)
            app->RunFrame(kFrameSeconds, false);
        // Counted on the root's system after the half second, so the effect has to send out
        // particles early and still have some alive then.
        EXPECT_GT(fx.GetComponent<ParticleSystem>()->ParticleCount(), 0) << name;
    }
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

}  // namespace
}  // namespace tov
