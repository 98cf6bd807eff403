#include <cstdlib>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "support_game/GameAssets.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Text.h"
#include "foundation/GameComponents.h"
#include "foundation/effects/ChallengeIconEffect.h"
#include "foundation/effects/CoinEffect.h"
#include "foundation/effects/CurveFlight.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/GemEffect.h"
#include "foundation/effects/IconMoveEffect.h"
#include "foundation/effects/PiggyGemEffect.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {

constexpr float kFrame = 1.f / 60;

/// An effect class that no template makes.
struct StrayEffect : EffectMono {};

/// The effect manager built from its own file, with its pools, under a UI root.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareGameAssets());
        Letterbox::SetCurrent(Letterbox());
        GameManager::Instance().gem = 0;
        GameObject& ui = scene.Create("UI", nullptr, true);
        const Template* tpl = Template::Load("templates/effects/EffectManager");
        ASSERT_TRUE(tpl);
        manager = tpl->Instantiate(scene, &ui).GetComponent<EffectManager>();
        ASSERT_TRUE(manager && manager->effectCanvas);
        canvas = &manager->effectCanvas->transform();
        Log::ClearErrors();
    }
    void TearDown() override
    {
        Time::Reset();
        Letterbox::SetCurrent(Letterbox());
    }

    void Run(float seconds, float dt = kFrame)
    {
        for (float t = 0; t < seconds - dt * 0.5f; t += dt) {
            Time::Advance(dt);
            scene.Update();
        }
    }
    GemEffect& FlyGem(int64_t gems, glm::vec2 target = {900, 1800})
    {
        GemEffect* gem = EffectManager::UIPop<GemEffect>({300, 400}, canvas);
        EXPECT_TRUE(gem);
        gem->Set(target, gems, "CraftingTableUpgrade");
        return *gem;
    }
    int64_t Gems() const { return GameManager::Instance().gem; }

    Scene scene;
    EffectManager* manager = nullptr;
    Transform* canvas = nullptr;
};

// A screen point is in output pixels; the copy sits at the same place of the 1080-wide canvas, on a
// view as wide as the output and on a window wider than the game's view alike.
TEST_F(EffectsTest, AScreenPopSitsAtItsScreenPointOnTheCanvas)
{
    struct Case {
        IntSize output;
        glm::vec2 screen, anchored;
    };
    const Case cases[] = {
        {{2160, 3840}, {1080, 500}, {540, 250}},
        {{1080, 1920}, {1080, 500}, {1080, 500}},
        {{3000, 1920}, {1080, 500}, {1080, 500}},  // bars on both sides: the view is 1080 wide
    };
    for (const Case& c : cases) {
        Letterbox::SetCurrent(Letterbox(c.output));
        auto* gem = EffectManager::UIPop<GemEffect>(c.screen, canvas);
        ASSERT_TRUE(gem);
        EXPECT_EQ(static_cast<RectTransform&>(gem->transform()).anchoredPosition, c.anchored);
        EXPECT_EQ(glm::vec2(gem->transform().position()), c.anchored) << "anchored to the bottom left";
        EXPECT_EQ(EffectManager::ScreenPoint(gem->transform()), c.screen);
        EffectManager::Push(*gem);
    }
}

// The gems come about 1.9 s after the pop, once, at the counter; the copy goes back to its pool.
// Long frames push the 2-s switch-off into the flight, which must still land and pay.
TEST_F(EffectsTest, AGemShowsItsAmountAndPaysOnceWhenItLands)
{
    for (const float dt : {kFrame, 0.25f, 0.7f}) {
        SCOPED_TRACE(dt);
        GameManager::Instance().gem = 0;
        GemEffect& gem = FlyGem(1500);
        const auto* label = gem.gameObject().FindDeep("amountText")->GetComponent<Text>();
        EXPECT_EQ(label->text(), SUtil::GetMoneyText(BigInt(1500)));
        if (dt == kFrame) {
            Run(1.8f, dt);
            EXPECT_EQ(Gems(), 0) << "nothing before it lands";
            EXPECT_EQ(manager->InUse(), 1u);
            Run(0.2f, dt);
            EXPECT_EQ(glm::vec2(gem.transform().position()), glm::vec2(900, 1800)) << "landed on the counter";
        }
        Run(4, dt);
        EXPECT_EQ(Gems(), 1500);
        EXPECT_EQ(DataManager::GetSaveData().userSaveData.Gem, 1500);
        EXPECT_TRUE(gem.InPool());
        EXPECT_EQ(manager->InUse(), 0u);
    }
}

