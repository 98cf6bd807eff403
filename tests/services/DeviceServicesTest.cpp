// Sharing, vibration and the support mail, against recording stand-ins for the device.
#include <gtest/gtest.h>
#include "support/RecordingAnalytics.h"
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "engine/core/Scene.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/LocalData.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Share.h"
#include "platform/Vibrator.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/device/EmailSender.h"
#include "services/device/ShareSystem.h"
#include "services/device/VibrationUtil.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

/// Keeps what was offered and answers as told.
struct RecordingShare : IShare {
    std::vector<std::pair<std::string, std::string>> shared;
    ShareResult answer = ShareResult::Shared;
    // The answer is given before Share returns, so a test can check what the caller heard on the
    // very next line without running frames.
    void Share(const std::string& text, const std::string& url,
               std::function<void(ShareResult)> done) override
    {
        shared.emplace_back(text, url);
        done(answer);
    }
};

// Keeps the length of each pulse in order, so a test sees both how often and how long the device
// was asked to vibrate.
struct RecordingVibrator : IVibrator {
    std::vector<int64_t> pulses;
    bool HasVibrator() const override { return true; }
    void Vibrate(int64_t milliseconds) override { pulses.push_back(milliseconds); }
};

// Platform holds plain pointers to the recorders, which are members of the fixture. TearDown takes
// them out again before the members are destroyed, so no later test reaches a dead object.
class DeviceServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings start empty, so a test that needs an invitation link or a mail address sets it
        // itself, and one that sets none sees the game without it.
        GameSettings::Reset();
        DataManager::GetSaveData() = SaveData{};
        DataManager::GetSaveData().userSaveData.UUID = "player-7";
        Platform::Get().share = &share;
        Platform::Get().vibrator = &vibrator;
    }
    void TearDown() override
    {
        Platform::Get().share = nullptr;
        Platform::Get().vibrator = nullptr;
        // SetUp leaves analytics alone, but one test points it at a local recorder, so it is
        // cleared here for all of them.
        Platform::Get().analytics = nullptr;
        GameSettings::Reset();
    }
    Scene scene;
    RecordingShare share;
    RecordingVibrator vibrator;
};

TEST_F(DeviceServicesTest, EmptyTextAndLinkShareTheInvitationWithThePlayersId)
{
    struct Case {
        std::string msg, url;
        std::string wantText, wantUrl;
    };
    GameSettings::Set(GameSettings::inviteLink, "https://invite.example.org/cafe");
    // The text is looked up and not spelled out, so the cases hold whatever the invitation says.
    const std::string desc = Global::GetLocalData("push_main_description");
    // Text and link are filled in separately: a caller's text goes with the invitation link, and a
    // caller's link goes with the invitation text. The player's id is added only to the game's own
    // link; the other link passes through unchanged.
    const Case cases[] = {
        {"", "", desc, "https://invite.example.org/cafe?deep_link_value=player-7"},
        {"Come!", "", "Come!", "https://invite.example.org/cafe?deep_link_value=player-7"},
        {"", "https://other.example.org", desc, "https://other.example.org"},
    };
    for (const Case& c : cases) {
        // One recorder serves all the cases, so it is emptied before each call for the count of 1
        // to mean this call alone.
        share.shared.clear();
        ShareSystem::Instance().ShareURL(c.msg, c.url);
        ASSERT_EQ(share.shared.size(), 1u);
        EXPECT_EQ(share.shared[0].first, c.wantText);
        EXPECT_EQ(share.shared[0].second, c.wantUrl);
    }
}

// The player id comes from an editable save file: whatever it holds, it stays the link's one value.
TEST_F(DeviceServicesTest, ThePlayersIdIsEscapedInTheInvitationLink)
{
    GameSettings::Set(GameSettings::inviteLink, "https://invite.example.org/cafe");
    const std::pair<const char*, const char*> cases[] = {
        {"a&ad_id=1#top", "a%26ad_id%3D1%23top"},
        {"../x y?z", "..%2Fx%20y%3Fz"},
        {"id\n\u00e9", "id%0A%C3%A9"},
        {"0f8b-4c2e_~.", "0f8b-4c2e_~."},
    };
    for (const auto& [id, escaped] : cases) {
        SCOPED_TRACE(id);
        DataManager::GetSaveData().userSaveData.UUID = id;
        share.shared.clear();
        ShareSystem::Instance().ShareURL("", "");
        ASSERT_EQ(share.shared.size(), 1u);
        EXPECT_EQ(share.shared[0].second, std::string("https://invite.example.org/cafe?deep_link_value=") + escaped);
    }
}

