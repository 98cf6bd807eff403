// The screens of the platform services and the account in the real game: each opens and closes, fits
// its texts in every language, and the settings act on the save, the sound and the language.
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "foundation/content/CDNManager.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Account.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/account/ConfirmPopup.h"
#include "services/account/LoadingPopup.h"
#include "services/analytics/SFirebaseSystem.h"
#include "platform/Share.h"
#include "services/device/ShareSystem.h"
#include "services/invite/InviteFriendPanel.h"
#include "engine/asset/Template.h"
#include "services/promotion/CrossPromotion.h"
#include "services/promotion/CrossPromotionIcon.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/settings/SettingPopup.h"
#include "services/settings/ToggleUI.h"
#include "services/update/UpdateNoticePopup.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

// One step of simulated time, a sixtieth of a second; Run, Press and Tap all advance the game in
// this unit.
constexpr float kFrame = 1.f / 60;
// Start runs the game this long and then requires InGamePanel to be current, so a start sequence
// that grows longer needs a larger value here.
constexpr float kStartSeconds = 4;
// A popup's own buttons answer once its opening animation has settled.
constexpr float kOpenSeconds = 0.7f;
// Time allowed for a popup to finish closing before a test looks for no current popup and an
// inactive object.
constexpr float kCloseSeconds = 0.3f;

// Keeps the requests in call order. The test compares whole vectors, so a repeated or extra
// request fails it as surely as a missing one.
struct RecordingDisplay : IDisplay {
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> levels;
    void SetResolution(int width, int height) override { sizes.emplace_back(width, height); }
    void SetQualityLevel(int level) override { levels.push_back(level); }
};

// Joins text and link with a single space, which the expected string in the share test has to
// reproduce.
struct RecordingShare : IShare {
    std::vector<std::string> shared;
    void Share(const std::string& text, const std::string& url,
               std::function<void(ShareResult)> done) override
    {
        shared.push_back(text + " " + url);
        // The answer comes before Share returns, so whatever the game does on Copied has already
        // happened when the click that started it is over.
        done(ShareResult::Copied);
    }
};

// Stores event names only; the first argument and the parameters are dropped, so tests can count
// events but not inspect what they carry.
struct RecordingAnalytics : IAnalytics {
    std::vector<std::string> names;
    bool Send(std::string_view, std::string_view name, const std::vector<AnalyticsParam>&) override
    {
        names.emplace_back(name);
        return true;
    }
};

