// Every screen of the game is on the canvas and registered under its class name, so that whatever
// pushes a screen reaches one; each opens and closes through the handler.
#include <gtest/gtest.h>
#include <string>
#include "support_game/GameRunTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
constexpr float kAnimationSeconds = 1.2f;
// Labels are laid out within a few frames of their screen's showing.
constexpr float kLayoutSeconds = 0.1f;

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

// Every label of every screen fits, in every language the game speaks.
TEST_F(ScreenRegistryTest, NoScreenClipsALabelInAnyLanguage)
{
    const auto clipped = [](const UIBase& screen) {
        std::vector<Text*> texts;
        screen.gameObject().GetComponentsInChildren(texts);
        std::vector<std::string> out;
        for (const Text* t : texts)
            if (t->gameObject().activeInHierarchy() && t->IsClipped())
                out.push_back(t->gameObject().Path() + ": " + t->text());
        return out;
    };
    // Each language from a fresh start in it, as a player of that language sees the screens.
    for (const char* locale : {"en", "ko", "th", "ja", "zh-TW", "de", "id", "pt"}) {
        Start(kTuesday, locale);
        for (const char* key : kPanels) {
            SCOPED_TRACE(std::string(key) + " in " + locale);
            UIHandler::ShowPanel(key);
            Run(kLayoutSeconds);
            EXPECT_EQ(clipped(*UIHandler::GetCurrentPanel()), std::vector<std::string>{});
        }
        UIHandler::ShowPanel<InGamePanel>();
        for (const char* key : kPopups) {
            SCOPED_TRACE(std::string(key) + " in " + locale);
            UIHandler::ShowPopup(std::string_view(key));
            Run(kLayoutSeconds);
            EXPECT_EQ(clipped(*UIHandler::GetCurrentPopup()), std::vector<std::string>{});
            UIHandler::HideAllPopup();
        }
    }
}

}  // namespace
}  // namespace tov
