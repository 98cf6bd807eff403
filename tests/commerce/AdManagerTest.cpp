/*
 * Runs the ad manager against card ads with short timings and checks what an ad pays, counts and
 * reports. The fixture puts the ad service and a recording analytics service into Platform, and
 * gives EventManager a relay reward and a counting challenge. Tests then move time by hand with
 * Play, as loading, countdowns and retries progress only with its frames. The results are read
 * from the save's view counters, the relay and challenge counts, the recorded events and the
 * callbacks' own counters.
 */
#include <map>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "commerce/ads/AdManager.h"
#include "commerce/ads/AdPlacement.h"
#include "commerce/event/EventManager.h"
#include "engine/ads/AdCard.h"
#include "engine/ads/CardAds.h"
#include "engine/asset/Resources.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/AppsFlyerLogger.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/notification/AppNotification.h"

namespace tov {
namespace {

/// A challenge that counts every report, open or not, so that the ads' reports can be seen.
struct CountingChallenge : ChallengeEvent {
    std::map<eChallengeType, int> progress;
    void SetValue(eChallengeType type, int value) override { progress[type] += value; }
    int Value(eChallengeType type) const
    {
        // Looks the type up without adding it, so a type that was never reported reads as 0.
        const auto it = progress.find(type);
        return it == progress.end() ? 0 : it->second;
    }
};

constexpr float kFrame = 1.f / 60;

/// Keeps every event it is given, in order.
struct RecordingAnalytics : IAnalytics {
    struct Line {
        std::string service, name;
        std::vector<AnalyticsParam> params;
    };
    std::vector<Line> lines;
    bool Send(std::string_view service, std::string_view name,
              const std::vector<AnalyticsParam>& params) override
    {
        lines.push_back({std::string(service), std::string(name), params});
        return true;
    }
    // Returns one service's event names in the order they were sent. The ad_impression events are
    // left out so that the expected lists hold only the start, completion and milestone events.
    std::vector<std::string> Names(std::string_view service = "analytics") const
    {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.service == service && l.name != "ad_impression")
                out.push_back(l.name);
        return out;
    }
};

CardAds::Options QuickAds()
{
    // The tests' Play lengths are chosen around these values: a load is done within Play(1), a
    // rewarded ad has paid after Play(3.1), and an interstitial's close button appears between 0.5
    // and 1.1 seconds. Changing one means checking those waits again.
    CardAds::Options o;
    o.initSeconds = 0;
    o.loadSeconds = 0.5;
    o.rewardedSeconds = 3;
    o.interstitialSeconds = 3;
    o.interstitialCloseAfter = 1;
    return o;
}

class AdManagerTest : public ::testing::Test {
protected:
    // Needs TOVALINE_ASSETS to name a folder that can be mounted; otherwise the test fails here.
    // The services and event components are in place before the manager is fetched, and the
    // manager is not started, so that a test can still change the setup before Init.
    void SetUp() override
    {
        const char* assets = std::getenv("TOVALINE_ASSETS");
        ASSERT_TRUE(assets && Resources::Mount(assets));
        Time::Reset();
        SFirebaseSystem::ResetForTests();
        Global::OverrideProjectSetting("isEventLogEnabled", true);
        Platform::Get().ads = &ads;
        Platform::Get().analytics = &analytics;
        GameObject& events = scene.Create("EventManager");
        EventManager::relayAdReward = &events.AddComponent<RelayAdReward>();
        EventManager::challengeEvent = &events.AddComponent<CountingChallenge>();
        manager = &AdManager::Instance();
    }
    // Platform holds plain pointers to members of this fixture, so they are cleared before those
    // members are destroyed. Resetting the time also drops a time scale that a test has changed.
    void TearDown() override
    {
        Global::OverrideProjectSetting("isEventLogEnabled", false);
        Platform::Get().ads = nullptr;
        Platform::Get().analytics = nullptr;
        Time::Reset();
    }

