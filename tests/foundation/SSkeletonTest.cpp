/*
 * Checks how SSkeleton merges named skins into one combined skin and puts it on a skeleton.
 * SetMixMatchSkin keeps its latest result in the static mixMatchSkin, which all skeletons share,
 * while ChangeSkin works on a SkeletonGraphic and starts from the data's default skin. The tests
 * dress skeletons that share one SkeletonData and read the outcome from the pictures in their
 * slots. Much of the care goes into which earlier skin may be emptied when a new one is put on.
 */
#include <gtest/gtest.h>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "foundation/skeleton/SSkeleton.h"
#include "support/TestPictures.h"
#include "support/TestSkeleton.h"

namespace tov {
namespace {

// Indexes into Skeleton::slots, so they must match the slot order of the test skeleton.
constexpr int kBack = 0;
constexpr int kArm = 1;
constexpr int kHat = 2;

using Names = std::vector<std::string>;

class SSkeletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::ClearErrors();
        data = SkeletonData::Parse(test::kTestSkeleton, "tester.json", pictures.Lookup());
        ASSERT_TRUE(data);
    }
    // An empty result means that the slot has no attachment, which is how the tests recognise an
    // undressed slot.
    static std::string Shown(const Skeleton& s, int slot)
    {
        const Attachment* a = s.slots[size_t(slot)].attachment;
        return a ? a->picture : "";
    }

    test::TestPictures pictures;
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(SSkeletonTest, LaterNameWinsAndSlotsShowTheNewSkinAtOnce)
{
    Skeleton cat(data);
    // Spoils the colour first, so that the test notices if dressing swaps pictures without
    // resetting the slots.
    cat.slots[kArm].color = Color::Black();
    SSkeleton::SetMixMatchSkin(cat, Names{"fur/ginger", "head/head_001", "head/head_002"});
    EXPECT_EQ(cat.skin(), SSkeleton::mixMatchSkin);
    EXPECT_EQ(cat.skin()->name(), "MixMatch");
    EXPECT_EQ(Shown(cat, kHat), "rig/cap");
    EXPECT_EQ(Shown(cat, kArm), "rig/arm_ginger");
    EXPECT_EQ(cat.slots[kArm].color, (Color{1, 128.f / 255, 0, 1}));  // back to the setup colour

    // The same two heads in reverse order give the other hat, so the order of the list decides and
    // not that of the data.
    SSkeleton::SetMixMatchSkin(cat, Names{"head/head_002", "head/head_001"});
    EXPECT_EQ(Shown(cat, kHat), "rig/chef_hat");
}

TEST_F(SSkeletonTest, DressingTwiceEmptiesTheFirstSkin)
{
    Skeleton cat(data);
    SSkeleton::SetMixMatchSkin(cat, Names{"head/head_001"});
    // Kept from before the second call, so that the skin taken off can still be examined.
    const auto first = cat.skin();
    SSkeleton::SetMixMatchSkin(cat, Names{"cloth/cloth_001"});
    EXPECT_TRUE(first->empty());
    EXPECT_NE(cat.skin(), first);
    EXPECT_EQ(cat.skin(), SSkeleton::mixMatchSkin);
    EXPECT_EQ(Shown(cat, kBack), "rig/scarf");
    // The second list has no head, and the hat of the first must not linger in the slot.
    EXPECT_EQ(Shown(cat, kHat), "");
}

TEST_F(SSkeletonTest, DressingAThenBLeavesAAsItWas)
{
    Skeleton a(data), b(data);
    SSkeleton::SetMixMatchSkin(a, Names{"head/head_001", "cloth/cloth_001"});
    const auto aSkin = a.skin();
    // At this moment mixMatchSkin still points to the skin a is wearing. It must not be emptied,
    // so what gets emptied depends on what b wears and not on the static.
    SSkeleton::SetMixMatchSkin(b, Names{"head/head_002"});
    EXPECT_EQ(SSkeleton::mixMatchSkin, b.skin());
    EXPECT_EQ(a.skin(), aSkin);
    EXPECT_EQ(aSkin->size(), 2u);
    EXPECT_EQ(Shown(a, kHat), "rig/chef_hat");
}

TEST_F(SSkeletonTest, EmptyListsAndTheScreenForm)
{
    Skeleton cat(data);
    SSkeleton::SetMixMatchSkin(cat, Names{});
    ASSERT_TRUE(cat.skin());
    EXPECT_TRUE(cat.skin()->empty());

    Scene scene;
    auto& preview = scene.Create("preview", nullptr, true).AddComponent<SkeletonGraphic>();
    preview.SetData(data);
    SSkeleton::ChangeSkin(preview, Names{});
    const auto onlyDefault = preview.skeleton().skin();
    EXPECT_EQ(onlyDefault->name(), "custom_skin");
    EXPECT_EQ(onlyDefault->size(), data->DefaultSkin()->size());

    // Twice: the second skin is worn, and the first is dropped as it was, not emptied.
    SSkeleton::ChangeSkin(preview, Names{"fur/ginger", "head/head_002"});
    EXPECT_NE(preview.skeleton().skin(), onlyDefault);
    EXPECT_EQ(onlyDefault->size(), data->DefaultSkin()->size());
    EXPECT_EQ(Shown(preview.skeleton(), kArm), "rig/arm_ginger");  // the named skin beats "default"
    EXPECT_EQ(Shown(preview.skeleton(), kHat), "rig/cap");
    EXPECT_EQ(Shown(preview.skeleton(), kBack), "rig/back");
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SSkeletonTest, AMissingNameIsSkippedAndLogged)
{
    Skeleton cat(data);
    SSkeleton::SetMixMatchSkin(cat, Names{"head/head_001", "head/head_999", "cloth/cloth_001"});
    // One error for the one missing name, while the names before and after it still take effect.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("head/head_999"), std::string::npos);
    EXPECT_EQ(Shown(cat, kHat), "rig/chef_hat");
    EXPECT_EQ(Shown(cat, kBack), "rig/scarf");
}

TEST_F(SSkeletonTest, ASkinOfTheDataIsNeverEmptied)
{
    Skeleton cat(data), other(data);
    // Worn by name, this skin belongs to the shared data. Emptying it as the old skin of cat would
    // undress other as well.
    cat.SetSkin("fur/ginger");
    other.SetSkin("fur/ginger");
    const size_t before = data->FindSkin("fur/ginger")->size();
    SSkeleton::SetMixMatchSkin(cat, Names{"head/head_001"});
    EXPECT_EQ(data->FindSkin("fur/ginger")->size(), before);
    // Fetches the attachments from the skin again. Without this the slot could go on showing what
    // it held before.
    other.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(other, kArm), "rig/arm_ginger");  // every skeleton of the data still sees it
}

}  // namespace
}  // namespace tov
