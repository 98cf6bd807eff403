#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/save/DataManager.h"
#include "platform/Platform.h"
#include "platform/Vibrator.h"
#include "services/device/VibrationUtil.h"
#include "support_game/TestPools.h"
#include "support_game/GameAssets.h"
#include "world/box/AddBox.h"
#include "world/box/BoxArrow.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

class UnlockBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        MakeTestPools(scene, {"templates/world/CatBox", "templates/world/TableBox", "templates/world/CookingBox"});
        Log::ClearErrors();
    }
    void TearDown() override { Log::SetQuiet(false); }

    template <class T>
    T& Take(float y = 0)
    {
        T* box = PoolManager::Pop<T>({0, y, 0}, nullptr);
        EXPECT_NE(box, nullptr);
        return *box;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Time::Advance(1.f / 60);
            scene.Update();
        }
    }
    static std::string_view State(const AddBox& box) { return box.anim()->CurrentState(); }

    Scene scene;
};

// A second tap, even in the middle of the opening, only asks for the opening again: the animation
// is not restarted, so the open action and the return to the pool happen once.
TEST_F(UnlockBoxTest, ASecondTapOnACatOrTableBoxOpensItOnce)
{
    for (const bool cat : {true, false}) {
        SCOPED_TRACE(cat ? "CatBox" : "TableBox");
        AddBox& box = cat ? static_cast<AddBox&>(Take<CatBox>()) : Take<TableBox>();
        int opened = 0;
        box.SettingCallback([&opened] { ++opened; }, nullptr);
        EXPECT_EQ(State(box), AddBox::kIdleState);
        box.Interact();
        EXPECT_TRUE(box.isOpen);
        EXPECT_EQ(State(box), AddBox::kOpenState);
        Frames(15);  // past the burst, before the end
        EXPECT_EQ(opened, 1);
        const int frame = box.anim()->CurrentFrame();
        box.Interact();
        EXPECT_EQ(box.anim()->CurrentFrame(), frame);
        Frames(60);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(box.InPool());
        for (const std::string& line : Log::Errors())
            EXPECT_EQ(line.find("PoolManager"), std::string::npos) << line;
    }
}

// A cooking box's tap runs its touch action once and leaves the opening to its cooking table.
TEST_F(UnlockBoxTest, ACookingBoxRunsItsTouchActionOnceAndWaitsToBeOpened)
{
    CookingBox& box = Take<CookingBox>();
    std::vector<std::string> heard;
    box.SettingCallback(nullptr, [&] { heard.push_back("touch 1"); });
    box.SettingCallback([&] { heard.push_back("open"); }, [&] { heard.push_back("touch 2"); });
    box.Interact();
    box.Interact();
    EXPECT_EQ(heard, (std::vector<std::string>{"touch 1", "touch 2"}));
    Frames(30);
    EXPECT_EQ(State(box), AddBox::kIdleState);
    box.Open();
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"touch 1", "touch 2", "open"}));
    EXPECT_TRUE(box.InPool());
}

// A box taken again starts closed and without actions; its arrow shows on area 1's first two
// stages only; the box and its sparkles draw by height.
TEST_F(UnlockBoxTest, ABoxTakenAgainStartsClosedWithItsArrowOnlyOnTheFirstStages)
{
    StageManager& stages = StageManager::Instance();
    stages.currentAreaCount = 1;
    stages.currentStageCount = 2;
    CatBox& first = Take<CatBox>();
    ASSERT_NE(first.arrow(), nullptr);
    EXPECT_TRUE(first.arrow()->gameObject().activeSelf());
    int opened = 0;
    first.SettingCallback([&opened] { ++opened; }, nullptr);
    first.Interact();
    EXPECT_FALSE(first.arrow()->gameObject().activeSelf());
    Frames(60);
    ASSERT_TRUE(first.InPool());

    stages.currentStageCount = 3;
    CatBox& again = Take<CatBox>(-1.25f);
    EXPECT_EQ(&again, &first);
    EXPECT_FALSE(again.isOpen);
    EXPECT_FALSE(again.openCallback);
    EXPECT_FALSE(again.touchCallback);
    EXPECT_FALSE(again.arrow()->gameObject().activeSelf());
    again.SettingCallback(nullptr, nullptr);
    EXPECT_EQ(again.sr()->sortingOrder, 12 + 2);
    EXPECT_EQ(State(again), AddBox::kIdleState);
    Frames(60);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(again.InPool());
}

// The first tap vibrates 130 ms while the player's switch is on, and not at all while it is off;
// the open action runs either way. The sparkles draw above the box, by its height.
TEST_F(UnlockBoxTest, ATapVibratesOnlyWithTheSwitchOnAndTheSparklesDrawAboveTheBox)
{
    struct Pulses : IVibrator {
        std::vector<int64_t> pulses;
        bool HasVibrator() const override { return true; }
        void Vibrate(int64_t milliseconds) override { pulses.push_back(milliseconds); }
    } vibrator;
    Platform::Get().vibrator = &vibrator;
    VibrationUtil::Init();
    auto& setting = DataManager::GetSaveData().userSaveData.settingData;
    const bool before = setting.Vibration;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        setting.Vibration = on;
        vibrator.pulses.clear();
        CatBox& box = Take<CatBox>(-2.05f);
        int opened = 0;
        box.SettingCallback([&opened] { ++opened; }, nullptr);
        std::vector<ParticleSystem*> sparkles;
        box.gameObject().GetComponentsInChildren(sparkles, true);
        ASSERT_FALSE(sparkles.empty());
        for (const ParticleSystem* p : sparkles)
            EXPECT_EQ(p->sortingOrder, 20 + 3) << p->gameObject().name;
        EXPECT_EQ(box.sr()->sortingOrder, 20 + 2);
        box.Interact();
        box.Interact();
        Frames(60);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(vibrator.pulses, on ? std::vector<int64_t>{130} : std::vector<int64_t>{});
    }
    setting.Vibration = before;
    Platform::Get().vibrator = nullptr;
}

}  // namespace
}  // namespace tov
