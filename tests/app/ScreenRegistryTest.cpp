// Every screen of the game is on the canvas and registered under its class name, so that whatever
// pushes a screen reaches one; each opens and closes through the handler.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60;
constexpr float kStartSeconds = 3;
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

class ScreenRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataDir = fs::temp_directory_path() / ("tovaline-registry-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        Log::ClearErrors();
        AppOptions options;
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.dataDir = dataDir.string();
        options.vsync = false;
        options.now = 1.7e9;
        app = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(app);
        Run(kStartSeconds);
        ASSERT_EQ(GameManager::GetGameState(), GameState::Playing);
    }
    void TearDown() override
    {
        app.reset();
        fs::remove_all(dataDir);
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += kFrame)
            app->RunFrame(kFrame, false);
    }
    fs::path dataDir;
    std::unique_ptr<GameApp> app;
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