// Start is called by each test rather than by SetUp, because tests choose their own locale and
// network state and some start the game several times. Until Start has run, app is null and Run,
// Press and Tap must not be used.
class ServicesScreensTest : public ::testing::Test {
protected:
    // Builds a new game on an empty data directory and returns with InGamePanel current. Pointers
    // to screens taken before a second call belong to the destroyed game and have to be fetched
    // again.
    void Start(const std::string& locale = "en", bool offline = false)
    {
        Log::ClearErrors();
        // The previous game goes first, before its data directory is deleted below and before
        // another game is created.
        app.reset();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dataDir = fs::temp_directory_path() / ("tovaline-services-" + std::to_string(::getpid()));
        // Wiped on each start, so a save written before an earlier Start cannot leak into the next
        // one.
        fs::remove_all(dataDir);
        AppOptions options;
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null, hence the fallback.
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.dataDir = dataDir.string();
        options.vsync = false;
        options.now = 1.7e9;
        options.locale = locale;
        options.offline = offline;
        app = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(app);
        Run(kStartSeconds);
        ASSERT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    }
    // The game is destroyed before its directory is removed. Resetting GameSettings also undoes
    // the invite link that the share test sets and leaves in place.
    void TearDown() override
    {
        app.reset();
        GameSettings::Reset();
        fs::remove_all(dataDir);
    }
    // Rounds the span up to whole frames. Run(kFrame) is exactly one frame: 0 is below 1/60, then
    // 1/60 is not below 1/60. Zero or less runs none.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += kFrame)
            app->RunFrame(kFrame, false);
    }
    void Press(const std::string& key)
    {
        // Only the key going down is sent; the frame that follows lets the game handle it before
        // the caller checks the result.
        app->Inject({InputEvent::Kind::KeyDown, {}, 0, key});
        Run(kFrame);
    }
    /// A part of a screen by its path in the screen's file ("bgmToggleUI/onObj/onBtn").
    /// A finger on the window, in its pixels.
    void Tap(glm::vec2 at)
    {
        app->Inject({InputEvent::Kind::PointerDown, at, 0, {}});
        Run(kFrame);
        // Down and up are injected in separate frames, so the game sees the finger resting for one
        // frame before it lifts.
        app->Inject({InputEvent::Kind::PointerUp, at, 0, {}});
        Run(kFrame);
    }
    // Looks a path up in the layout named after the screen's key: for ConfirmPopup, "descText" is
    // searched by way of ConfirmPopup.xml. With the default T the result is the object itself,
    // otherwise its component of type T. It also works on screens that are not showing.
    template <class T = GameObject>
    static T* Part(const UIBase& screen, std::string_view path)
    {
        const Layout layout(screen.gameObject(), screen.Key() + ".xml");
        if constexpr (std::is_same_v<T, GameObject>)
            return layout.Object(path);
        else
            return layout.Get<T>(path);
    }
    // Fires the button's listeners directly, without pointer input or a frame, so their immediate
    // effects can be checked on the next line. Use Tap where the route of a real touch matters.
    static void Click(const UIBase& screen, std::string_view button)
    {
        Button* b = Part<Button>(screen, button);
        ASSERT_NE(b, nullptr) << button;
        b->onClick.Invoke();
    }
    /// The texts of the screen that show and do not fit.
    static std::vector<std::string> Clipped(const UIBase& screen)
    {
        std::vector<Text*> texts;
        screen.gameObject().GetComponentsInChildren(texts);
        std::vector<std::string> clipped;
        for (Text* t : texts)
            if (t->gameObject().activeInHierarchy() && t->IsClipped())
                clipped.push_back(t->gameObject().Path() + ": " + std::string(t->text()));
        // Returns descriptions rather than a count, so that comparing with an empty vector prints
        // the path and text of the labels that failed.
        return clipped;
    }

    // Set by Start and removed by TearDown; it is specific to this process.
    fs::path dataDir;
    std::unique_ptr<GameApp> app;
};

// The panel flag decides whether a row goes through ShowPanel and GetCurrentPanel or through their
// popup counterparts. backKeyCloses is read for popups only; a panel is expected to give way to
// InGamePanel in any case.
struct ScreenCase {
    const char* key;
    bool panel;
    bool backKeyCloses;
};

// Shared by the back key, closing button and label tests. A new row is therefore also expected to
// have an "exitButton" that closes it, unless the closing button test skips its key.
constexpr ScreenCase kScreens[] = {
    {"InviteFriendPanel", true, true},  {"AccountPopup", false, true},        {"ConfirmPopup", false, true},
    {"CouponInfoPopup", false, true},   {"CouponPopup", false, true},         {"GameQuitPopup", false, true},
    {"CrossPromotionPopup", false, true}, {"GoogleCloudPopup", false, true},  {"ReviewPopup", false, true},
    {"SettingPopup", false, true},      {"UpdateNoticePopup", false, false},
};

// All screens are opened in turn in one game, so each row has to leave InGamePanel current and no
// popup open for the next.
TEST_F(ServicesScreensTest, EveryScreenOpensAndTheBackKeyClosesItUnlessItIsTheUpdateNotice)
{
    Start();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.key);
        if (c.panel) {
            UIHandler::ShowPanel(c.key);
            Run(kOpenSeconds);
            UIPanel* panel = UIHandler::GetCurrentPanel();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->Key(), c.key);
            EXPECT_TRUE(panel->gameObject().activeSelf());
            EXPECT_EQ(panel->Cvsg().alpha, 1.f) << "in full view";
            Press("Escape");
            // No closing time is allowed here: the single frame inside Press must already have
            // made InGamePanel current again.
            EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
            continue;
        }
        UIHandler::ShowPopup(c.key);
        Run(kOpenSeconds);
        UIPopup* popup = UIHandler::GetCurrentPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Key(), c.key);
        EXPECT_EQ(popup->Cvsg().alpha, 1.f) << "in full view";
        Press("Escape");
        Run(kCloseSeconds);
        if (c.backKeyCloses) {
            EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
            EXPECT_FALSE(popup->gameObject().activeSelf());
        } else {
            EXPECT_EQ(UIHandler::GetCurrentPopup(), popup);
            // The notice ignored the key and is still open, so the handler has to take it down or
            // it would stay in the way of a row added after it.
            UIHandler::HideAllPopup();
            Run(kCloseSeconds);
        }
    }
    // Start cleared the log, so what is found here was logged by this game. The streamed part is
    // evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(ServicesScreensTest, EveryClosingButtonClosesItsScreen)
{
    Start();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.key);
        if (c.panel) {
            UIHandler::ShowPanel(c.key);
            Run(kOpenSeconds);
            Click(*UIHandler::GetCurrentPanel(), "exitButton");
            EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
            continue;
        }
        // The string_view makes this compare characters; two const char pointers would be compared
        // by address.
        if (std::string_view(c.key) == "UpdateNoticePopup" || std::string_view(c.key) == "GameQuitPopup")
            continue;  // their close buttons end the game; below
        UIHandler::ShowPopup(c.key);
        Run(kOpenSeconds);
        Click(*UIHandler::GetCurrentPopup(), "exitButton");
        Run(kCloseSeconds);
        EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    }
}

