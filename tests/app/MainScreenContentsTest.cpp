// The main screen in the real game: which controls a player's progress has opened, and the stage gauge.
#include <gtest/gtest.h>
#include "support_game/GameRunTest.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIHandler.h"
#include "progression/boost/BuffTimerUI.h"
#include "progression/boost/EfficientPopup.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

// Seconds handed to Run after GameEnd, so that the stage count and the gauge are read only once
// the change of stage has gone through.
constexpr float kStageChangeSeconds = 3;

class MainScreenContentsTest : public GameRunTest {
protected:
    // Reads activeInHierarchy, so a control whose own flag is on still counts as hidden when one
    // of its parents is off. A name that is not on the panel fails the test and reads as hidden.
    static bool Shows(const char* name)
    {
        GameObject* o = UIHandler::GetPanel<InGamePanel>()->gameObject().FindDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    // The gauge's value is the x scale of its fill: 0 is empty, 1 is full. The fill is looked up
    // below the gauge, so an object of the same name elsewhere on the panel is not taken for it.
    static float GaugeFill()
    {
        GameObject* gauge = UIHandler::GetPanel<InGamePanel>()->gameObject().FindDeep("stageGauge");
        return gauge->FindDeep("fill")->transform().localScale().x;
    }
};

TEST_F(MainScreenContentsTest, AFirstStartShowsOnlyWhatTheFirstStageOpens)
{
    Start();
    std::vector<int16_t> opened = DataManager::GetSaveData().tutorialSaveData.contentsIdList;
    // Sorted first, since the order in which contents were opened is not what is checked.
    std::ranges::sort(opened);
    EXPECT_EQ(opened, (std::vector<int16_t>{1, 2, 15, 16}));
    const std::pair<const char*, bool> controls[] = {
        {"bottomBar", true},        {"upgradeButton", true},    {"costumeButton", true},
        {"stageCard", true},        {"expandButton", true},     {"shopButton", false},
        {"staffButton", false},     {"collectionBtn", false},   {"booster", false},
        {"gemAddButton", false},    {"efficientButton", false}, {"friendInviteButton", false},
        {"attendanceButton", false}, {"lobbyAdRewardUIObject", false},
        // Nothing is pushed into these yet, so they draw nothing.
        {"staffTimer", false},      {"moneyRateText", false},
    };
    for (const auto& [name, shown] : controls)
        EXPECT_EQ(Shows(name), shown) << name;
    EXPECT_EQ(GaugeFill(), 0);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(MainScreenContentsTest, AnOpenedContentShowsAtOnceAndAgainAfterARestart)
{
    Start();
    TutorialManager::Instance().OpenContentsBtn(ContentsIDGroup::ShopBtn);
    EXPECT_TRUE(Shows("shopButton"));
    // The opening has to be in the save before the second Start, which plays the restart. The
    // staff button, checked last, shows that the restart did not simply open everything.
    DataManager::Instance().SaveNow();
    Start();
    EXPECT_TRUE(Shows("shopButton"));
    EXPECT_FALSE(Shows("staffButton"));
}

TEST_F(MainScreenContentsTest, TheBoostChipsWearTheBoostersPictures)
{
    Start();
    auto& boosts = DataManager::GetSaveData().efficientSystemSaveData;
    boosts.boosterTime = 60;
    boosts.speedBuffTime = 30;
    // The boosts screen's wings picture is the one the wings chip copies, whatever it is.
    auto* boostsScreen = UIHandler::GetPopup<EfficientPopup>();
    ASSERT_TRUE(boostsScreen && boostsScreen->wingImg);
    // A picture other than the wings' usual icon_wing, so the chip can only match by copying it
    // from the boosts screen.
    boostsScreen->wingImg->SetSprite("ItemIconFolder/icon_x5");
    Run(kFrame * 2);
    GameObject& panel = UIHandler::GetPanel<InGamePanel>()->gameObject();
    // Gives an empty string for a chip without an icon or sprite, so a bare chip fails the
    // comparison and does not crash the test.
    auto iconOf = [&panel](const char* chip) {
        const Image* icon = panel.FindDeep(chip)->GetComponent<BuffTimerUI>()->icon;
        return icon && icon->sprite() ? icon->sprite()->name : std::string();
    };
    EXPECT_EQ(iconOf("x2Timer"), "ItemIconFolder/" + EfficientSystem::Instance().dataGroup().x2ItemData.Icon);
    EXPECT_EQ(iconOf("x5Timer"), "ItemIconFolder/" + EfficientSystem::Instance().dataGroup().x5ItemData.Icon);
    EXPECT_TRUE(Shows("wingShoeTimer"));
    EXPECT_EQ(iconOf("wingShoeTimer"), "ItemIconFolder/icon_x5");
}

TEST_F(MainScreenContentsTest, ANewStageStartsWithAnEmptyGauge)
{
    Start();
    // Filled first, as a gauge that was still at 0 would pass the last check without having been
    // emptied.
    UIHandler::GetPanel<InGamePanel>()->GameGaugeUIUpdate(1);
    ASSERT_EQ(GaugeFill(), 1);
    GameManager::GameEnd(true);
    Run(kStageChangeSeconds);
    ASSERT_EQ(StageManager::Instance().currentStageCount, 2);
    EXPECT_EQ(GaugeFill(), 0);
}

}  // namespace
}  // namespace tov