    void Play(double seconds, const std::string& key = {})
    {
        // The small tolerance keeps rounding in the running sum from adding a frame, so Play(1)
        // runs 60 of them. A key is fed on the first frame only, after BeginFrame and before
        // Update, so that the scene sees it in that same frame.
        for (double t = 0; t < seconds - 1e-6; t += kFrame) {
            Time::Advance(kFrame);
            Input::BeginFrame();
            if (!key.empty() && t == 0)
                Input::Feed({InputEvent::Kind::KeyDown, {}, 0, key});
            scene.Update();
        }
    }
    // Starts the manager and waits until both kinds of ad are loaded. One second covers the
    // start-up and the half-second loads.
    void StartReady()
    {
        manager->Init();
        Play(1);
        ASSERT_TRUE(manager->Initialize());
        ASSERT_TRUE(manager->CanShowReward());
        ASSERT_TRUE(manager->CanShowInter());
    }
    BMUserData& views() { return DataManager::GetSaveData().bmSaveData.bmUserData; }
    int relay() const { return EventManager::relayAdReward->RelayCount(); }
    int challenge() const
    {
        // The cast holds only because SetUp put a CountingChallenge there.
        return static_cast<CountingChallenge*>(EventManager::challengeEvent.get())->Value(eChallengeType::RewardVideo);
    }

    Scene scene;
    CardAds ads{QuickAds()};
    RecordingAnalytics analytics;
    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, TheReadyServiceStartsAnalyticsAndAttributionOnce)
{
    // Init only begins the start-up, even with a delay of zero: the ready report comes with a
    // later frame. Until then the manager and the notification layer both say that it is starting,
    // and analytics stays off.
    EXPECT_FALSE(manager->Initialize());
    manager->Init();
    EXPECT_TRUE(manager->StartingUp());
    EXPECT_TRUE(AppNotification::Instance().adLayerStarting());
    EXPECT_FALSE(SFirebaseSystem::Initialized());
    Play(1);
    EXPECT_TRUE(manager->Initialize());
    EXPECT_FALSE(manager->StartingUp());
    EXPECT_FALSE(AppNotification::Instance().adLayerStarting());
    EXPECT_TRUE(SFirebaseSystem::Initialized());
    EXPECT_TRUE(SFirebaseSystem::IsFetchCompleted());  // no address: the defaults at once
    EXPECT_TRUE(AppsFlyerLogger::IsInit());
    ASSERT_NE(manager->MyApp(), nullptr);
    // A second ready report of the same run makes no second attribution object.
    AppsFlyerLogger* first = manager->MyApp();
    ads.Initialize();
    Play(0.2);
    EXPECT_EQ(manager->MyApp(), first);
}

TEST_F(AdManagerTest, ARewardedAdShowsItsCardHoldsTimeCountsDownAndPaysOnce)
{
    StartReady();
    // A scale other than 1 shows that closing the ad restores the earlier value instead of setting
    // normal speed.
    Time::SetTimeScale(0.5f);
    int paid = 0;
    manager->ShowReward(AdPlacement::DoubleCoin, [&] { ++paid; }, false);
    AdCard* card = ads.Card();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(manager->AdPlaying());
    EXPECT_TRUE(AppNotification::Instance().adPlaying());
    EXPECT_EQ(Time::timeScale(), 0.f);
    Play(1.5);
    // After 1.5 of 3 seconds the remaining 1.5 shows as 2, so the countdown rounds up. It also
    // runs while the time scale is 0, so the card must not count scaled time.
    EXPECT_EQ(card->SecondsLeft(), 2);
    EXPECT_FALSE(card->CloseButtonShown());
    EXPECT_EQ(paid, 0);
    // This brings the total to 3.5 seconds, past the countdown. The reward is paid at that point
    // and not at the close, which is why the count is still 1 after the card has gone.
    Play(2);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(card->CloseButtonShown());
    EXPECT_EQ(Time::timeScale(), 0.f);  // held until the card goes
    card->Close();
    Play(0.1);
    EXPECT_EQ(ads.Card(), nullptr);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(manager->AdPlaying());
    EXPECT_FALSE(AppNotification::Instance().adPlaying());
    EXPECT_EQ(views().rewardAdViewCount, 1);
    EXPECT_EQ(relay(), 1);
    EXPECT_EQ(challenge(), 1);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"RewardADStart", "RewardADCompleted"}));
    // The parameters are checked by position, so adding or reordering one in the start event
    // breaks these lines.
    const auto& start = analytics.lines.front().params;
    ASSERT_EQ(start.size(), 6u);
    EXPECT_EQ(start[0].name, "RewardADStart_NoAds");
    EXPECT_EQ(std::get<std::string>(start[0].value), "no");
    EXPECT_EQ(start[3].name, "RewardADStart_Type");
    EXPECT_EQ(std::get<std::string>(start[3].value), "DoubleCoin");
    EXPECT_EQ(start[4].name, "Id");
    EXPECT_EQ(std::get<std::string>(start[4].value), DataManager::GetSaveData().userSaveData.UUID);
    EXPECT_EQ(std::get<std::string>(start[5].value), "google");
    Play(1);
    EXPECT_TRUE(manager->CanShowReward());  // loaded again after the close
}