// Every label of every screen fits in these languages (the Korean-only coupon button included).
TEST_F(ServicesScreensTest, NoLabelIsClippedInAnyLanguage)
{
    // One game serves all the languages here. They are switched while it runs, so this also covers
    // labels that are rewritten after the screens were built.
    Start();
    // When set, it names the folder for one picture per screen and language, such as
    // SettingPopup-N.png with N the language's number. When unset it is null and no picture is
    // taken.
    const char* shots = std::getenv("TOVALINE_SCREEN_SHOTS");
    // The list comes from the game, so a language added there is tested without a change here.
    for (const SystemLanguage language : GameManager::Instance().supportedSystemLanguage) {
        GameManager::Instance().UpdateCountryCode(language);
        for (const ScreenCase& c : kScreens) {
            SCOPED_TRACE(std::string(c.key) + " in language " + std::to_string(int(language)));
            if (c.panel)
                UIHandler::ShowPanel(c.key);
            else
                UIHandler::ShowPopup(c.key);
            Run(kOpenSeconds + 0.4f);
            // The two pointer types do not convert to each other, so one branch is cast to their
            // common base and the other then follows.
            const UIBase* screen = c.panel ? static_cast<UIBase*>(UIHandler::GetCurrentPanel())
                                           : UIHandler::GetCurrentPopup();
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(Clipped(*screen), std::vector<std::string>{});
            if (shots)
                app->Screenshot(fmt::format("{}/{}-{}.png", shots, c.key, int(language)));
            // The popups are hidden and the main panel shown whichever kind the row was, which
            // brings both kinds back to the same starting point.
            UIHandler::HideAllPopup();
            UIHandler::ShowPanel<InGamePanel>();
            Run(kCloseSeconds);
        }
        // The loading overlay with all its dots out.
        UIHandler::Instance().Loading();
        Run(float(LoadingPopup::dotSeconds) * LoadingPopup::dotCount);
        EXPECT_EQ(Clipped(*UIHandler::Instance().loadingUI), std::vector<std::string>{});
        if (shots)
            app->Screenshot(fmt::format("{}/LoadingPopup-{}.png", shots, int(language)));
        UIHandler::Instance().StopLoading();
    }
}

