// The remote configuration fetched over the desktop's HTTP from small servers on 127.0.0.1: one that
// answers, one that answers with nonsense or an error, and one that never answers.
#include <gtest/gtest.h>
#include "support/TestServers.h"
#include <chrono>
#include <mutex>
#include <string>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "desktop/DesktopServices.h"
#include "foundation/data/GameSettings.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/Predefined.h"
#include "services/analytics/SFirebaseSystem.h"

namespace tov {
namespace {

// Far below the 5 and 10 second limits used further down, so a server that never answers ends the
// fetch by this timeout and not by the test's own patience.
constexpr double kShortTimeout = 0.5;

// Accepts every event and drops it, so the service has an analytics object to call while nothing
// leaves the test.
struct NoAnalytics : IAnalytics {
    bool Send(std::string_view, std::string_view, const std::vector<AnalyticsParam>&) override
    {
        return true;
    }
};


class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service keeps static state that outlives the fixture, so it is reset before each
        // test and again in TearDown.
        SFirebaseSystem::ResetForTests();
        SFirebaseSystem::fetchTimeoutSeconds = kShortTimeout;
        // The platform gets plain pointers to members of this fixture, which is why TearDown sets
        // them back to null.
        Platform::Get().http = http.get();
        Platform::Get().analytics = &analytics;
        web.server.Get("/config", [](const httplib::Request&, httplib::Response& r) {
            // Covers both spellings of a flag, the string "true" and the bare false, and leaves
            // out CrossPromotion_PopupImageUrl to show what a missing key does.
            r.set_content(R"({"CrossPromotion_IconOn": "true", "CrossPromotion_IconUrl": "http://a/icon.png",
                              "CrossPromotion_PopupOn": false, "CrossPromotion_StoreUrl": "http://a/store"})",
                          "application/json");
        });
        web.server.Get("/nonsense", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("{not json", "application/json");
        });
        web.server.Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        web.server.Get("/hostile", [this](const httplib::Request&, httplib::Response& r) {
            // The handler runs on a thread of the server while the test replaces the text between
            // fetches, so both sides take the lock.
            std::lock_guard guard(hostileLock);
            r.set_content(hostile, "application/json");
        });
        web.Start();
    }
    void TearDown() override
    {
        SFirebaseSystem::ResetForTests();
        GameSettings::Reset();
        // Cleared before http is destroyed, so the platform never points at a dead object.
        Platform::Get().http = nullptr;
        Platform::Get().analytics = nullptr;
        http.reset();  // first, so that no kept-alive connection holds the server open
        web.Stop();
    }
    std::string Url(const std::string& path) const { return web.Url(path); }

    /// Starts the service and plays frames until the fetch has ended; false if it never does.
    bool FetchFrom(const std::string& url)
    {
        // The address has to be set and the listener added before Init, which starts the fetch.
        GameSettings::Set(GameSettings::remoteConfig, url);
        SFirebaseSystem::OnFetchCompleted.AddListener([this] { ++fetched; });
        SFirebaseSystem::Init();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polling on this thread takes the place of the game's frames. The ten-second limit keeps
        // a fetch that never ends from hanging the test.
        while (!SFirebaseSystem::IsFetchCompleted() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            http->Poll();
        }
        return SFirebaseSystem::IsFetchCompleted();
    }

    std::unique_ptr<IHttp> http = desktop::CreateHttp();
    NoAnalytics analytics;
    LocalServer web;
    int fetched = 0;
    std::mutex hostileLock;
    std::string hostile;  ///< what "/hostile" answers
};

TEST_F(RemoteConfigTest, AnAnswerIsReadIntoTheKeptValues)
{
    ASSERT_TRUE(FetchFrom(Url("/config")));
    // Exactly one event for one fetch.
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(Predefined::CrossPromotion_IconOn);
    EXPECT_EQ(Predefined::CrossPromotion_IconUrl, "http://a/icon.png");
    EXPECT_FALSE(Predefined::CrossPromotion_PopupOn);
    EXPECT_EQ(Predefined::CrossPromotion_PopupImageUrl, "");  // not in the answer
    EXPECT_EQ(Predefined::CrossPromotion_StoreUrl, "http://a/store");
}

TEST_F(RemoteConfigTest, AFailedFetchEndsWithTheDefaults)
{
    // Three ways to fail: no answer until the timeout, an answer that is not JSON, and status 500.
    SilentServer silent;
    for (const std::string& url : {silent.Url("/config"), Url("/nonsense"), Url("/broken")}) {
        // Without the reset, the completed state of the round before could end the wait at once
        // and leave its values in place.
        SFirebaseSystem::ResetForTests();
        fetched = 0;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(FetchFrom(url)) << url;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << url;
        // Ended and succeeded are different things: IsFetchCompleted turns true after a failure
        // too, while the event is not raised.
        EXPECT_EQ(fetched, 0) << url;
        EXPECT_FALSE(Predefined::CrossPromotion_IconOn) << url;
        EXPECT_EQ(Predefined::CrossPromotion_StoreUrl, "") << url;
    }
}

// Hostile answers through the real fetch: none crashes or holds start-up, and one that does not read
// as a record of values leaves every default standing.
TEST_F(RemoteConfigTest, AHostileAnswerEndsTheFetchWithTheDefaults)
{
    // A reader that recurses once per bracket without a limit would run out of stack at this
    // depth.
    const size_t deep = 400000;
    // Several bodies begin with a readable IconOn of true, so a reader that kept what it had
    // understood before the bad part would fail the check for false. 2 << 20 makes a value of
    // 2097152 characters. The last body holds a zero byte, so its length of 5 is given; without it
    // the string would end after three bytes.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"a value nested deep", R"({"CrossPromotion_IconOn": true, "CrossPromotion_StoreUrl": )" +
                                    std::string(deep, '[') + std::string(deep, ']') + "}"},
        {"nested without end", R"({"CrossPromotion_IconOn": true, "x": )" + std::string(deep, '{')},
        {"larger than a configuration can be",
         R"({"CrossPromotion_IconOn": true, "CrossPromotion_StoreUrl": ")" + std::string(2 << 20, 'u') +
             "\"}"},
        {"a list, not a record", R"([{"CrossPromotion_IconOn": true}])"},
        {"cut short", R"({"CrossPromotion_IconOn": tr)"},
        {"empty", ""},
        {"bytes that are not text", std::string("\xff\xfe{\0}", 5)},
    };
    for (const auto& [why, body] : cases) {
        SCOPED_TRACE(why);
        {
            // The lock is held only for the assignment. Kept through FetchFrom, it would block the
            // handler, and the fetch would time out without the body ever being read.
            std::lock_guard guard(hostileLock);
            hostile = body;
        }
        SFirebaseSystem::ResetForTests();
        fetched = 0;
        ASSERT_TRUE(FetchFrom(Url("/hostile")));
        EXPECT_EQ(fetched, 0);
        EXPECT_FALSE(Predefined::CrossPromotion_IconOn);
        EXPECT_EQ(Predefined::CrossPromotion_StoreUrl, "");
    }
}

}  // namespace
}  // namespace tov
