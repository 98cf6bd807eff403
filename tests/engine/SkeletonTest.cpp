/*
 * Poses a small test rig and checks bones, skins, animations, tracks and the quads that get drawn.
 * The fixture parses the rig anew for each test, and a skeleton, an instance or a component then
 * works on that shared, constant data. Drawing goes into a DrawList, and flushing it into a
 * recording renderer lets a test read back textures, corners and colours. The log of errors is
 * shared static state, cleared in SetUp because some tests count its entries.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonInstance.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/RecordingRenderer.h"
#include "support/TestPictures.h"
#include "support/TestSkeleton.h"

namespace tov {
namespace {

constexpr float kNear = 1e-3f;
// Index of the arm in the rig's bone list; the tests also use 0 for the root and 2 for the paw.
constexpr int kArm = 1;

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::ClearErrors();
        data = SkeletonData::Parse(test::kTestSkeleton, "tester.json", pictures.Lookup());
        // A fatal failure here keeps the test body from running, so the tests use data without
        // checking it.
        ASSERT_TRUE(data);
    }
    /// The textures of what the instance draws, in order.
    std::vector<TextureId> Drawn(const SkeletonInstance& instance, Color tint = Color::White())
    {
        // Dropping the earlier calls makes the result cover this drawing alone. The new calls stay
        // in out afterwards, so a test can go on to read their corners and colours.
        out.calls.clear();
        DrawList list;
        instance.Draw(list, glm::mat4(1), 1, tint);
        list.Flush(out);
        return out.QuadTextures();
    }
    TextureId Tex(std::string_view picture) { return pictures.TextureOf(picture); }

    // Members are destroyed in reverse order, so the fixture lets go of data before the pictures
    // it was parsed with.
    test::TestPictures pictures;
    test::RecordingRenderer out;
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(SkeletonTest, BoneChainWorldTransformsAndMirror)
{
    // A new skeleton already has the world transforms of its setup pose; no update is needed
    // before reading them.
    Skeleton s(data);
    const glm::vec2 paw = s.bones[2].world.Apply({0, 0});
    EXPECT_NEAR(paw.x, 100, kNear);
    EXPECT_NEAR(paw.y, 50, kNear);
    // The paw's own x axis is doubled and turned up with its parent.
    const glm::vec2 axis = s.bones[2].world.Apply({1, 0}) - paw;
    EXPECT_NEAR(axis.x, 0, kNear);
    EXPECT_NEAR(axis.y, 2, kNear);

    // Setting the flag alone moves nothing; the world transforms follow with the update. The
    // mirror turns x from 100 to -100 and leaves y at 50.
    s.flipX = true;
    s.UpdateWorldTransform();
    const glm::vec2 mirrored = s.bones[2].world.Apply({0, 0});
    EXPECT_NEAR(mirrored.x, -100, kNear);
    EXPECT_NEAR(mirrored.y, 50, kNear);
}

TEST_F(SkeletonTest, SampledRotationAtTimes)
{
    const Animation* wave = data->FindAnimation("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->duration, 3);
    struct Case {
        float time;
        bool loop;
        float rotation;  // the setup pose turns the arm by 90
    };
    // Rotations are added to the setup pose's 90: 40 more at 1 s, held until 2 s, then 80 more,
    // easing back to none at 3 s. Without looping, 10 s stays on the last key; with looping, 3.5 s
    // wraps to 0.5 s and gives 90 + 20 = 110.
    const Case cases[] = {
        {0, false, 90},     {0.5f, false, 110}, {1, false, 130},   {1.9f, false, 130},  // stepped holds
        {2, false, 170},    {2.5f, false, 130},                                       // eased, halfway
        {3, false, 90},     {10, false, 90},    {3.5f, true, 110},
    };
    for (const Case& c : cases) {
        // A fresh skeleton for each case keeps one sample's pose out of the next.
        Skeleton s(data);
        wave->Apply(s, c.time, c.loop);
        EXPECT_NEAR(s.bones[kArm].rotation, c.rotation, kNear) << "at " << c.time;
    }
    // An ease-in-out curve lags behind a straight line in its first half.
    Skeleton s(data);
    // A straight line would have dropped a quarter of the 80 by now, leaving 90 + 60. The eased
    // curve has dropped less, so the arm must stand at least a degree higher.
    wave->Apply(s, 2.25f, false);
    EXPECT_GT(s.bones[kArm].rotation, 90 + 60 + 1);
}

TEST_F(SkeletonTest, TranslateAddsAndScaleMultipliesTheSetupPose)
{
    Skeleton s(data);
    // The test reads the bone's local values, which Apply writes directly, so no world update
    // follows. The animation has no effect on scaleY, which stays at 1.
    data->FindAnimation("shift")->Apply(s, 1, false);
    EXPECT_NEAR(s.bones[0].x, 10, kNear);
    EXPECT_NEAR(s.bones[0].y, -5, kNear);
    EXPECT_NEAR(s.bones[0].scaleX, 2, kNear);
    EXPECT_NEAR(s.bones[0].scaleY, 1, kNear);
}

TEST_F(SkeletonTest, SlotAttachmentAndColourTimelines)
{
    Skeleton s(data);
    // The hat comes from this skin. With the default skin alone its slot is empty, and the first
    // check below would fail.
    s.SetSkin(data->FindSkin("head/head_001"));
    const Animation* blink = data->FindAnimation("blink");
    EXPECT_FLOAT_EQ(blink->duration, 2);  // rests after its last key
    blink->Apply(s, 0.25f, true);
    EXPECT_NE(s.slots[2].attachment, nullptr);  // no key yet: the setup attachment stays
    blink->Apply(s, 0.5f, true);
    EXPECT_EQ(s.slots[2].attachment, nullptr);
    const Color half = s.slots[1].color;
    EXPECT_NEAR(half.r, 0.5f, kNear);
    EXPECT_NEAR(half.a, 0.5f, kNear);
    // By now a later key has put the hat back, and its name is looked up in the worn skin.
    blink->Apply(s, 1.5f, true);
    ASSERT_NE(s.slots[2].attachment, nullptr);
    EXPECT_EQ(s.slots[2].attachment->picture, "rig/chef_hat");
}

TEST_F(SkeletonTest, SkinCombinationLaterSkinWins)
{
    Skin combined("combined");
    combined.AddSkin(*data->FindSkin("head/head_001"));
    combined.AddSkin(*data->FindSkin("fur/ginger"));
    combined.AddSkin(*data->FindSkin("head/head_002"));
    // Three skins go in but two entries come out, since an entry is known by slot and name: the
    // second head replaces the first one's hat, and the arm stays.
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined.GetAttachment(2, "hat")->picture, "rig/cap");
    EXPECT_EQ(combined.GetAttachment(1, "arm")->picture, "rig/arm_ginger");
    EXPECT_EQ(combined.GetAttachment(1, "hat"), nullptr);  // a name belongs to its slot
    // Entries come sorted by slot, so the arm's slot 1 is first and the hat's slot 2 is last.
    const auto entries = combined.Entries();
    EXPECT_EQ(entries.front().slot, 1);
    EXPECT_EQ(entries.back().name, "hat");
    // The skins it was made from are left as they were.
    EXPECT_EQ(data->FindSkin("head/head_001")->GetAttachment(2, "hat")->picture, "rig/chef_hat");
    combined.Clear();
    EXPECT_TRUE(combined.empty());
}

TEST_F(SkeletonTest, DrawOrderFollowsSlotsAndWornSkinFallsBackToDefault)
{
    SkeletonInstance instance;
    instance.Reset(data);
    // Only the default skin: the hat slot has nothing to show.
    EXPECT_EQ(Drawn(instance), (std::vector<TextureId>{Tex("rig/back"), Tex("rig/arm_plain")}));

    auto outfit = std::make_shared<Skin>("outfit");
    outfit->AddSkin(*data->FindSkin("fur/ginger"));
    outfit->AddSkin(*data->FindSkin("head/head_001"));
    instance.skeleton().SetSkin(outfit);
    instance.skeleton().SetSlotsToSetupPose();
    // The outfit holds an arm and a hat but no back, so the back still comes from the default skin
    // while the ginger arm takes the place of the plain one.
    EXPECT_EQ(Drawn(instance),
              (std::vector<TextureId>{Tex("rig/back"), Tex("rig/arm_ginger"), Tex("rig/chef_hat")}));
}

TEST_F(SkeletonTest, QuadsSitOnTheirBonesWithSlotAndTintColours)
{
    SkeletonInstance instance;
    instance.Reset(data);
    // Called for what it leaves in out; the returned textures are not needed here.
    Drawn(instance, Color{1, 1, 1, 0.5f});
    const auto origins = out.QuadOrigins();
    ASSERT_EQ(origins.size(), 2u);
    // The back picture is centred on the root; the arm's is turned a quarter about the arm bone.
    EXPECT_NEAR(origins[0].position.x, -10, kNear);
    // The recorded origin is a corner of the quad, not its middle: a 20 by 10 picture centred on
    // (0, 0) starts at (-10, -5).
    EXPECT_NEAR(origins[0].position.y, -5, kNear);
    EXPECT_NEAR(origins[1].position.x, 105, kNear);
    EXPECT_NEAR(origins[1].position.y, -10, kNear);
    // The slot's colour is multiplied by the tint, so the alpha of 0.5 comes from the tint and the
    // rest from the slot.
    EXPECT_EQ(origins[1].color, (Color{1, 128.f / 255, 0, 0.5f}));
}

TEST_F(SkeletonTest, FaultyFilesAreRefusedWithTheirName)
{
    // Each text breaks one rule: cut-off JSON, no bones, a parent listed after its child, a
    // repeated name, a string for a number, an unknown bone or slot, an unknown timeline, keys out
    // of time order, a curve of two numbers, a bad colour, and a list where an object belongs.
    const std::string_view bad[] = {
        R"({"bones": [)",
        R"({"bones": []})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a", "x": "1"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})",
        R"({"bones": [{"name": "a"}], "skins": {"default": {"nope": {"x": {}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"z": {"rotate": []}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"spin": []}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate":
            [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate":
            [{"time": 0, "value": 0, "curve": [1, 2]}]}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
        R"([1, 2])",
    };
    for (std::string_view json : bad) {
        Log::ClearErrors();
        EXPECT_EQ(SkeletonData::Parse(json, "bad.json", pictures.Lookup()), nullptr) << json;
        // A refused file leaves exactly one message; the log is cleared for each text so that the
        // count is its own.
        ASSERT_EQ(Log::Errors().size(), 1u) << json;
        EXPECT_NE(Log::Errors()[0].find("bad.json"), std::string::npos);
    }
}

TEST_F(SkeletonTest, TracksQueueAndApplyFromTheSetupPose)
{
    AnimationState state(data);
    EXPECT_EQ(state.SetAnimation(0, "nope", true), nullptr);
    EXPECT_EQ(Log::Errors().size(), 1u);

    state.SetAnimation(0, "shift", false);
    state.AddAnimation(0, "wave", true);
    state.Update(2.5f);  // shift lasts 2: wave has run half a second
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animation->name, "wave");
    EXPECT_NEAR(state.GetCurrent(0)->time, 0.5f, kNear);

    Skeleton s(data);
    // Moves the root on purpose, so that the next Apply has something to put back.
    data->FindAnimation("shift")->Apply(s, 1, false);
    state.Apply(s);  // the root that wave does not move is back at its setup place
    EXPECT_NEAR(s.bones[0].x, 0, kNear);
    EXPECT_NEAR(s.bones[kArm].rotation, 110, kNear);

    // A delayed entry on an empty track waits, then both tracks pose together.
    state.AddAnimation(1, "shift", false, 1);
    // Half of the one-second delay is used up here. The next update spends the other half and then
    // runs shift for 0.5 s, which puts the root at x 5; wave has reached 2 s by then, so the arm
    // is at 90 + 80.
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    state.Update(1);
    ASSERT_NE(state.GetCurrent(1), nullptr);
    state.Apply(s);
    EXPECT_NEAR(s.bones[0].x, 5, kNear);
    EXPECT_NEAR(s.bones[kArm].rotation, 90 + 80, kNear);
}

TEST_F(SkeletonTest, RendererPosesOnlyWhenDrawnOrAsked)
{
    Time::Reset();
    Scene scene;
    GameObject& cat = scene.Create("cat");
    cat.transform().SetLocalPosition({1, 2, 0});
    auto& renderer = cat.AddComponent<SkeletonRenderer>();
    renderer.SetData(data);
    renderer.state().SetAnimation(0, "wave", true);
    constexpr int kFrames = 30;
    for (int i = 0; i < kFrames; ++i) {
        // Thirty steps of a sixtieth make half a second, where wave stands at 110.
        Time::Advance(1.f / kFrames / 2);
        scene.Update();
    }
    // Has to be read before Posed is called, because that call brings the pose up to the clock.
    EXPECT_FLOAT_EQ(renderer.skeleton().bones[kArm].rotation, 90);  // the clocks ran, the pose did not
    EXPECT_NEAR(renderer.Posed().bones[kArm].rotation, 110, 0.01f);

    DrawList list;
    renderer.Draw(list);
    list.Flush(out);
    // One reference pixel is a hundredth of a world unit.
    const auto origins = out.QuadOrigins();
    ASSERT_FALSE(origins.empty());
    // The back picture's corner at (-10, -5) shrinks to (-0.1, -0.05) and is added to the object's
    // place at (1, 2).
    EXPECT_NEAR(origins[0].position.x, 1 - 0.1f, kNear);
    EXPECT_NEAR(origins[0].position.y, 2 - 0.05f, kNear);
}

TEST_F(SkeletonTest, GraphicDrawsInItsCanvasInCanvasUnits)
{
    Scene scene;
    GameObject& root = scene.Create("canvas", nullptr, true);
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& preview = scene.Create("preview", &root, true);
    static_cast<RectTransform&>(preview.transform()).anchoredPosition = {100, 200};
    auto& graphic = preview.AddComponent<SkeletonGraphic>();
    graphic.SetData(data);
    EXPECT_FALSE(graphic.raycastTarget);  // a character on a screen does not take taps

    DrawList list;
    // The preview is drawn through its canvas, which is how the group's alpha of 0.5 on the root
    // reaches the quads.
    root.GetComponent<Canvas>()->Draw(list);
    list.Flush(out);
    const auto origins = out.QuadOrigins();
    ASSERT_EQ(origins.size(), 2u);
    // The canvas' centre is (540, 960); one reference pixel of the rig is one canvas unit.
    EXPECT_NEAR(origins[0].position.x, 540 + 100 - 10, kNear);
    EXPECT_NEAR(origins[0].position.y, 960 + 200 - 5, kNear);
    EXPECT_NEAR(origins[0].color.a, 0.5f, kNear);
}

}  // namespace
}  // namespace tov