// Leaving the game while a gem flies pays it at once; its landing then pays nothing, a second call
// pays nothing, and neither does a landed gem or a copy that was taken again without a reward.
TEST_F(EffectsTest, CreditInFlightPaysEachFlyingGemExactlyOnce)
{
    GemEffect& first = FlyGem(40);
    Run(1.2f);
    FlyGem(2);
    EXPECT_EQ(EffectManager::CreditInFlight(), 2);
    EXPECT_EQ(Gems(), 42);
    EXPECT_TRUE(first.Credited());
    EXPECT_EQ(EffectManager::CreditInFlight(), 0);
    EXPECT_EQ(Gems(), 42);
    Run(3);
    EXPECT_EQ(Gems(), 42) << "the landings pay nothing more";
    EXPECT_EQ(manager->InUse(), 0u) << "both still landed and went back";
    EffectManager::UIPop<GemEffect>({0, 0}, canvas);
    EXPECT_EQ(EffectManager::CreditInFlight(), 0);
    EXPECT_EQ(Gems(), 42) << "a copy taken again pays nothing until it is given a reward";
}

// The piggy gem runs its action on landing about 0.5 s later, or at once when the game leaves.
TEST_F(EffectsTest, APiggyGemRunsItsActionOnce)
{
    int filled = 0;
    auto* early = EffectManager::UIPop<PiggyGemEffect>({100, 100}, canvas);
    auto* late = EffectManager::UIPop<PiggyGemEffect>({100, 100}, canvas);
    ASSERT_TRUE(early && late);
    early->Set({800, 900}, 10, [&filled] { filled += 1; });
    late->Set({800, 900}, 10, [&filled] { filled += 100; });
    EXPECT_EQ(early->gameObject().FindDeep("amountText")->GetComponent<Text>()->text(), "10");
    Run(0.3f);
    EffectManager::CreditInFlight();
    EXPECT_EQ(filled, 101);
    Run(1);
    EXPECT_EQ(filled, 101);
    EXPECT_EQ(manager->InUse(), 0u);
    auto* plain = EffectManager::UIPop<PiggyGemEffect>({100, 100}, canvas);
    plain->Set({800, 900}, 10, nullptr);
    Run(1);
    EXPECT_TRUE(plain->InPool()) << "an effect without an action still goes back";
}

// Two coin bursts at one seat in one frame play on their own and each goes back 0.9 s after its Set;
// a copy taken again starts over with its amount hidden at the seat.
TEST_F(EffectsTest, CoinBurstsShowTheirAmountRiseAndGoBack)
{
    GameObject& seat = scene.Create("seat");
    seat.transform().SetPosition({3, 5, 0});
    CoinEffect* a = EffectManager::Pop<CoinEffect>({3, 5, 0}, &seat.transform());
    CoinEffect* b = EffectManager::Pop<CoinEffect>({3, 5, 0}, &seat.transform());
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->transform().position(), glm::vec3(3, 5, 0));
    a->Set(BigInt(1234));
    b->Set(BigInt(7));
    GameObject* rect = a->gameObject().FindDeep("targetRect");
    auto& rt = static_cast<RectTransform&>(rect->transform());
    EXPECT_EQ(rect->GetComponentInChildren<Text>(true)->text(), SUtil::GetMoneyText(BigInt(1234)));
    Run(0.25f);
    EXPECT_FALSE(rect->activeSelf()) << "the amount waits for the burst";
    Run(0.2f);
    EXPECT_TRUE(rect->activeSelf());
    EXPECT_GT(rt.anchoredPosition.y, 0);
    EXPECT_LT(rt.anchoredPosition.y, CoinEffect::kRiseHeight);
    Run(0.4f);
    EXPECT_EQ(rt.anchoredPosition.y, CoinEffect::kRiseHeight);
    EXPECT_EQ(manager->InUse(), 2u);
    Run(0.1f);
    EXPECT_EQ(manager->InUse(), 0u);
    CoinEffect* again = EffectManager::Pop<CoinEffect>({0, 0, 0}, nullptr);
    ASSERT_TRUE(again == a || again == b) << "a warm pool makes no new copy";
    again->Set(BigInt(5));
    Run(0.85f);
    EXPECT_EQ(manager->InUse(), 1u);
    Run(0.1f);
    EXPECT_EQ(manager->InUse(), 0u);
}

