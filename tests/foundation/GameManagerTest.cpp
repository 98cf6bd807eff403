#include <limits>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "support/RecordingAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "foundation/data/BigInt.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/analytics/SFirebaseSystem.h"
#include "world/box/IInteract.h"

namespace tov {
namespace {

/// A device that speaks the language it is told to.
struct SpeakingDevice : IDevice {
    // The language test rewrites this between cases, so one registered device speaks several
    // languages in turn.
    std::string tag = "en";
    std::string LanguageTag() const override { return tag; }
    std::string AppVersion() const override { return "1.0"; }
    std::string Model() const override { return "test"; }
    int OsApiLevel() const override { return 0; }
    bool IsNetworkReachable() const override { return true; }
    void OpenUrl(const std::string&) override {}
    void SetClipboard(const std::string&) override {}
    void Quit() override {}
    bool QuitRequested() const override { return false; }
};

/// A map object that counts its presses and taps.
struct Tappable : Component, IInteract {
    int pressed = 0;
    int tapped = 0;
    void Interact() override { ++tapped; }
    void TouchTween() override { ++pressed; }
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Time::Reset();
        DataManager::GetSaveData() = SaveData{};
        // Set after the save is replaced, since the assignment above would wipe it. The gem test
        // finds it again as Id=player-1 in the reported events.
        DataManager::GetSaveData().userSaveData.UUID = "player-1";
        GameManager& game = GameManager::Instance();
        game.money = 0;
        game.gem = 0;
        game.moneyRate = 1;
        Platform::Get().analytics = &events;
        Global::OverrideProjectSetting("isEventLogEnabled", true);
        SFirebaseSystem::ResetForTests();
        SFirebaseSystem::Init();
    }
    void TearDown() override
    {
        SFirebaseSystem::ResetForTests();
        Global::OverrideProjectSetting("isEventLogEnabled", false);
        // Platform outlives the test, while the recorder is a fixture member and the language
        // test's device is a local that is already gone here. Clearing both pointers keeps the
        // next test from reaching a dead object.
        Platform::Get().analytics = nullptr;
        Platform::Get().device = nullptr;
        Time::Reset();
    }

    Scene scene;
    RecordingAnalytics events;
};

// The income rate scales an income and the amount is cut toward zero; spending all leaves "0".
TEST_F(GameManagerTest, CoinsFollowTheRateAndAreSpentOnlyWhenHeld)
{
    struct Case {
        double rate;
        int amount;
        int added;
    };
    // 1.5 times 3 is 4.5 and pays 4, which is the case that shows the cut. The balance restarts at
    // 0 each round, so it must equal the amount just added.
    for (const Case c : {Case{2.5, 100, 250}, Case{1.5, 3, 4}, Case{1, 7, 7}}) {
        GameManager::Instance().money = 0;
        GameManager::Instance().moneyRate = c.rate;
        EXPECT_EQ(GameManager::GetMoney(BigInt(c.amount), true), BigInt(c.added)) << c.rate;
        EXPECT_EQ(GameManager::GetMoneyAmount(), BigInt(c.added)) << c.rate;
        EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myMoney, std::to_string(c.added)) << c.rate;
    }
    // The last case left 7 coins, so 10 more make 17. A spend of 18 is then refused with the
    // balance untouched, and a spend of exactly 17 is allowed.
    EXPECT_EQ(GameManager::GetMoney(BigInt(10), false), BigInt(10));
    EXPECT_FALSE(GameManager::UseMoney(BigInt(18)));
    EXPECT_EQ(GameManager::GetMoneyAmount(), BigInt(17));
    EXPECT_TRUE(GameManager::UseMoney(BigInt(17)));
    EXPECT_EQ(GameManager::GetMoneyAmount(), BigInt(0));
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myMoney, "0");
}