// Presses each switch twice, so the save ends as it began; the text search at the end depends on
// that.
TEST_F(ServicesScreensTest, EachSwitchWritesItsSettingIntoTheSave)
{
    Start();
    auto* settings = UIHandler::GetPopup<SettingPopup>();
    ASSERT_NE(settings, nullptr);
    // A reference, not a copy: the cases below keep addresses of its fields and so read the live
    // save after each press. Starting the game again inside this test would leave them pointing at
    // the old one.
    const UserSaveData& user = DataManager::GetSaveData().userSaveData;
    struct Case {
        const char* toggle;
        const bool* field;
    };
    const Case cases[] = {
        {"bgmToggleUI", &user.musicData.BGM},
        {"sfxToggleUI", &user.musicData.SFX},
        {"vibrateToggleUI", &user.settingData.Vibration},
        {"qualityToggleUI", &user.settingData.LowQuality},
    };
    UIHandler::ShowPopup<SettingPopup>();
    Run(kOpenSeconds);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        auto* toggle = Part<ToggleUI>(*settings, c.toggle);
        ASSERT_NE(toggle, nullptr);
        // The starting value picks the button, so the loop does not assume a default. With
        // Vibration true it presses onObj/onBtn, expects false and a hidden onObj, then presses
        // offObj/offBtn and expects true again.
        const bool before = *c.field;
        // The face on show is the state; pressing it turns the switch over.
        Click(*settings, std::string(c.toggle) + (before ? "/onObj/onBtn" : "/offObj/offBtn"));
        EXPECT_EQ(*c.field, !before);
        EXPECT_EQ(toggle->active, !before);
        EXPECT_EQ(Part(*settings, std::string(c.toggle) + "/onObj")->activeSelf(), !before);
        Click(*settings, std::string(c.toggle) + (before ? "/offObj/offBtn" : "/onObj/onBtn"));
        EXPECT_EQ(*c.field, before);
    }
    // The record on file follows with the next save.
    DataManager::Instance().SaveNow();
    // Needs Vibration to be true in a new save, since the loop restored it, and depends on the
    // single space the writer puts after the colon.
    EXPECT_NE(DataManager::Instance().GetSaveDataJson().find("\"Vibration\": true"), std::string::npos);
}

TEST_F(ServicesScreensTest, SwitchingMusicOffSilencesItAtOnceAndOnBringsItBack)
{
    Start();
    auto* settings = UIHandler::GetPopup<SettingPopup>();
    std::vector<AudioSource*> sources;
    for (const char* name : {"Music0", "Music1"})
        if (GameObject* o = MGSound::instance().gameObject().FindDeep(name))
            sources.push_back(o->GetComponent<AudioSource>());
    // A source that is not found is left out of the list, so this count catches a renamed one
    // before the volumes are judged.
    ASSERT_EQ(sources.size(), 2u);
    // A source that never had a track keeps its first volume and plays nothing.
    const auto loudest = [&] {
        // Takes the highest volume among sources holding a track: 0 and 1 give 1. With no track at
        // all the result is 0.
        float v = 0;
        for (const AudioSource* source : sources)
            if (source->clip() != 0)
                v = std::max(v, source->volume());
        return v;
    };
    // Gives the silence check its meaning: with no track loaded, loudest() would be 0 before the
    // switch was touched.
    ASSERT_GT(loudest(), 0.5f) << "the stage's music plays";
    UIHandler::ShowPopup<SettingPopup>();
    Run(kOpenSeconds);
    Click(*settings, "bgmToggleUI/onObj/onBtn");
    // No frame runs between the press and this reading, so the volume has to drop within the press
    // itself and not through a fade.
    EXPECT_EQ(loudest(), 0.f);
    Click(*settings, "bgmToggleUI/offObj/offBtn");
    EXPECT_EQ(loudest(), 1.f);
}