// Icons burst out of the widget, at most 200 across and 70 up or down, and dive into the counter.
TEST_F(EffectsTest, IconsBurstAndDiveIntoTheirCounter)
{
    GameObject& widget = scene.Create("widget", &manager->effectCanvas->transform().gameObject(), true);
    widget.transform().SetPosition({700, 600, 0});
    GameObject& counter = scene.Create("counter", &manager->effectCanvas->transform().gameObject(), true);
    counter.transform().SetPosition({150, 1800, 0});
    int landed = 0;
    std::vector<IconMoveEffect*> icons;
    for (int i = 0; i < 7; ++i) {
        auto* icon = EffectManager::UIPop<IconMoveEffect>({0, 0}, nullptr);
        ASSERT_TRUE(icon);
        icon->Set(widget.transform(), {-100, 20}, counter.transform(), i % 2 == 0,
                  i == 0 ? std::function<void()>([&landed] { ++landed; }) : nullptr);
        icons.push_back(icon);
    }
    EXPECT_TRUE(icons[0]->gameObject().FindDeep("gemIcon")->activeSelf());
    EXPECT_FALSE(icons[0]->gameObject().FindDeep("goldIcon")->activeSelf());
    EXPECT_TRUE(icons[1]->gameObject().FindDeep("goldIcon")->activeSelf());
    Run(0.6f);
    for (IconMoveEffect* icon : icons) {
        const glm::vec2 away = glm::vec2(icon->transform().position()) - glm::vec2(600, 620);
        EXPECT_LE(std::abs(away.x), IconMoveEffect::kBurstReach.x + 1e-3f);
        EXPECT_LE(std::abs(away.y), IconMoveEffect::kBurstReach.y + 1e-3f);
    }
    Run(0.75f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(manager->InUse(), 0u);
    for (IconMoveEffect* icon : icons)
        EXPECT_EQ(glm::vec2(icon->transform().position()), glm::vec2(150, 1800));
}

// The curve bends out by 30% of the way across and 15% of the rise down, and ends 60% across at the
// starting height; straight above, both points lie on the start's vertical.
TEST_F(EffectsTest, TheCurveBendsOutAndComesBackToItsHeight)
{
    struct Case {
        glm::vec2 start, target, bend, end;
    };
    const Case cases[] = {
        {{100, 100}, {100, 500}, {100, 40}, {100, 100}},
        {{0, 0}, {500, 200}, {150, -30}, {300, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec2 bend = CurveFlight::ControlPoint(c.start, c.target, true);
        const glm::vec2 end = CurveFlight::EndPoint(c.start, c.target, true);
        EXPECT_NEAR(bend.x, c.bend.x, 1e-3f);
        EXPECT_NEAR(bend.y, c.bend.y, 1e-3f);
        EXPECT_NEAR(end.x, c.end.x, 1e-3f);
        EXPECT_NEAR(end.y, c.end.y, 1e-3f);
    }
    // Flown: a gem straight below its counter first dips under its start.
    GemEffect* gem = EffectManager::UIPop<GemEffect>({500, 500}, canvas);
    gem->Set({500, 1500}, 1, "test");
    float lowest = 500;
    for (int i = 0; i < 120; ++i) {
        Run(kFrame);
        lowest = std::min(lowest, gem->transform().position().y);
    }
    EXPECT_LT(lowest, 500 - 100);
    EXPECT_EQ(Gems(), 1);
}

// A class without a pool gives nothing and says so; a pool whose copies are all out makes another.
TEST_F(EffectsTest, PopsWithoutAPoolFailAndEmptyPoolsGrow)
{
    EXPECT_EQ(EffectManager::Pop<StrayEffect>({0, 0, 0}, nullptr), nullptr);
    ASSERT_FALSE(Log::Errors().empty());
    EXPECT_NE(Log::Errors().back().find("no pool of StrayEffect"), std::string::npos);
    std::vector<ChallengeIconEffect*> taken;
    for (int i = 0; i < 3; ++i)
        taken.push_back(EffectManager::UIPop<ChallengeIconEffect>({0, 0}, canvas));
    EXPECT_TRUE(taken[0] && taken[1] && taken[2]);
    EXPECT_NE(taken[2], taken[0]);
    EXPECT_NE(taken[2], taken[1]);
    EXPECT_EQ(manager->InUse(), 3u);
}

}  // namespace
}  // namespace tov