// The double-coin reward and the running boosts multiply the booster's factor.
TEST_F(GameManagerTest, TheIncomeRateTakesTheDoubleCoinRewardAndTheBoosts)
{
    SaveData& save = DataManager::GetSaveData();
    struct Case {
        bool doubleCoin;
        float bigBoost;
        double rate;
    };
    // The reward counts 2 and a running big boost 5, so both together give 1 x 2 x 5 = 10.
    for (const Case c : {Case{false, 0, 1}, Case{true, 0, 2}, Case{true, 30, 10}, Case{false, 30, 5}}) {
        save.bmSaveData.shop.doubleCoinUser = c.doubleCoin;
        save.efficientSystemSaveData.bigBoosterTime = c.bigBoost;
        GameManager::SetMoneyRate(1);
        EXPECT_DOUBLE_EQ(GameManager::Instance().moneyRate, c.rate) << c.doubleCoin << " " << c.bigBoost;
    }
}

// Gems gained and spent are kept in the save and reported with where the player stands; a use the
// player cannot afford changes nothing and reports nothing.
TEST_F(GameManagerTest, GemsAreKeptAndReportedWithTheirOwnKeys)
{
    // The balance runs 1500, still 1500 after the refused 2000, then 1000. The refusal must leave
    // no line between the two expected events.
    GameManager::GetGem(1500, "Tutorial");
    EXPECT_EQ(GameManager::GetGemAmount(), 1500);
    EXPECT_FALSE(GameManager::UseGem(2000, "Shop"));
    EXPECT_TRUE(GameManager::UseGem(500, "Shop"));
    EXPECT_EQ(GameManager::GetGemAmount(), 1000);
    EXPECT_EQ(DataManager::GetSaveData().userSaveData.Gem, 1000);
    const std::vector<std::string> expected{
        "GemEarned GemEarned_Stage=1 GemEarned_Level=1 GemEarned_Amount=1500 GemEarned_Type=Tutorial"
        " Id=player-1 device=google",
        "GemConsumed GemConsumed_Stage=1 GemConsumed_Level=1 GemConsumed_Amount=500 GemConsumed_Type=Shop"
        " Id=player-1 device=google",
    };
    std::vector<std::string> gemEvents;
    // The recorder may hold events of other kinds, so just the lines starting with Gem are
    // compared, in the order they were sent.
    for (const std::string& line : events.lines)
        if (line.starts_with("Gem"))
            gemEvents.push_back(line);
    EXPECT_EQ(gemEvents, expected);
}

// A sum of gems stops at the integer's top instead of wrapping to a negative count, and no change
// takes the count below 0.
TEST_F(GameManagerTest, GemSumsSaturateAndNeverGoBelowZero)
{
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    constexpr int64_t bottom = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t held, amount;
        bool spend;
        int64_t after;
    };
    // Negative amounts turn a call around: spending -5 from 10 leaves 15, and gaining -10 on 3
    // stops at 0. The smallest int64 has no positive counterpart, so spending it cannot be
    // computed as gaining its negation; the sum has to end at the top.
    const Case cases[] = {
        {top - 5, 10, false, top},     {top, top, false, top},   {3, -10, false, 0},
        {3, bottom, false, 0},         {10, -5, true, 15},       {top - 1, -5, true, top},
        {10, bottom, true, top},       {10, 10, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << (c.spend ? " - " : " + ") << c.amount);
        // Written straight to the manager and not to the save, so the save matches below only if
        // the call itself stores the new count.
        GameManager::Instance().gem = c.held;
        if (c.spend)
            EXPECT_TRUE(GameManager::UseGem(c.amount, "Shop"));
        else
            GameManager::GetGem(c.amount, "Tutorial");
        EXPECT_EQ(GameManager::GetGemAmount(), c.after);
        EXPECT_EQ(DataManager::GetSaveData().userSaveData.Gem, c.after);
    }
}

