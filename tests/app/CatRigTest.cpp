/*
 * Checks the cat and guest skeletons by drawing them and counting what is on the screen. The
 * fixture starts the packaged app with a scene that holds just a camera; a test adds a character,
 * puts it in a pose, captures the frame and has Pieces count the separate shapes against the
 * background. One piece means that no joint has come apart. Other tests look at the data itself:
 * pictures, remounting, templates and loops. Characters are destroyed before the next one is
 * added, since two in one frame would spoil the count.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <queue>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include "app/game/CharacterCast.h"
#include "app/PackagedApp.h"
#include "app/game/GameApp.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Camera.h"
#include "foundation/skeleton/SSkeleton.h"

namespace tov {
namespace {

constexpr const char* kCat = "skeletons/cat";
// Close enough that one cat fills most of the frame and a one-pixel gap at a joint shows.
constexpr float kCloseUp = 1.6f;
constexpr float kCatFeetY = -1.0f;
// A blue that no part uses, so that cream details inside the cat do not read as holes.
constexpr uint32_t kScreenBlue = 0x2080FF;
// The guests wear blue and purple shirts, so they are seen against a magenta that none of them uses.
constexpr uint32_t kScreenMagenta = 0xFF00FF;

/// The number of separate pieces the picture falls into: pixels far from the background colour,
/// joined to their four neighbours.
int Pieces(const Bitmap& frame, Color background)
{
    // Rows are stored one after another with four bytes a pixel, so the pointer leads to a pixel's
    // red, green and blue.
    const auto at = [&](int x, int y) {
        return &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
    };
    // The camera's colour is in fractions and the frame's in bytes; adding 0.5 rounds to the
    // nearest byte instead of cutting down.
    const int bg[3] = {int(background.r * 255 + 0.5f), int(background.g * 255 + 0.5f),
                       int(background.b * 255 + 0.5f)};
    // Only pixels mostly covered count, so that the soft edges of two parts near each other do not
    // join them.
    constexpr int kCovered = 200;
    const auto filled = [&](int x, int y) {
        const uint8_t* p = at(x, y);
        // The differences of the three channels are added up. Against the blue (32, 128, 255),
        // white differs by 223 + 127 + 0 = 350 and counts, while an edge pixel half white and half
        // blue differs by about 175 and does not.
        return std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > kCovered;
    };
    std::vector<uint8_t> seen(size_t(frame.width) * size_t(frame.height), 0);
    int pieces = 0;
    // Each filled pixel not yet seen starts a new piece, and the flood from it marks everything
    // joined to it. A frame with nothing drawn gives 0, so a test that expects 1 also fails when
    // the character is missing.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (seen[size_t(y) * size_t(frame.width) + size_t(x)] || !filled(x, y))
                continue;
            ++pieces;
            std::queue<std::pair<int, int>> todo;
            todo.push({x, y});
            seen[size_t(y) * size_t(frame.width) + size_t(x)] = 1;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.front();
                todo.pop();
                const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= frame.width || n[1] >= frame.height)
                        continue;
                    // A pixel is marked when it is queued, not when it is taken out, so it enters
                    // the queue only once even if several neighbours reach it.
                    uint8_t& s = seen[size_t(n[1]) * size_t(frame.width) + size_t(n[0])];
                    if (!s && filled(n[0], n[1])) {
                        s = 1;
                        todo.push({n[0], n[1]});
                    }
                }
            }
        }
    return pieces;
}

/// The cat rig with one more animation that holds every joint at the given turns, seen from the
/// front or from behind.
std::shared_ptr<const SkeletonData> BentCat(float head, float arms, float tail, bool back)
{
    // The ordered kind of JSON keeps the rig's keys in the order of the file, where the plain kind
    // would sort them.
    auto rig = nlohmann::ordered_json::parse(*Resources::ReadText(kCat));
    const auto hold = [](float degrees) {
        // A single key at time 0 gives the joint one value and nothing to move towards, so the
        // pose does not depend on when the frame is taken.
        return nlohmann::ordered_json::array({{{"time", 0}, {"value", degrees}}});
    };
    // The arms get opposite turns: with `arms` at 35, arm_L is held at 35 and arm_R at -35.
    rig["animations"]["bent"] = {{"bones",
                                  {{"head", {{"rotate", hold(head)}}},
                                   {"arm_L", {{"rotate", hold(arms)}}},
                                   {"arm_R", {{"rotate", hold(-arms)}}},
                                   {back ? "tail_back" : "tail", {{"rotate", hold(tail)}}}}}};
    // The slot keys are borrowed from the idle of the same view, so the bent cat shows the parts
    // that belong to it. This has to follow the assignment above, which replaces the whole "bent"
    // entry.
    rig["animations"]["bent"]["slots"] = rig["animations"][back ? "idle_back" : "idle"]["slots"];
    return SkeletonData::Parse(rig.dump(), "bent cat",
                               [](std::string_view picture) { return &Resources::GetSprite(picture); });
}

// Each test gets a fresh app and log, so a changed background or a leftover object does not reach
// the next test.
class CatRigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the app starts, so the tests that expect an empty log also cover errors
        // from starting up and loading the rig.
        Log::ClearErrors();
        app = MakePackagedApp([](Scene& scene) {
            auto& camera = scene.Create("Main Camera").AddComponent<Camera>();
            camera.orthographicSize = kCloseUp;
            camera.background = Color::Hex(kScreenBlue);
        });
        ASSERT_TRUE(app);
        data = SkeletonLibrary::Get(kCat);
        ASSERT_TRUE(data);
    }
    // Adds a character in the given skins, worn together as one. The scene owns the object; a
    // caller that adds several must destroy each before the next.
    SkeletonRenderer& AddCat(std::shared_ptr<const SkeletonData> rig, const std::vector<std::string>& skins)
    {
        GameObject& o = app->scene().Create("cat");
        o.transform().SetLocalPosition({0, kCatFeetY, 0});
        auto& cat = o.AddComponent<SkeletonRenderer>();
        cat.SetData(std::move(rig));
        SSkeleton::SetMixMatchSkin(cat.skeleton(), skins);
        return cat;
    }
    std::unique_ptr<GameApp> app;
    // Declared after the app and so released before it.
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(CatRigTest, EveryPartAndCostumeHasItsPicture)
{
    for (const char* skin : {"ginger", "grey", "head/head_001", "head/head_002", "cloth/cloth_001",
                             "hand/hand_001", "default"}) {
        const auto s = data->FindSkin(skin);
        ASSERT_TRUE(s) << skin;
        for (const auto& e : s->Entries()) {
            // GetSprite returns a reference even for a picture that is not there, so a sprite that
            // is set proves little; the placeholder mark tells whether the real picture was found.
            ASSERT_NE(e.attachment->sprite, nullptr);
            EXPECT_FALSE(e.attachment->sprite->placeholder) << e.attachment->picture;
        }
    }
    for (const char* fur : {"ginger", "grey"})  // each fur dresses every part but the apron and costumes
        EXPECT_EQ(data->FindSkin(fur)->size(), data->slots().size() - 4) << fur;
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(CatRigTest, AnotherMountReadsTheRigAgainWithItsSprites)
{
    ASSERT_TRUE(Resources::Mount(PackagedAssetDir()));
    // The fixture still holds the old data, so the new one cannot land at the same address and the
    // comparison below is a real one.
    const auto again = SkeletonLibrary::Get(kCat);
    ASSERT_TRUE(again);
    EXPECT_NE(again, data);  // the old data's sprites went with the old mount
    const Attachment* head = again->FindSkin("ginger")->GetAttachment(again->FindSlot("head"), "head");
    ASSERT_NE(head, nullptr);
    // Compares addresses, not contents: the attachment must point at the very sprite that the new
    // mount hands out.
    EXPECT_EQ(head->sprite, &Resources::GetSprite(head->picture));
}

TEST_F(CatRigTest, WorldObjectsFromATemplate)
{
    const auto t = Template::Parse(R"(
        <object name="chef">
          <SkeletonRenderer skeleton="skeletons/cat" skin="grey" animation="walk" sortingLayer="Object"
                            sortingOrder="3" flipX="true"/>
          <object name="shadow">
            <SpriteRenderer sprite="rigs/cat/apron" color="#FF0000@0.5" flipY="true"/>
          </object>
          <object name="steam"><ParticleSystem burst="4" lifetime="0.5" playOnAwake="true"/></object>
        </object>)",
                                   "templates/TestChef.xml");
    ASSERT_TRUE(t);
    GameObject& chef = t->Instantiate(app->scene(), nullptr);
    EXPECT_TRUE(Log::Errors().empty());
    auto* cat = chef.GetComponent<SkeletonRenderer>();
    ASSERT_TRUE(cat && cat->valid());
    EXPECT_EQ(cat->skeleton().skin()->name(), "grey");
    EXPECT_TRUE(cat->skeleton().flipX);
    EXPECT_EQ(cat->state().GetCurrent(0)->animation->name, "walk");
    EXPECT_EQ(cat->sortingLayer, 1);
    EXPECT_EQ(cat->sortingOrder, 3);
    auto* shadow = chef.Find("shadow")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(shadow->sprite(), &Resources::GetSprite("rigs/cat/apron"));
    EXPECT_TRUE(shadow->flipY);
    EXPECT_EQ(shadow->color, Color::Hex(0xFF0000, 0.5f));
    // No frame has run since the template was instantiated, so the burst of four must come out as
    // the object wakes.
    EXPECT_EQ(chef.Find("steam")->GetComponent<ParticleSystem>()->ParticleCount(), 4);

    // A skin the rig lacks is an error naming the file; the skeleton stays as it was made.
    const auto bad = Template::Parse(
        R"(<object name="c"><SkeletonRenderer skeleton="skeletons/cat" skin="spotted"/></object>)",
        "templates/TestBadSkin.xml");
    // The text itself is well formed, so parsing succeeds; the unknown skin is reported when the
    // object is made.
    ASSERT_TRUE(bad);
    bad->Instantiate(app->scene(), nullptr);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("TestBadSkin.xml"), std::string::npos);
}

TEST_F(CatRigTest, AnimationsLoopWithoutAJump)
{
    for (const char* name : {"idle", "walk", "idle_back", "walk_back"}) {
        const Animation* a = data->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        // Two separate skeletons are posed, one at time 0 and one at the full duration, so neither
        // carries anything over from the other.
        Skeleton start(data), end(data);
        a->Apply(start, 0, true);
        a->Apply(end, a->duration, false);
        // A loop starts over from its first pose, so any difference between the two ends would
        // show as a jerk each time round.
        for (size_t i = 0; i < start.bones.size(); ++i) {
            EXPECT_NEAR(start.bones[i].rotation, end.bones[i].rotation, 1e-3f) << name << " " << i;
            EXPECT_NEAR(start.bones[i].y, end.bones[i].y, 1e-3f) << name << " " << i;
            EXPECT_NEAR(start.bones[i].scaleY, end.bones[i].scaleY, 1e-4f) << name << " " << i;
        }
    }
}

TEST_F(CatRigTest, StaysInOnePieceAtTheJointsLimits)
{
    // Turns are in degrees. `arms` is mirrored for the second arm, and `back` picks the view and
    // with it the tail that is bent.
    struct Pose {
        float head, arms, tail;
        bool back;
        std::vector<std::string> skins;
    };
    // The first pose is the rest position. The others put head, arms and tail at either end of
    // their range in differing combinations and costumes, since a gap may open at only one end or
    // under one piece of clothing.
    const Pose poses[] = {
        {0, 0, 0, false, {"ginger"}},
        {12, 35, 20, false, {"ginger", "head/head_001", "hand/hand_001"}},
        {-12, -35, -20, false, {"grey", "head/head_002", "cloth/cloth_001"}},
        {12, -35, -20, false, {"grey", "hand/hand_001"}},
        {-12, 35, 20, false, {"ginger", "cloth/cloth_001", "head/head_001"}},
        {12, 35, 20, true, {"ginger", "head/head_001", "hand/hand_001"}},
        {-12, -35, -20, true, {"grey"}},
    };
    int index = 0;
    for (const Pose& p : poses) {
        auto& cat = AddCat(BentCat(p.head, p.arms, p.tail, p.back), p.skins);
        cat.state().SetAnimation(0, "bent", false);
        const Bitmap frame = app->Capture();
        ASSERT_GT(frame.width, 0);
        // With the variable set, every pose is also written as a picture, pose0.png onwards, to
        // look at when a count is off. The check itself does not depend on it.
        if (const char* dump = std::getenv("TOVALINE_RIG_DUMP"))
            app->Screenshot(std::string(dump) + "/pose" + std::to_string(index) + ".png");
        EXPECT_EQ(Pieces(frame, Camera::main()->background), 1) << "pose " << index;
        app->scene().Destroy(cat.gameObject());
        // A frame of zero length lets the scene finish removing the cat without moving time on. A
        // cat left standing would overlap the next one and could hide its gaps.
        app->RunFrame(0, false);
        ++index;
    }
}

TEST_F(CatRigTest, EveryBodyHoldsTogetherThroughEveryAnimation)
{
    // A quarter and three quarters through: the far swings of the walks, the stirring and the chopping.
    constexpr float kMoments[] = {0.25f, 0.75f};
    for (const CharacterLook& body : CatBodies()) {
        const std::vector<std::string> skins(body.skins.begin(), body.skins.end());
        auto& cat = AddCat(data, skins);
        for (std::string_view name : kCatAnimations) {
            for (float moment : kMoments) {
                auto* track = cat.state().SetAnimation(0, name, true);
                ASSERT_NE(track, nullptr) << name;
                // The time is set directly instead of being played up to: an animation of 2
                // seconds is captured at 0.5 and at 1.5.
                track->time = track->animation->duration * moment;
                EXPECT_EQ(Pieces(app->Capture(), Camera::main()->background), 1)
                    << body.role << " " << name << " at " << moment;
            }
        }
        app->scene().Destroy(cat.gameObject());
        app->RunFrame(0, false);
    }
}

TEST_F(CatRigTest, EveryGuestHoldsTogetherThroughEveryAnimation)
{
    constexpr float kMoments[] = {0.25f, 0.75f};
    // The heart over a pleased guest floats free of it.
    const auto piecesOf = [](std::string_view animation) {
        // Every animation whose name starts with "smile" must show exactly two pieces, so a heart
        // that is missing or touches the guest fails as well.
        return animation.starts_with("smile") ? 2 : 1;
    };
    // Pieces is given the colour from this same camera, so changing it here changes both the
    // picture and what counts as background.
    Camera::main()->background = Color::Hex(kScreenMagenta);
    for (const CharacterLook& kind : GuestKinds()) {
        // Unlike the cats, which share one rig, each kind of guest names its own skeleton.
        const auto rig = SkeletonLibrary::Get(std::string(kind.skeleton));
        ASSERT_TRUE(rig) << kind.role;
        const std::vector<std::string> skins(kind.skins.begin(), kind.skins.end());
        auto& guest = AddCat(rig, skins);
        for (std::string_view name : kGuestAnimations)
            for (float moment : kMoments) {
                auto* track = guest.state().SetAnimation(0, name, true);
                ASSERT_NE(track, nullptr) << name;
                track->time = track->animation->duration * moment;
                const Bitmap frame = app->Capture();
                if (const char* dump = std::getenv("TOVALINE_RIG_DUMP"))
                    app->Screenshot(fmt::format("{}/{}_{}_{}.png", dump, kind.role, name, moment));
                // The expected number follows the animation: 2 for a smile, 1 for the rest.
                EXPECT_EQ(Pieces(frame, Camera::main()->background), piecesOf(name))
                    << kind.role << " " << name << " at " << moment;
            }
        app->scene().Destroy(guest.gameObject());
        app->RunFrame(0, false);
    }
}

TEST_F(CatRigTest, EveryCostumeSitsOnTheCatInEveryView)
{
    const auto table = nlohmann::json::parse(*Resources::ReadText("JsonDataFolder/Costume"));
    // With an empty table the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(table.empty());
    // One animation of each view, and the sleeping head that swaps the face.
    constexpr const char* kViews[] = {"idle", "sleep", "walk_back", "cook_side"};
    for (const auto& row : table) {
        // The table's resource name is used directly as a skin name, so a costume added to the
        // table is tested here without a change to the code.
        const std::string costume = row.at("Resource").get<std::string>();
        auto& cat = AddCat(data, {"ginger", costume});
        for (const char* view : kViews) {
            ASSERT_NE(cat.state().SetAnimation(0, view, true), nullptr) << view;
            EXPECT_EQ(Pieces(app->Capture(), Camera::main()->background), 1) << costume << " " << view;
        }
        app->scene().Destroy(cat.gameObject());
        app->RunFrame(0, false);
    }
    // The message is built only when the check fails, so the first error is read only when there
    // is one.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

}  // namespace
}  // namespace tov