// Drives the change from the dropdown and follows it to the game's language, the save, the coupon
// button and labels on screens that are not open.
TEST_F(ServicesScreensTest, ChoosingALanguageRewritesEveryScreenAndShowsCouponsToKoreanPlayersOnly)
{
    Start();
    auto* settings = UIHandler::GetPopup<SettingPopup>();
    auto* dropdown = Part<Dropdown>(*settings, "languageDropDown");
    ASSERT_NE(dropdown, nullptr);
    ASSERT_EQ(dropdown->options.size(), 8u);
    EXPECT_EQ(dropdown->options[2], "한국어") << "each language under its own name";
    EXPECT_FALSE(Part(*settings, "couponButton")->activeSelf());
    struct Case {
        int entry;
        SystemLanguage language;
        bool coupons;
    };
    // The order makes each entry a real change and takes the coupon button from hidden to shown
    // and back to hidden.
    for (const Case c : {Case{5, SystemLanguage::German, false}, Case{2, SystemLanguage::Korean, true},
                         Case{0, SystemLanguage::English, false}}) {
        SCOPED_TRACE(c.entry);
        dropdown->SetValue(c.entry);
        EXPECT_EQ(GameManager::Instance().systemLanguage, c.language);
        // The save holds the position in the dropdown, not the SystemLanguage value: German is
        // stored as 5. Reordering the options would change what existing saves mean.
        EXPECT_EQ(DataManager::GetSaveData().userSaveData.Language, c.entry);
        EXPECT_EQ(Part(*settings, "couponButton")->activeSelf(), c.coupons);
        // Every screen of this part speaks the new language.
        const std::pair<const char*, const char*> titles[] = {
            {"SettingPopup", "option_5"},           {"GoogleCloudPopup", "option_12"},
            {"CouponPopup", "coupon_title"},        {"UpdateNoticePopup", "update_popup_1"},
            {"CrossPromotionPopup", "CrossPromotion_1"}, {"ReviewPopup", "review_title"},
        };
        for (const auto& [key, textKey] : titles) {
            // Found by key without being shown, so the title must have been rewritten while the
            // popup was closed. It stays null if no popup has that key.
            UIPopup* popup = nullptr;
            for (UIPopup* p : UIHandler::Instance().popupList)
                if (p->Key() == key)
                    popup = p;
            ASSERT_NE(popup, nullptr) << key;
            EXPECT_EQ(Part<Text>(*popup, "ribbon/label")->text(), Global::GetLocalData(textKey)) << key;
        }
        auto* invite = UIHandler::GetPanel<InviteFriendPanel>();
        EXPECT_EQ(Part<Text>(*invite, "soonText")->text(), Global::GetLocalData("screen_opening_soon"));
        EXPECT_EQ(Part<Text>(*settings, "bgmToggleUI/onObj/onBtn/label")->text(),
                  Global::GetLocalData("option_6"));
    }
    // A language chosen some other way shows in the list too.
    GameManager::Instance().UpdateCountryCode(SystemLanguage::Thai);
    // The opposite direction: the language is set in code and the dropdown has to move to Thai's
    // position, 1.
    EXPECT_EQ(dropdown->value(), 1);
}

// Guards against listeners piling up: if each language change attached the switch's listener
// again, one press would be counted more than once.
TEST_F(ServicesScreensTest, AfterTwoLanguageChangesOnePressSendsOneEvent)
{
    Start();
    RecordingAnalytics analytics;
    // The platform keeps a plain pointer to this local object. It is cleared at the end of the
    // test because TearDown destroys the game after the locals are gone.
    Platform::Get().analytics = &analytics;
    Global::OverrideProjectSetting("isEventLogEnabled", true);
    GameManager::Instance().UpdateCountryCode(SystemLanguage::German);
    GameManager::Instance().UpdateCountryCode(SystemLanguage::Thai);
    auto* settings = UIHandler::GetPopup<SettingPopup>();
    UIHandler::ShowPopup<SettingPopup>();
    Run(kOpenSeconds);
    // Drops whatever opening the popup sent, so only the press is counted.
    analytics.names.clear();
    Click(*settings, "sfxToggleUI/onObj/onBtn");
    EXPECT_EQ(std::ranges::count(analytics.names, "SettingPopup"), 1);
    // A switch without an analytics name still switches, and tells nobody.
    Part<ToggleUI>(*settings, "vibrateToggleUI")->type.clear();
    analytics.names.clear();
    Click(*settings, "vibrateToggleUI/onObj/onBtn");
    EXPECT_FALSE(DataManager::GetSaveData().userSaveData.settingData.Vibration);
    EXPECT_EQ(std::ranges::count(analytics.names, "SettingPopup"), 0);
    Global::OverrideProjectSetting("isEventLogEnabled", false);
    Platform::Get().analytics = nullptr;
}

// The setting is written straight into the save, so the requests recorded must come from opening
// the popup and not from pressing the switch.
TEST_F(ServicesScreensTest, OpeningTheSettingsWithLowQualitySavedHalvesTheDrawingSize)
{
    Start();
    RecordingDisplay display;
    Platform::Get().display = &display;
    DataManager::GetSaveData().userSaveData.settingData.LowQuality = true;
    const IntSize screen = Platform::Get().renderer->OutputSize();
    for (int opening = 0; opening < 2; ++opening) {
        UIHandler::ShowPopup<SettingPopup>();
        Run(kOpenSeconds);
        UIHandler::HidePopup<SettingPopup>();
        Run(kCloseSeconds);
    }
    Platform::Get().display = nullptr;
    // Integer halves: an output of 1281 by 720 would give 640 by 360. Two openings must produce
    // exactly two such requests.
    const std::pair<int, int> half{screen.w / 2, screen.h / 2};
    EXPECT_EQ(display.sizes, (std::vector<std::pair<int, int>>{half, half}));
    EXPECT_EQ(display.levels, (std::vector<int>{0, 0}));
    // Opening the popup applies the saved value and must not turn it over.
    EXPECT_TRUE(DataManager::GetSaveData().userSaveData.settingData.LowQuality);
}

