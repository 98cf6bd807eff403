// Every screen of the game is on the canvas and registered under its class name, so that whatever
// pushes a screen reaches one; each opens and closes through the handler.
#include <gtest/gtest.h>
#include <string>
#include "support_game/GameRunTest.h"
#include "engine/core/Log.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
constexpr float kAnimationSeconds = 1.2f;

const char* const kPanels[] = {
    "InGamePanel", "TitlePanel", "NextStagePanel", "WorldPanel", "CostumePanel", "CutScenePanel",
    "AttendanceCheckPanel", "ChallengePanel", "ChallengeStartPanel", "GachaPanel", "PackagePanel",
    "RelayAdRewardPanel", "RewardPanel", "ShopPanel", "WorldBattlePassPanel", "InviteFriendPanel",
};

const char* const kPopups[] = {
    "ExpandPopup", "UpgradePopup", "NewMenuRewardPopup", "CollectionPopup", "CostumeInfoPopup",
    "CostumeItemInfoPopup", "CostumeUpgradePopup", "EfficientPopup", "ExtendPopup", "HireCatPopup",
    "HireCostumeDetailPopup", "HirePopup", "PromotionCancelPopup", "SpeedItemInfoPopup", "VisitCatPopup",
    "AttendanceNoticePopup", "ChallengeRewardPopup", "GemBoxPopup", "GemLackPopup", "ItemInfoPopup",
    "OfflinePopup", "PiggyBankPopup", "RelayAdRewardPopup", "RewardBoxPopup", "TempIAPCatPopup",
    "WorldBattlePassPopup", "WorldBattlePassRewardPopup", "AccountPopup", "ConfirmPopup",
    "CouponInfoPopup", "CouponPopup", "CrossPromotionPopup", "GameQuitPopup", "GoogleCloudPopup",
    "ReviewPopup", "SettingPopup", "UpdateNoticePopup",
};

class ScreenRegistryTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        Start();
    }
};

TEST_F(ScreenRegistryTest, EveryPanelIsRegisteredAndBecomesCurrentWhenShown)
{
    for (const char* key : kPanels) {
        UIHandler::ShowPanel(key);
        Run(kAnimationSeconds);
        ASSERT_NE(UIHandler::GetCurrentPanel(), nullptr) << key;
        EXPECT_EQ(UIHandler::GetCurrentPanel()->Key(), key);
        EXPECT_TRUE(UIHandler::GetCurrentPanel()->gameObject().activeInHierarchy()) << key;
        // The offer page opened without an offer says so in the log; offers open it for real.
        if (std::string_view(key) == "PackagePanel")
            Log::ClearErrors();
    }
    UIHandler::ShowPanel<InGamePanel>();
    Run(kAnimationSeconds);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(ScreenRegistryTest, EveryPopupIsRegisteredOpensOverTheMainScreenAndCloses)
{
    for (const char* key : kPopups) {
        UIHandler::ShowPanel<InGamePanel>();
        UIHandler::ShowPopup(std::string_view(key));
        Run(kAnimationSeconds);
        UIPopup* popup = UIHandler::GetCurrentPopup();
        ASSERT_NE(popup, nullptr) << key << " is not registered";
        ASSERT_EQ(popup->Key(), key);
        EXPECT_TRUE(popup->gameObject().activeInHierarchy()) << key;
        UIHandler::HidePopup(popup);
        Run(kAnimationSeconds);
        EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr) << key;
        EXPECT_FALSE(popup->gameObject().activeSelf()) << key;
    }
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

}  // namespace
}  // namespace tov
