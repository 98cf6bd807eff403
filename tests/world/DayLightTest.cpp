/*
 * Checks how a guest or a car is dimmed and lit again by scaling its base colour. The first test
 * drives DayLightState::Switch alone through a table of flag combinations. The second puts a
 * DayLightAction zone in a scene, moves colliders in and out of it, and reads the tint back from a
 * skeleton and a sprite. There the order matters: each move needs a frame after it before the
 * light is read.
 */
#include <gtest/gtest.h>
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "world/daylight/DayLight.h"
#include "world/daylight/DayLightAction.h"

namespace tov {
namespace {

// Alpha is below 1 on purpose: if dimming scaled it too, 0.7 would become 0.35 and the alpha
// checks would fail.
constexpr Color kBase{0.8f, 0.6f, 0.4f, 0.7f};

TEST(DayLightTest, ZoneFlagsSwitchTheLight)
{
    // `flag`, `update` and `toggle` are handed to Switch in this order; `lit` is the state
    // expected afterwards and `written` the expected return value.
    struct Case {
        const char* name;
        bool startLit, flag, update, toggle;
        bool lit;
        bool written;
    };
    // Without a toggle the light goes to `flag`, and is written only if that changes it or
    // `update` is set. A toggle alone ignores `flag` and inverts the state. With both set `flag`
    // wins: in the last row a toggle would darken the lit guest, yet it stays lit.
    const Case cases[] = {
        {"dimming a lit guest", true, false, false, false, false, true},
        {"a dimmed guest in a second dimming zone", false, false, false, false, false, false},
        {"the same with update writes again", false, false, true, false, false, true},
        {"lighting a dimmed guest", false, true, false, false, true, true},
        {"a toggle flips a lit guest", true, true, false, true, false, true},
        {"a toggle flips a dimmed guest", false, false, false, true, true, true},
        {"toggle and update: the flag decides", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayLightState light;
        light.curRender = kBase;
        light.curIsLight = c.startLit;
        light.newRender = Color::Black();  // a marker: left as it is when nothing is written
        EXPECT_EQ(light.Switch(c.flag, c.update, c.toggle), c.written);
        EXPECT_EQ(light.curIsLight, c.lit);
        if (!c.written)
            continue;
        // At half rate red goes from 0.8 to 0.4 and blue from 0.4 to 0.2, while alpha stays 0.7.
        const float rate = c.lit ? 1.f : 0.5f;
        EXPECT_EQ(light.curRate, rate);
        EXPECT_FLOAT_EQ(light.newRender.r, kBase.r * rate);
        EXPECT_FLOAT_EQ(light.newRender.b, kBase.b * rate);
        EXPECT_EQ(light.newRender.a, kBase.a);
    }
}

// Guests walking through a toggling zone: each entry flips the light once, standing inside or
// leaving does nothing; the skeleton and the car's sprite are tinted, their alpha kept.
TEST(DayLightTest, AZoneActsOnEachEntryOfAGuestOrACar)
{
    Time::Reset();
    Scene scene;
    GameObject& zone = scene.Create("zone");
    zone.AddComponent<BoxCollider2D>().size = {2, 2};
    zone.AddComponent<DayLightAction>().isLightToogle = true;

    GameObject& guest = scene.Create("guest");
    guest.transform().SetPosition({5, 0, 0});
    guest.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    // The guest's collider is on the parent and its light on this child, so the zone has to reach
    // below the object that entered; the car has both on one object.
    GameObject& spine = scene.Create("skeleton", &guest);
    spine.AddComponent<SkeletonRenderer>().color = kBase;
    auto& skin = spine.AddComponent<DayLight>();

    GameObject& car = scene.Create("car");
    car.transform().SetPosition({-5, 0, 0});
    car.AddComponent<BoxCollider2D>();
    auto& paint = car.AddComponent<SpriteRenderer>();
    paint.color = kBase;
    auto& carLight = car.AddComponent<DayLightSprite>();

    const auto frame = [&scene] {
        Time::Advance(1.f / 60);
        scene.Update();
    };
    frame();
    EXPECT_TRUE(skin.light.curIsLight);
    // The zone is a trigger: a tap in it finds nothing of it.
    EXPECT_TRUE(Physics2D::OverlapBox({0, 0}, {0.1f, 0.1f}).empty());

    guest.transform().SetPosition({0.5f, 0, 0});
    car.transform().SetPosition({-0.5f, 0, 0});
    // The second frame is spent standing inside: a toggle on every frame of contact would have lit
    // both again by now.
    frame();
    frame();
    EXPECT_FALSE(skin.light.curIsLight);
    EXPECT_FALSE(carLight.light.curIsLight);
    const Color dim = skin.meshRenderer->color;
    EXPECT_FLOAT_EQ(dim.g, kBase.g * 0.5f);
    EXPECT_EQ(dim.a, kBase.a);
    EXPECT_FLOAT_EQ(paint.color.g, kBase.g * 0.5f);
    EXPECT_EQ(paint.color.a, kBase.a);

    guest.transform().SetPosition({5, 0, 0});
    frame();
    EXPECT_FALSE(skin.light.curIsLight);
    guest.transform().SetPosition({0, 0, 0});
    frame();
    // The second entry flips the light back, and the colour equals the base exactly, so the
    // dimming left no trace in it.
    EXPECT_TRUE(skin.light.curIsLight);
    EXPECT_EQ(skin.meshRenderer->color, kBase);

    // The rate applies to the base colour, not to the dimmed one: red becomes 0.8 × 0.25 = 0.2,
    // where scaling the current 0.4 would give 0.1. The lit flag is not touched.
    carLight.SetColor(0.25f);
    EXPECT_FLOAT_EQ(paint.color.r, kBase.r * 0.25f);
    EXPECT_FALSE(carLight.light.curIsLight);
}

}  // namespace
}  // namespace tov