TEST_F(ServicesScreensTest, TheLoadingDotsAppearOneByOneAndStartAgain)
{
    Start();
    auto* loading = dynamic_cast<LoadingPopup*>(UIHandler::Instance().loadingUI);
    ASSERT_NE(loading, nullptr);
    Text* text = Part<Text>(*loading, "loadingText");
    ASSERT_NE(text, nullptr);
    UIHandler::Instance().Loading();
    // One frame lets the overlay set its text and visible length before they are read.
    Run(kFrame);
    ASSERT_TRUE(loading->gameObject().activeSelf());
    const std::string shown(text->text());
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    EXPECT_FALSE(shown.ends_with("....")) << "the word brings no dots of its own";
    // The text contains its three dots from the start and only the number of visible characters
    // changes. This first count is the word alone: if it is 7, the later counts 7, 8, 9, 10, 7, 8
    // become 0, 1, 2, 3, 0, 1.
    const int word = text->maxVisibleCharacters;
    std::vector<int> dots;
    for (int step = 0; step < 6; ++step) {
        dots.push_back(text->maxVisibleCharacters - word);
        Run(float(LoadingPopup::dotSeconds));
    }
    EXPECT_EQ(dots, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    UIHandler::Instance().StopLoading();
    EXPECT_FALSE(loading->gameObject().activeSelf());
}

// Covers two reasons with two starts, first without a network and then with one but no game
// account.
TEST_F(ServicesScreensTest, TheCloudButtonSaysWhyItCannotOpenTheCloudCopy)
{
    Start("en", true);
    auto* settings = UIHandler::GetPopup<SettingPopup>();
    UIHandler::ShowPopup<SettingPopup>();
    Run(kOpenSeconds);
    Click(*settings, "cloudButton");
    Run(kOpenSeconds);
    auto* confirm = UIHandler::GetPopup<ConfirmPopup>();
    ASSERT_EQ(UIHandler::GetCurrentPopup(), confirm) << "no network";
    EXPECT_EQ(Part<Text>(*confirm, "descText")->text(),
              ConfirmPopup::Description(ConfirmPopup::eConfirmSubject::Network));
    EXPECT_FALSE(Part(*confirm, "refuseButton")->activeSelf());
    Click(*confirm, "confirmButton");
    Run(kOpenSeconds);
    // The confirmation lay over the settings, so closing it must bring them back as the current
    // popup.
    EXPECT_EQ(UIHandler::GetCurrentPopup(), settings);

    // Online, the desktop has no game account: the player is told so and nothing else opens.
    Start("en", false);
    // The second Start destroyed the first game, so the earlier pointer is dead and the popup is
    // fetched again.
    settings = UIHandler::GetPopup<SettingPopup>();
    UIHandler::ShowPopup<SettingPopup>();
    Run(kOpenSeconds);
    Click(*settings, "cloudButton");
    Run(0.3f);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), settings);
    ASSERT_NE(GuideMessage::View(), nullptr);
    EXPECT_EQ(GuideMessage::View()->guideText->text(), Global::GetLocalData(SettingPopup::cloudMissingKey));
}

TEST_F(ServicesScreensTest, TheUpdateNoticeCannotBePutAsideAndItsCloseButtonEndsTheGame)
{
    Start();
    // This static flag outlives the game. It is raised only around ReserveShow, which has to read
    // it during the call, and then lowered so that later tests do not see it.
    CDNManager::ExistNewBuildVersion = true;
    auto* notice = UIHandler::GetPopup<UpdateNoticePopup>();
    notice->ReserveShow();
    CDNManager::ExistNewBuildVersion = false;
    Run(kOpenSeconds);
    ASSERT_EQ(UIHandler::GetCurrentPopup(), notice);
    Tap({20, 480});
    Press("Escape");
    Run(kCloseSeconds);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), notice);
    // Shows that neither the touch nor the key asked to quit, so the request found below comes
    // from the close button.
    EXPECT_FALSE(Platform::Get().device->QuitRequested());
    Click(*notice, "exitButton");
    EXPECT_TRUE(Platform::Get().device->QuitRequested());
}