TEST_F(AdManagerTest, ARewardedAdClosedEarlyPaysAndCountsNothingAndLeavesTheLayerReady)
{
    StartReady();
    int paid = 0;
    manager->ShowReward(AdPlacement::OfflineReward, [&] { ++paid; }, true);
    Play(1);
    ASSERT_NE(ads.Card(), nullptr);
    // Escape closes the card after one second, before the reward is due.
    Play(0.1, "Escape");
    EXPECT_EQ(ads.Card(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // Runs past the moment at which the reward would have been paid, to show that the closed ad
    // left nothing pending. It also gives the next ad time to load.
    Play(3);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(manager->AdPlaying());
    EXPECT_EQ(views().rewardAdViewCount, 0);
    EXPECT_EQ(relay(), 0);
    EXPECT_EQ(challenge(), 0);
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"RewardADStart"});
    // Adding 10 tells this callback from the first one: a total of 10 means that only the second
    // ad paid.
    manager->ShowReward(AdPlacement::GemGet, [&] { paid += 10; }, false);
    Play(3.1);
    EXPECT_EQ(paid, 10);
}

TEST_F(AdManagerTest, AnAdFreePlayerIsPaidAtOnceWithoutACard)
{
    StartReady();
    DataManager::GetSaveData().bmSaveData.shop.adRemoveUser = true;
    int paid = 0, closed = 0;
    // No frame is played after these two calls, so both callbacks must run inside them. The relay
    // and the challenge count each call, giving 2, while the view counters stay at 0 because no ad
    // was seen. Start events are sent, but no completion events.
    manager->ShowReward(AdPlacement::CoinGet, [&] { ++paid; }, true);
    manager->ShowInterstitial(AdPlacement::NextLevel, [&] { ++closed; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.Card(), nullptr);
    EXPECT_EQ(relay(), 2);
    EXPECT_EQ(challenge(), 2);
    EXPECT_EQ(views().rewardAdViewCount, 0);
    EXPECT_EQ(views().interAdViewCount, 0);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"RewardADStart", "InterstitialStart"}));
    EXPECT_EQ(std::get<std::string>(analytics.lines.front().params[0].value), "yes");
}

TEST_F(AdManagerTest, AnInterstitialCanBeClosedEarlyAndCountsWhenItCloses)
{
    StartReady();
    int closed = 0;
    manager->ShowInterstitial(AdPlacement::NextLevel, [&] { ++closed; });
    AdCard* card = ads.Card();
    ASSERT_NE(card, nullptr);
    Play(0.5);
    EXPECT_FALSE(card->CloseButtonShown());
    Play(0.6);
    EXPECT_TRUE(card->CloseButtonShown());  // before the countdown's end
    EXPECT_EQ(closed, 0);
    card->Close();
    Play(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.Card(), nullptr);
    EXPECT_EQ(views().interAdViewCount, 1);
    EXPECT_EQ(relay(), 1);
    EXPECT_EQ(challenge(), 1);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"InterstitialStart", "InterstitialCompleted"}));
    // While the next one loads, the caller goes on at once without an ad.
    manager->ShowInterstitial(AdPlacement::NextLevel, [&] { ++closed; });
    // Only 0.1 seconds have passed since the close and a load takes 0.5, so no ad is ready and the
    // callback runs inside the call.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(ads.Card(), nullptr);
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedAfterAGrowingDelay)
{
    // The first two loads of each unit find no ad: they wait 2 s, then 4 s, and the third fills.
    ads.FailNextLoads(4);
    // Each unit's load fails at 0.5 s, is asked for again at 2.5 s, fails at 3 s, is asked for at
    // 7 s and fills at 7.5 s. The checks below fall at 7.3 s and 7.7 s, on either side of that.
    manager->Init();
    Play(1);
    ASSERT_TRUE(manager->Initialize());
    EXPECT_FALSE(manager->CanShowReward());
    int paid = 0;
    // With no ad loaded, a rewarded request is dropped: its callback does not run now, nor later
    // when an ad has filled. An interstitial's caller goes on instead.
    manager->ShowReward(AdPlacement::ShopGachaBox, [&] { ++paid; }, false);
    EXPECT_EQ(ads.Card(), nullptr);
    EXPECT_FALSE(manager->AdPlaying());
    Play(6.3);  // the third load is asked for at 7 s
    EXPECT_FALSE(manager->CanShowReward());
    EXPECT_FALSE(manager->CanShowInter());
    Play(0.4);
    EXPECT_TRUE(manager->CanShowReward());
    EXPECT_TRUE(manager->CanShowInter());
    EXPECT_EQ(paid, 0);
}