TEST_F(DeviceServicesTest, TheCallerAndTheShareEventLearnWhetherThePlayerShared)
{
    GameSettings::Set(GameSettings::inviteLink, "https://invite.example.org/cafe");
    // A copied link counts as shared. An unknown outcome counts as not shared, so success is
    // reported only when the device confirms one of the first two.
    const std::pair<ShareResult, bool> cases[] = {
        {ShareResult::Shared, true},
        {ShareResult::Copied, true},
        {ShareResult::NotShared, false},
        {ShareResult::Unknown, false},
    };
    for (const auto& [answer, shared] : cases) {
        share.answer = answer;
        // Lists instead of single flags also catch a second call: hearing true twice would give
        // two entries and fail against the one expected.
        std::vector<bool> told, raised;
        Event<bool>& event = ShareSystem::Instance().ShareEvent;
        const int listener = event.AddListener([&](bool s) { raised.push_back(s); });
        ShareSystem::Instance().ShareURL("", "", [&](bool s) { told.push_back(s); });
        // The listener holds a reference to `raised`, which ends with this pass of the loop, so it
        // must be removed before then.
        ShareSystem::Instance().ShareEvent.RemoveListener(listener);
        EXPECT_EQ(told, std::vector<bool>{shared}) << int(answer);
        EXPECT_EQ(raised, std::vector<bool>{shared}) << int(answer);
    }
}

TEST_F(DeviceServicesTest, WithoutAnInvitationAddressNothingIsSharedAndTheCallerHearsNo)
{
    std::vector<bool> told;
    // SetUp has reset the settings, so there is no invitation link. The callback must still come,
    // exactly once and with false, or a caller waiting for it would never go on.
    ShareSystem::Instance().ShareURL("", "", [&](bool s) { told.push_back(s); });
    EXPECT_TRUE(share.shared.empty());
    EXPECT_EQ(told, std::vector<bool>{false});
    // A caller's own link needs no address of the game's.
    ShareSystem::Instance().ShareURL("", "https://other.example.org");
    EXPECT_EQ(share.shared.size(), 1u);
}

TEST_F(DeviceServicesTest, TheShareEventNamesTheStageAndThePlaceOfTheButton)
{
    RecordingAnalytics analytics;
    Platform::Get().analytics = &analytics;
    Global::OverrideProjectSetting("isEventLogEnabled", true);
    // The order matters: the recorder and the event log switch are in place first, then the system
    // is reset and set up, so that Init finds both.
    SFirebaseSystem::ResetForTests();
    SFirebaseSystem::Init();
    StageManager::Instance().currentAreaCount = 2;
    StageManager::Instance().currentStageCount = 4;
    ShareSystem::EventLog("Option");
    // The switch and the system are put back before the first check, because a failed ASSERT would
    // leave the test early and skip anything after it.
    Global::OverrideProjectSetting("isEventLogEnabled", false);
    SFirebaseSystem::ResetForTests();
    ASSERT_FALSE(analytics.lines.empty());
    // rfind from position 0 asks whether the line starts with this text. What follows the three
    // parameters is left open here.
    EXPECT_EQ(analytics.lines.back().rfind("Share Share_Stage=2 Share_Level=4 Share_Type=Option", 0), 0u)
        << analytics.lines.back();
}

TEST_F(DeviceServicesTest, VibrationFollowsThePlayersSwitch)
{
    VibrationUtil::Init();
    auto& setting = DataManager::GetSaveData().userSaveData.settingData;
    // The setting is read at each call: flipping it between two calls is enough, with no new Init.
    setting.Vibration = false;
    VibrationUtil::Vibrate(VibrationUtil::tapMilliseconds);
    EXPECT_TRUE(vibrator.pulses.empty()) << "switched off";
    setting.Vibration = true;
    VibrationUtil::Vibrate(VibrationUtil::tapMilliseconds);
    // One entry means the call made while switched off was dropped and not kept for later.
    EXPECT_EQ(vibrator.pulses, std::vector<int64_t>{130});
    // Without a vibrator (the desktop's app always gives one) a tap still does no harm.
    Platform::Get().vibrator = nullptr;
    VibrationUtil::Vibrate(VibrationUtil::tapMilliseconds);
    // Init ran while a vibrator was present, so false here shows that the current platform pointer
    // is asked and not a remembered answer.
    EXPECT_FALSE(VibrationUtil::HasVibrator());
}