TEST_F(ServicesScreensTest, TheGemCounterOfTheInvitationBoardFollowsTheGems)
{
    Start();
    GameManager::GetGem(25, "Test");
    auto* invite = UIHandler::GetPanel<InviteFriendPanel>();
    // Compared with the current total and not with 25, as a new game may already hold gems. The
    // panel is never shown here, so its counter must follow while hidden.
    EXPECT_EQ(Part<Text>(*invite, "gemUI/label")->text(), std::to_string(GameManager::GetGemAmount()));
}

TEST_F(ServicesScreensTest, TheMainScreensShareButtonHandsOutTheInvitationAndSaysItIsCopied)
{
    Start();
    RecordingShare share;
    Platform::Get().share = &share;
    RecordingAnalytics analytics;
    Platform::Get().analytics = &analytics;
    Global::OverrideProjectSetting("isEventLogEnabled", true);
    GameSettings::Set(GameSettings::inviteLink, "https://invite.example.org/cafe");
    Click(*UIHandler::GetPanel<InGamePanel>(), "friendInviteButton");
    // The recorders can be detached straight after the click because RecordingShare answers within
    // it; nothing is still pending.
    Global::OverrideProjectSetting("isEventLogEnabled", false);
    Platform::Get().analytics = nullptr;
    Platform::Get().share = nullptr;
    const std::string uuid = DataManager::GetSaveData().userSaveData.UUID;
    // The player's UUID is appended to the configured link as a query value: for "abc" the link
    // ends in ?deep_link_value=abc.
    EXPECT_EQ(share.shared, std::vector<std::string>{Global::GetLocalData("push_main_description") +
                                                     " https://invite.example.org/cafe?deep_link_value=" + uuid});
    EXPECT_EQ(std::ranges::count(analytics.names, "Share"), 1);
    ASSERT_NE(GuideMessage::View(), nullptr);
    EXPECT_EQ(GuideMessage::View()->guideText->text(), Global::GetLocalData(ShareSystem::copiedKey));
}

// The icon follows the device's own language, not the game's, and only where the content server
// holds its picture; a Japanese device promotes the other edition.
TEST_F(ServicesScreensTest, ThePromotionIconShowsForTheDevicesLanguageOnly)
{
    // Separates the device's locale from the game's language, so a row can set them against each
    // other.
    struct Case {
        const char* locale;
        SystemLanguage game;
        bool server;
        bool shown;
        std::string_view appId;
    };
    // In the first row a German device stays without the icon although the game is in Korean; in
    // the second a Korean device gets it although the game is in German. The last row repeats the
    // Korean device without a content server, and the icon is hidden.
    const Case cases[] = {
        {"de", SystemLanguage::Korean, true, false, CrossPromotion::appId},
        {"ko", SystemLanguage::German, true, true, CrossPromotion::appId},
        {"zh-TW", SystemLanguage::English, true, true, CrossPromotion::appId},
        {"ja", SystemLanguage::Japanese, true, true, CrossPromotion::lindetAppId},
        {"ko", SystemLanguage::Korean, false, false, CrossPromotion::appId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is a start option, so each row needs a game of its own.
        Start(c.locale);
        GameManager::Instance().UpdateCountryCode(c.game);
        // A closed port on this machine: the picture does not come, and the icon waits with its own.
        if (c.server)
            GameSettings::Set(GameSettings::contentServer, "http://127.0.0.1:9");
        auto* popup = UIHandler::GetPopup<CrossPromotionPopup>();
        CrossPromotionIcon* icon = UIHandler::GetPanel<InGamePanel>()->promotionIconUI;
        ASSERT_NE(icon, nullptr);
        // The language and the server were changed after the start, so popup and icon are set up
        // again by hand to take them in.
        popup->CrossPromotionPopup_Set();
        icon->CrossPromotionIcon_Setting();
        // Comes after both set-up calls, which need the server, and before the next row, which may
        // rely on none being set.
        GameSettings::Reset();
        EXPECT_EQ(icon->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(popup->PromotionAppId(), c.appId);
        if (c.shown) {
            icon->GetComponent<Button>()->onClick.Invoke();
            Run(kOpenSeconds);
            EXPECT_EQ(UIHandler::GetCurrentPopup(), popup);
        }
    }
}

}  // namespace
}  // namespace tov