TEST_F(AdManagerTest, TheFifthAndTenthPaidVideosAreMilestones)
{
    StartReady();
    // Watches one ad to its reward, closes it and waits for the next to load, so that it can be
    // called again at once. The empty callback means that ShowReward has to accept a grant with
    // nothing in it.
    const auto watch = [this] {
        manager->ShowReward(AdPlacement::GemGet, {}, false);
        Play(3.1);
        ads.Card()->Close();
        Play(1);
    };
    const auto milestones = [this] {
        int count = 0;
        for (const auto& line : analytics.lines)
            count += line.name.starts_with("ad_reward_");
        return count;
    };
    // The counter goes up with each paid video, so starting from 4 makes the next one the fifth.
    // The second watch is the sixth and adds no milestone, and setting 9 makes the third the
    // tenth.
    views().rewardAdViewCount = 4;
    watch();
    EXPECT_EQ(milestones(), 2);  // to analytics and to attribution
    EXPECT_EQ(analytics.Names("attribution"), std::vector<std::string>{"ad_reward_5"});
    watch();
    EXPECT_EQ(milestones(), 2);
    views().rewardAdViewCount = 9;
    watch();
    EXPECT_EQ(analytics.Names("attribution"), (std::vector<std::string>{"ad_reward_5", "ad_reward_10"}));
}

TEST_F(AdManagerTest, AnAdThatCannotBeShownLeavesNoneMarkedPlaying)
{
    CardAds::Options broken = QuickAds();
    broken.cardTemplate = "templates/ads/NoSuchCard";
    CardAds lost(broken);
    // Put in place before StartReady, so that the manager starts and loads through this service.
    // Loading works; it is showing the card that fails.
    Platform::Get().ads = &lost;
    StartReady();
    int paid = 0, closed = 0;
    manager->ShowInterstitial(AdPlacement::NextLevel, [&] { ++closed; });
    // The ad is marked as playing when it is asked for, and the failure is handled in a later
    // frame, which must clear the mark.
    EXPECT_TRUE(manager->AdPlaying());
    Play(0.1);
    // The caller of an interstitial that never showed goes on, as when none was ready.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->AdPlaying());
    manager->ShowReward(AdPlacement::DoubleCoin, [&] { ++paid; }, false);
    Play(0.1);
    // A failed rewarded ad pays nothing, while the failed interstitial above still calls back.
    // Neither counts for the relay.
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(manager->AdPlaying());
    EXPECT_EQ(relay(), 0);
    Play(1);
    EXPECT_TRUE(manager->CanShowReward());  // loaded again after the failure
    // The service is local to this test, so the pointer is cleared before it is destroyed.
    Platform::Get().ads = nullptr;
}

TEST(AdManagerRetry, TheDelayDoublesUpToAMinute)
{
    // In these cases the delay is 2 to the power of the attempts, with the power held at 6. The
    // cap is therefore 64 seconds and not exactly 60, and 30 attempts still give 64.
    const std::pair<int, double> cases[] = {
        {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {30, 64},
    };
    for (const auto& [attempts, seconds] : cases)
        EXPECT_EQ(AdManager::RetryDelay(attempts), seconds) << attempts;
}

}  // namespace
}  // namespace tov