// A first start takes the device's language when the game offers it, else English; a saved choice
// stands.
TEST_F(GameManagerTest, TheLanguageIsTheSavedChoiceElseTheDevicesElseEnglish)
{
    SpeakingDevice device;
    Platform::Get().device = &device;
    struct Case {
        const char* tag;
        int saved;
        int index;
        SystemLanguage language;
    };
    // A saved index of -1 means no choice yet, and 42 is outside the offered languages, so both
    // fall back to the device. French is not offered and gives index 0, English; the saved 5 keeps
    // German on a Korean device.
    const Case cases[] = {
        {"fr", -1, 0, SystemLanguage::English},     {"th", -1, 1, SystemLanguage::Thai},
        {"zh-TW", -1, 4, SystemLanguage::ChineseTraditional}, {"pt-BR", -1, 7, SystemLanguage::Portuguese},
        {"ko", 5, 5, SystemLanguage::German},       {"ja", 42, 3, SystemLanguage::Japanese},
    };
    for (const Case& c : cases) {
        device.tag = c.tag;
        DataManager::GetSaveData().userSaveData.Language = c.saved;
        GameManager::Instance().GetCountryCode();
        EXPECT_EQ(DataManager::GetSaveData().userSaveData.Language, c.index) << c.tag;
        EXPECT_EQ(GameManager::Instance().systemLanguage, c.language) << c.tag;
    }
}

/// A camera over the map and one tappable object at the world's origin, under the middle of the
/// screen.
class TouchTest : public GameManagerTest {
protected:
    void SetUp() override
    {
        GameManagerTest::SetUp();
        Input::SetOutputToCanvas({1, 1}, {0, 0}, kCanvasHeight);
        Camera& camera = scene.Create("Main Camera").AddComponent<Camera>();
        camera.transform().SetPosition({0, 0, -10});
        // The Tappable sits on the parent and the collider on its child, so a hit on the child has
        // to find its way up to the object that handles the touch.
        GameObject& object = scene.Create("table");
        target = &object.AddComponent<Tappable>();
        GameObject& part = scene.Create("top", &object);
        part.AddComponent<BoxCollider2D>();
        GameManager::Instance();
        Frame();
    }
    void Frame(std::initializer_list<InputEvent> input = {})
    {
        // Events are fed after BeginFrame and before the update, so the scene sees them as input
        // of this very frame.
        Input::BeginFrame();
        for (const InputEvent& e : input)
            Input::Feed(e);
        Time::Advance(kFrame);
        scene.Update();
    }
    // Canvas points count y from the opposite edge to input events, hence the flip: kFarAway at y
    // 1800 is fed as 1920 - 1800 = 120.
    static InputEvent At(InputEvent::Kind kind, glm::vec2 canvasPoint)
    {
        InputEvent e;
        e.kind = kind;
        e.position = {canvasPoint.x, kCanvasHeight - canvasPoint.y};
        return e;
    }
    // The press and the release each take a frame of their own, with the held frames between them:
    // about 6 for 0.1 s and about 21 for 0.35 s.
    void Touch(glm::vec2 where, float heldSeconds)
    {
        Frame({At(InputEvent::Kind::PointerDown, where)});
        for (float held = 0; held < heldSeconds; held += kFrame)
            Frame();
        Frame({At(InputEvent::Kind::PointerUp, where)});
    }

    static constexpr float kCanvasHeight = 1920;
    static constexpr float kFrame = 1.f / 60;
    static constexpr glm::vec2 kMiddle{540, 960};
    static constexpr glm::vec2 kFarAway{100, 1800};
    Tappable* target = nullptr;
};

// A press plays the object's press tween; a quick release acts; a long press or one elsewhere does
// not act.
TEST_F(TouchTest, AQuickTapOnAMapObjectActsAndALongPressDoesNot)
{
    struct Case {
        glm::vec2 where;
        float held;
        int pressed, tapped;
    };
    // The press tween plays as soon as the object is hit, before the length of the touch is known,
    // so the long press still counts one press but no tap.
    const Case cases[] = {
        {kMiddle, 0.1f, 1, 1},
        {kMiddle, 0.35f, 1, 0},
        {kFarAway, 0.1f, 0, 0},
    };
    for (const Case& c : cases) {
        target->pressed = target->tapped = 0;
        Touch(c.where, c.held);
        EXPECT_EQ(target->pressed, c.pressed) << c.held;
        EXPECT_EQ(target->tapped, c.tapped) << c.held;
        // However the touch ended, the manager must have let go of it, or the next case would
        // start in the middle of a touch.
        EXPECT_FALSE(GameManager::Instance().isTouching);
    }
}

}  // namespace
}  // namespace tov
