/*
 * Checks which analytics events leave the game, in what form, and what happens when the service is
 * absent or not yet set up. Calls go through SFirebaseSystem or FunnelLogger and end in a recorder
 * that Platform points to, where each event becomes one line to compare. The system is static, so
 * the fixture resets it before and after each test and leaves Init to the test, because several
 * cases depend on what happens before it. Refused events are found through the error log.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/data/GameSettings.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/AppsFlyerLogger.h"
#include "services/analytics/FunnelLogger.h"
#include "services/analytics/Predefined.h"
#include "services/analytics/SFirebaseSystem.h"

namespace tov {
namespace {

/// Keeps every event as "service name key=value ..." so whole events compare at once.
struct RecordingAnalytics : IAnalytics {
    std::vector<std::string> lines;
    // Values are read as strings, and std::get throws for any other type, so an event with a
    // number in it would fail the test. Returning true tells the caller the event was taken.
    bool Send(std::string_view service, std::string_view name,
              const std::vector<AnalyticsParam>& params) override
    {
        std::string line = std::string(service) + " " + std::string(name);
        for (const AnalyticsParam& p : params)
            line += " " + p.name + "=" + std::get<std::string>(p.value);
        lines.push_back(line);
        return true;
    }
};

class SFirebaseSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SFirebaseSystem::ResetForTests();
        GameSettings::Reset();
        Global::OverrideProjectSetting("isEventLogEnabled", true);
        Platform::Get().analytics = &analytics;
        // Logged searches the whole error list, so messages from earlier tests must go first.
        Log::ClearErrors();
        DataManager::GetSaveData().userSaveData.UUID = "player-1";
    }
    void TearDown() override
    {
        Global::OverrideProjectSetting("isEventLogEnabled", false);
        Platform::Get().analytics = nullptr;
        SFirebaseSystem::ResetForTests();
    }
    static bool Logged(std::string_view text)
    {
        const auto& errors = Log::Errors();
        return std::ranges::any_of(errors,
                                   [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }

    Scene scene;
    RecordingAnalytics analytics;
};

TEST_F(SFirebaseSystemTest, EventsCarryThePlayersIdAndTheDeviceLast)
{
    SFirebaseSystem::Init();
    // Names and values alternate in one flat list. The id and the device are added behind them,
    // even when the list is empty.
    SFirebaseSystem::EventLog("Share", {"Share_Stage", "1", "Share_Level", "2", "Share_Type", "Main"});
    SFirebaseSystem::EventLog("Review", {});
    EXPECT_EQ(analytics.lines,
              (std::vector<std::string>{
                  "analytics Share Share_Stage=1 Share_Level=2 Share_Type=Main Id=player-1 device=google",
                  "analytics Review Id=player-1 device=google"}));
}

TEST_F(SFirebaseSystemTest, AnOddCountIsRefusedAndTheNextEventKeepsOnlyItsOwnParameters)
{
    SFirebaseSystem::Init();
    // Three strings leave Share_Level without a value, so the whole event is refused and not just
    // the odd name.
    SFirebaseSystem::EventLog("Share", {"Share_Stage", "1", "Share_Level"});
    EXPECT_TRUE(analytics.lines.empty());
    EXPECT_TRUE(Logged("Param is Wrong !! Check Param"));
    SFirebaseSystem::EventLog("SettingPopup", {"SettingPopup_Type", "Rating"});
    // If the refused call had left anything behind, Share_Stage would turn up in this line.
    const std::string settings = "analytics SettingPopup SettingPopup_Type=Rating Id=player-1 device=google";
    EXPECT_EQ(analytics.lines, std::vector<std::string>{settings});
}

TEST_F(SFirebaseSystemTest, NothingIsSentBeforeSetUpOrWithTheEventLogOff)
{
    SFirebaseSystem::EventLog("Review", {});
    EXPECT_TRUE(Logged("Not initialize")) << "an event dropped before the set-up is an error";
    SFirebaseSystem::Init();
    // The switch goes off after Init and still takes effect, so it is read for each event.
    Global::OverrideProjectSetting("isEventLogEnabled", false);
    SFirebaseSystem::EventLog("Review", {});
    // The count is checked even with the event log off, so a wrong call shows up as an error in
    // that state too.
    SFirebaseSystem::EventLog("Share", {"Share_Stage"});
    EXPECT_TRUE(analytics.lines.empty());
    EXPECT_TRUE(Logged("Param is Wrong !! Check Param"));
}

TEST_F(SFirebaseSystemTest, WithoutAnAddressTheDefaultsStandAtOnce)
{
    EXPECT_FALSE(SFirebaseSystem::IsFetchCompleted());
    int fetched = 0;
    // The listener is added before Init so that it could not miss a call. The count stays 0:
    // completion is seen through IsFetchCompleted, and code that only waits for the event would
    // hear nothing here.
    SFirebaseSystem::OnFetchCompleted.AddListener([&] { ++fetched; });
    SFirebaseSystem::Init();
    EXPECT_TRUE(SFirebaseSystem::IsFetchCompleted());
    EXPECT_EQ(fetched, 0);
    EXPECT_FALSE(Predefined::CrossPromotion_IconOn);
    EXPECT_TRUE(Predefined::CrossPromotion_StoreUrl.empty());
}

TEST_F(SFirebaseSystemTest, WithoutAnEventLogStartUpStillGoesOn)
{
    Platform::Get().analytics = nullptr;
    SFirebaseSystem::Init();
    // The two states are separate: without a service the system is not initialized, yet the fetch
    // counts as completed, so waiting on it does not block.
    EXPECT_FALSE(SFirebaseSystem::Initialized());
    EXPECT_TRUE(SFirebaseSystem::IsFetchCompleted());
}

TEST_F(SFirebaseSystemTest, AFunnelStepIsReportedOncePerSaveEvenWhenDroppedTheFirstTime)
{
    AppsFlyerLogger::Instance().Init();
    FunnelLogger::LogPlayerFunnel(7);  // before set-up: dropped, but remembered
    SFirebaseSystem::Init();
    FunnelLogger::LogPlayerFunnel(7);
    FunnelLogger::LogPlayerFunnel(0);
    FunnelLogger::LogPlayerFunnel(0);
    // Step 7 reaches only the attribution service, as the analytics event came before Init. The
    // second call adds nothing because 7 is already in loggedFunnelList. Step 0 comes after Init
    // and goes to both services once, its number padded to 0000.
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{
        "attribution s1_player_funnel_0007",
        "analytics s1_player_funnel Tutorial_Funnel=0000 Id=player-1 device=google",
        "attribution s1_player_funnel_0000"}));
    EXPECT_EQ(DataManager::GetSaveData().tutorialSaveData.loggedFunnelList, (std::vector<int16_t>{7, 0}));
}

}  // namespace
}  // namespace tov