TEST(EmailSender, TheBodyCarriesThePlayersIdWithNoBreakSpacesAroundTheColon)
{
    const std::string body = EmailSender::Body("X-12");
    // The no-break spaces are part of the text, so a search with ordinary spaces would not find
    // it.
    EXPECT_NE(body.find("User\u00A0ID\u00A0:\u00A0X-12"), std::string::npos);
    EXPECT_NE(body.find("Game\u00A0Name\u00A0:\u00A0Tovaline"), std::string::npos);
    // The body must open with exactly ten line breaks before the rule, since the search is tied to
    // position 0.
    EXPECT_EQ(body.rfind(std::string(10, '\n') + "________\n\n", 0), 0u) << "room for the message on top";
    EXPECT_TRUE(body.ends_with("\n\n________"));
}

TEST(EmailSender, TextsAreEscapedForALinkWithSpacesAsPercentTwenty)
{
    // A space becomes %20 and not "+", while a real plus sign becomes %2B, so the two cannot be
    // confused. Characters outside ASCII are escaped byte by byte: the no-break space is C2 A0 in
    // UTF-8 and gives %C2%A0.
    const std::pair<std::string, std::string> cases[] = {
        {"Tovaline Question", "Tovaline%20Question"},
        {"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
        {"\n", "%0A"},
        {"\u00A0", "%C2%A0"},
        {"Käse_1.0~", "K%C3%A4se_1.0~"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EmailSender::Escape(text), escaped) << text;
}

TEST(EmailSender, TheMailGoesToTheSetUpAddressOnly)
{
    Scene scene;
    GameSettings::Reset();
    // Without a support address the result is an empty string, not a link with nobody in it.
    EXPECT_EQ(EmailSender::MailAddress(), "");
    GameSettings::Set(GameSettings::supportMail, "help@example.org");
    // The address is copied before the settings are reset, so the reset comes even if a check
    // below fails.
    const std::string address = EmailSender::MailAddress();
    GameSettings::Reset();
    EXPECT_EQ(address.rfind("mailto:help@example.org?subject=", 0), 0u) << address;
    // The body begins with line breaks, so the link has to show them as %0A right after "body=".
    EXPECT_NE(address.find("_Question&body=%0A%0A"), std::string::npos) << address;
    EXPECT_EQ(address.find(' '), std::string::npos);
    EXPECT_EQ(address.find('+'), std::string::npos);
}

// The notes and screens of sharing, the account, the cloud, coupons and the cross promotion speak
// every language; a missing row would show its key to the player.
TEST(ServicesTexts, EveryTextTheServicesShowIsShipped)
{
    std::ifstream in(std::filesystem::path(TOVALINE_SOURCE_DIR) / "assets/JsonDataFolder/LocalKey.json");
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> keys;
    // A row counts only when all nine languages are filled in. One blank column makes the key as
    // good as missing.
    for (const LocalData& row : DataTableManager::JsonToList<LocalData>(text.str(), "LocalKey"))
        if (!row.KR.empty() && !row.TH.empty() && !row.JP.empty() && !row.US.empty() && !row.TW.empty() &&
            !row.DE.empty() && !row.IN.empty() && !row.ES.empty() && !row.PT.empty())
            keys.insert(row.Key);
    std::vector<std::string> wanted{
        std::string(ShareSystem::copiedKey), std::string(ShareSystem::notSetUpKey),
        std::string(EmailSender::notSetUpKey), "push_title", "push_main_description", "cloud_not_available",
        "store_not_available", "update_link_not_set_up", "main_promotion", "account_title", "coupon_title",
        "coupon_info_title", "review_title", "invite_board_title", "screen_opening_soon", "common_5",
        "update_popup_1", "update_popup_2", "update_popup_3", "CrossPromotion_1", "CrossPromotion_2",
        "CrossPromotion_3"};
    // Option texts run from 1 to 26 without 18, which makes 25 keys.
    for (int i = 1; i <= 26; ++i)
        if (i != 18)
            wanted.push_back("option_" + std::to_string(i));
    // EXPECT carries on after a failure, so one run names all the keys that are missing.
    for (const std::string& key : wanted)
        EXPECT_TRUE(keys.contains(key)) << key << " is missing or lacks a language";
}

}  // namespace
}  // namespace tov
