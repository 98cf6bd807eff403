#include <cstdlib>
#include <gtest/gtest.h>
#include "support_game/GameAssets.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/GameComponents.h"
#include "foundation/data/BigInt.h"
#include "foundation/data/Global.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {

constexpr const char* kOverlay = "templates/debug/CheatUI";

/// The overlay built from its own file, in a test build unless a test says otherwise.
class CheatUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareGameAssets());
        GameManager::Instance().money = 0;
        GameManager::Instance().moneyRate = 1;
    }
    void TearDown() override
    {
        Global::OverrideProjectSetting("isTestingLogicEnabled", true);
        Time::Reset();
    }

    Ref<CheatUI> Build()
    {
        GameObject& root = Template::Load(kOverlay)->Instantiate(scene, nullptr);
        layout = std::make_unique<Layout>(root, std::string(kOverlay) + ".xml");
        CheatUI* cheat = root.GetComponent<CheatUI>();
        if (cheat)
            cheat->Bind(*layout);
        Frame();
        return Ref<CheatUI>(cheat);
    }
    void Frame(std::initializer_list<const char*> keys = {})
    {
        Input::BeginFrame();
        for (const char* key : keys) {
            InputEvent e;
            e.kind = InputEvent::Kind::KeyDown;
            e.key = key;
            Input::Feed(e);
        }
        Time::Advance(1.f / 60);
        scene.Update();
    }
    void Press(const char* button) const { layout->Get<Button>(button)->onClick.Invoke(); }
    static EfficientSystemSaveData& Boosts() { return DataManager::GetSaveData().efficientSystemSaveData; }

    Scene scene;
    std::unique_ptr<Layout> layout;
};

// The keys step the time scale within 0 to 20; of 5 to 8 only the first pressed cuts its timers.
TEST_F(CheatUITest, KeysStepTheTimeScaleAndCutTimersShort)
{
    ASSERT_TRUE(Build());
    Time::SetTimeScale(0);
    Frame({"2"});
    EXPECT_EQ(Time::timeScale(), 0);
    Frame({"1"});
    Frame({"1"});
    EXPECT_EQ(Time::timeScale(), 2);
    Time::SetTimeScale(CheatUI::kMaxTimeScale);
    Frame({"1"});
    EXPECT_EQ(Time::timeScale(), CheatUI::kMaxTimeScale);
    Time::SetTimeScale(1);

    SaveData& save = DataManager::GetSaveData();
    save.visitCatSystemSaveData.currentCatRemain = 300;
    Boosts() = {.speedBuffTime = 50, .boosterTime = 500, .bigBoosterTime = 600, .publicityRemainTime = 40,
                .publicityCooltime = 90};
    Frame({"5", "6"});
    EXPECT_EQ(save.visitCatSystemSaveData.currentCatRemain, 1);
    EXPECT_EQ(Boosts().boosterTime, 500) << "6 waits while 5 acts";
    Frame({"6"});
    EXPECT_FLOAT_EQ(Boosts().boosterTime, 0.1f);
    EXPECT_FLOAT_EQ(Boosts().bigBoosterTime, 0.1f);
    Frame({"7"});
    EXPECT_FLOAT_EQ(Boosts().speedBuffTime, 0.1f);
    EXPECT_FLOAT_EQ(Boosts().speedBuffCooltime, 0.2f);
    Frame({"8"});
    EXPECT_FLOAT_EQ(Boosts().publicityRemainTime, 0.1f);
    EXPECT_EQ(Boosts().publicityCooltime, 90) << "the running promotion ends first";
    Frame({"8"});
    EXPECT_FLOAT_EQ(Boosts().publicityCooltime, 0.1f);
}

// Its buttons grant 10^36 coins times the income rate, end the stage, toggle the panel and close
// the overlay, after which its keys do nothing.
TEST_F(CheatUITest, ButtonsGrantCoinsClearTheStageAndClose)
{
    ASSERT_TRUE(Build());
    GameManager::Instance().moneyRate = 2;
    Press("gainMoneyBtn");
    const BigInt granted = SUtil::Multiply(*ParseBigInt("1000000000000000000000000000000000000"), 2);
    EXPECT_EQ(GameManager::Instance().money, granted);
    // The clear forces the stage change of a stage in play, cleared or not: its reward is taken and
    // the change begins.
    GameManager::SetGameState(GameState::Playing);
    Press("clearStageBtn");
    EXPECT_EQ(GameManager::GetGameState(), GameState::NotPlaying);
    GameObject* panel = layout->Object("cheatPopup");
    EXPECT_FALSE(panel->activeSelf());
    Press("popupController");
    EXPECT_TRUE(panel->activeSelf());
    Press("cheatUIController");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(layout->root().activeSelf());
    Time::SetTimeScale(1);
    Frame({"1"});
    EXPECT_EQ(Time::timeScale(), 1);
}

// In a player's build an overlay built by mistake leaves the scene before its first frame ends:
// no keys, no buttons, nothing to switch on again.
TEST_F(CheatUITest, APlayersBuildHasNoOverlay)
{
    Global::OverrideProjectSetting("isTestingLogicEnabled", false);
    EXPECT_FALSE(CheatUI::Allowed());
    const Ref<CheatUI> cheat = Build();
    EXPECT_FALSE(cheat);
    EXPECT_EQ(scene.FindObjectOfType<CheatUI>(true), nullptr);
    Time::SetTimeScale(1);
    Frame({"1"});
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace tov
