/*
 * Runs the panel of one cooking table, which has an unlock view and an upgrade view. Init binds
 * the table and must come before the other calls, which then read prices, levels and stars from
 * that table. Both views stay active and are shown or hidden by scale alone, with isShow, tween
 * and shrinking keeping clicks and animations apart. A purchase goes to the table first, and the
 * panel, the menu and the stage gauge follow only when the table accepts it.
 */
#include "service/cooking/CookingUI.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include <fmt/format.h>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/GemEffect.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/widgets/CCButton.h"
#include "foundation/util/SUtil.h"
#include "service/cooking/CookingStar.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"

namespace tov {
namespace {
constexpr const char* kFoodIcons = "FoodIconFolder/";
constexpr const char* kLevelKey = "common_6";
constexpr const char* kMaxKey = "common_7";
constexpr const char* kBonusKey = "food_upgrade_1";
constexpr const char* kCookTimeKey = "cooking_ui_cook_time";
constexpr const char* kRevenueKey = "cooking_ui_revenue";
constexpr const char* kNextLevelKey = "cooking_ui_next_level";
constexpr const char* kGemSource = "CraftingTableUpgrade";
constexpr const char* kUpgradeSound = "UI_Touch_V2";
constexpr const char* kBonusSound = "UI_Gold_Get";
// A scale counts as nothing, or as whole, within this squared distance.
constexpr float kScaleTolerance = 1e-10f;
// The view's bounce as it grows in, and its squash as it goes.
constexpr glm::vec3 kGrowWide{0.9f, 1.1f, 1}, kGrowTall{1.05f, 0.95f, 1}, kShrink{1.1f, 0.8f, 1};
constexpr float kGrowStep = 0.08f, kShrinkSeconds = 0.1f;
// The level-up button's kick on every level bought.
constexpr float kKickIn = 0.9f, kKickOut = 1.05f, kKickBack = 0.95f;
// The whole kick lasts 0.03 + 0.1 + 0.01 + 0.01 = 0.15 seconds.
constexpr float kKickInSeconds = 0.03f, kKickOutSeconds = 0.1f, kKickSettleSeconds = 0.01f;
constexpr float kBonusSeconds = 1;
constexpr Color kGaugeFull{0, 1, 0, 1};
// A button that cannot be pressed: its texts' stroke in the muted brown, its icons faded.
constexpr Color kMutedStroke = Color::Hex(0x8C7E6E);
constexpr float kMutedIconAlpha = 0.55f;

// Compares squared distances, so the tolerance of 1e-10 allows scales about 0.00001 apart. That
// absorbs float rounding at the end of a tween, while a view in mid-animation matches neither zero
// nor one.
bool IsScale(const Transform& t, glm::vec3 scale)
{
    const glm::vec3 d = t.localScale() - scale;
    return glm::dot(d, d) < kScaleTolerance;
}

// Finds a named component anywhere below the root. A missing one is logged and returned as null,
// so the panel still works without it, provided every use checks the pointer first.
template <class T>
T* Part(const GameObject& root, const char* name)
{
    T* found = root.FindDeepComponent<T>(name);
    if (found == nullptr)
        Log::Error("the cooking table's panel has no {} ({})", name, typeid(T).name());
    return found;
}
}  // namespace

void CookingUI::FindParts()
{
    const GameObject& root = gameObject();
    upgradeObject = root.FindDeep("upgradeObject");
    upgradeWindow = Part<RectTransform>(root, "upgradeWindow");
    foodNameText = Part<Text>(root, "foodNameText");
    currentLevelText = Part<Text>(root, "currentLevelText");
    makingTimeText = Part<Text>(root, "makingTimeText");
    revenueText = Part<Text>(root, "revenueText");
    upgradeCostText = Part<Text>(root, "upgradeCostText");
    upgradeButton = Part<Button>(root, "upgradeButton");
    upgradeFoodImage = Part<Image>(root, "upgradeFoodImage");
    starRoot = Part<Transform>(root, "starRoot");
    gaugeFillObject = Part<Image>(root, "gaugeFillObject");
    bonusUI = root.FindDeep("bonusUI");
    bonusText = Part<Text>(root, "bonusText");
    gemRect = Part<RectTransform>(root, "gemRect");
    priceTextArea = Part<RectTransform>(root, "priceTextArea");
    unlockObject = root.FindDeep("unlockObject");
    unlockWindow = Part<RectTransform>(root, "unlockWindow");
    unlockButton = Part<Button>(root, "unlockButton");
    unlockFoodText = Part<Text>(root, "unlockFoodText");
    unlockFoodImage = Part<Image>(root, "unlockFoodImage");
    unlockCostText = Part<Text>(root, "unlockCostText");
    cookTimeCaption = Part<Text>(root, "cookTimeCaption");
    revenueCaption = Part<Text>(root, "revenueCaption");
    nextLevelText = Part<Text>(root, "nextLevelText");
    // The two views come from FindDeep, which does not pass through Part, so their absence is
    // logged here.
    if (!upgradeObject || !unlockObject)
        Log::Error("the cooking table's panel has no upgradeObject or unlockObject");
}

// The order matters: strokes are saved before a refresh can mute them, the screen fit runs before
// sorting, and the stars exist before Localize fills the panel.
void CookingUI::Init(CookingTable& table)
{
    cookingTable = &table;
    FindParts();
    // Keeps each button text's own stroke colour, which SetButtonUsable needs to undo the muted
    // one. It must happen before Localize below, whose refresh may already mute a button the
    // player cannot afford.
    buttonStrokes.clear();
    for (const Ref<Button>& button : {unlockButton, upgradeButton})
        if (button) {
            std::vector<Text*> texts;
            button->gameObject().GetComponentsInChildren(texts, true);
            for (Text* text : texts)
                buttonStrokes.push_back({button, text, text->style.outlineColor});
        }
    // Measured while the views still have the scale they came with, since the loop further down
    // sets them to zero. It may also set `below`, which the sorting just after reads.
    FitScreen();
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->sortingLayer = SortingLayers::Index("Object");
        float y = table.transform().position().y;
        // Below its table the panel draws over whatever stands in front of the table.
        if (below && upgradeWindow) {
            glm::vec3 corners[4];
            upgradeWindow->GetWorldCorners(corners);
            // Takes the lowest point of table and window: with the table at y 2 and the window
            // reaching down to -1, the order is worked out from -1.
            for (const glm::vec3& corner : corners)
                y = std::min(y, corner.y);
        }
        canvas->sortingOrder = SUtil::GetSortingLayer(y);
    }
    isShow = false;
    tween = false;
    // Zero scale is the closed state that UIObjectOn insists on before it opens a view, so both
    // views must start there.
    for (const Ref<GameObject>& view : {upgradeObject, unlockObject})
        if (view) {
            view->SetActive(true);
            view->transform().SetLocalScale({0, 0, 0});
        }

    const FoodData* food = table.GetFoodData();
    const std::string icon = food ? std::string(kFoodIcons) + food->Icon : std::string();
    for (const Ref<Image>& image : {unlockFoodImage, upgradeFoodImage})
        if (image && food)
            image->SetSprite(icon);
    if (unlockCostText)
        unlockCostText->SetText(SUtil::GetMoneyText(table.GetCraftingData().Open_Coin, true));
    if (unlockButton) {
        // Clearing first keeps a repeated Init from leaving two listeners, which would try to
        // unlock twice on one click.
        unlockButton->onClick.RemoveAllListeners();
        unlockButton->onClick.AddListener([this] { UnlockAction(); });
    }
    if (bonusUI)
        bonusUI->transform().SetLocalScale({0, 0, 0});
    // Must precede Localize: its refresh calls Max on the stars in the list when the table already
    // holds all of them.
    MakeStars(table.GetMaxStar());
    Localize();

    if (upgradeButton) {
        Transform& button = upgradeButton->transform();
        buttonTween.Kill();
        buttonTween = Sequence::Create(*this);
        buttonTween.Append(Tweens::Scale(button, kKickIn, kKickInSeconds))
            .Append(Tweens::Scale(button, kKickOut, kKickOutSeconds))
            .Append(Tweens::Scale(button, kKickBack, kKickSettleSeconds))
            .Append(Tweens::Scale(button, 1, kKickSettleSeconds));
        // Kept alive and paused, because UpgradeAction restarts this same sequence for each level
        // bought instead of building a new one.
        buttonTween.SetAutoKill(false).Pause();
        // Level-ups are driven by the repeating button's callback and not by onClick, so one press
        // can buy several levels; UpgradeAction must therefore cope with being called again and
        // again.
        if (auto* repeat = upgradeButton->GetComponent<CCButton>())
            repeat->Init(kRepeatInterval, kSlowRepeats, [this] { UpgradeAction(); });
        else
            Log::Error("the cooking table's level-up button does not repeat: it has no CCButton");
    }
    table.CheckUpgradeIcon();
}

void CookingUI::MakeStars(int count)
{
    for (const Ref<CookingStar>& star : starList)
        if (star)
            gameObject().scene().Destroy(star->gameObject());
    starList.clear();
    // Without a star root or template the list stays empty, and LightStar then does nothing
    // because its index is out of range.
    const Template* tpl = Template::Load(starTemplate);
    if (!starRoot || tpl == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        GameObject& made = tpl->Instantiate(gameObject().scene(), &starRoot->gameObject());
        // The star grows over its empty place, which stays.
        auto* star = made.GetComponentInChildren<CookingStar>(true);
        if (star == nullptr)
            star = &made.AddComponent<CookingStar>();
        star->Off();
        // The position in the list is the star's number from zero, which LightStar relies on: the
        // third star is entry 2.
        starList.emplace_back(star);
    }
}

// Fits the height first, then the width, in viewport units where 0 to 1 is the visible screen.
// Without a window or a main camera nothing moves.
void CookingUI::FitScreen()
{
    if (!upgradeWindow || Camera::main() == nullptr)
        return;
    glm::vec3 corners[4];
    upgradeWindow->GetWorldCorners(corners);
    // The `below` test keeps the panel from being turned over twice; PlaceBelow negates offsets,
    // so a second run would put them back.
    if (!below && std::ranges::any_of(corners, [](const glm::vec3& c) {
            return SUtil::GetViewPortPos(c).y > kRoomBelowTopBar;
        })) {
        PlaceBelow();
        // The move has made the earlier corners stale, so they are read again before the width is
        // checked.
        upgradeWindow->GetWorldCorners(corners);
    }
    for (const glm::vec3& corner : corners) {
        const float x = SUtil::GetViewPortPos(corner).x;
        if (x >= 0 && x <= 1)
            continue;
        // The shift has a fixed size and depends only on the side: a corner at x -0.1 pushes
        // right, one at 1.05 pushes left. It replaces the windows' anchored position, y included,
        // and the first corner found outside decides for both windows.
        const glm::vec2 shift{x < 0 ? kFitShift : -kFitShift, 0};
        for (const Ref<RectTransform>& window : {upgradeWindow, unlockWindow})
            if (window)
                window->anchoredPosition = shift;
        return;
    }
}

// The panel hangs from its top instead, at the table's mark below it, its point turned up.
void CookingUI::PlaceBelow()
{
    auto* root = dynamic_cast<RectTransform*>(&transform());
    const GameObject* mark = cookingTable ? cookingTable->gameObject().FindDeep("panelBelow") : nullptr;
    // Without a mark on the table the panel keeps its place above, and `below` stays false, so
    // Init sorts it by the table's own height.
    if (root == nullptr || mark == nullptr)
        return;
    below = true;
    // A pivot y of 1 is the top edge, so the panel now extends downwards from the mark.
    root->pivot = {0.5f, 1};
    root->anchoredPosition = glm::vec2(mark->transform().localPosition());
    for (const Ref<GameObject>& view : {upgradeObject, unlockObject}) {
        if (!view)
            continue;
        if (auto* rt = dynamic_cast<RectTransform*>(&view->transform()))
            rt->pivot = {0.5f, 1};
        // Mirrors the areas about their anchor: an offset of 40 upwards becomes 40 downwards.
        for (const char* name : {"unlockArea", "upgradeArea"})
            if (auto* area = view->FindDeepComponent<RectTransform>(name))
                area->anchoredPosition.y = -area->anchoredPosition.y;
        if (GameObject* point = view->FindDeep("point"))
            if (auto* rt = dynamic_cast<RectTransform*>(&point->transform())) {
                // The pointer moves to the top edge, and its negative y scale turns the picture
                // upside down so that it points up at the table.
                rt->anchorMin.y = rt->anchorMax.y = 1;
                rt->anchoredPosition.y = -rt->anchoredPosition.y;
                rt->SetLocalScale({1, -1, 1});
            }
    }
}

// Toggles the panel. Clicks during an animation are dropped, because a view can only start opening
// from zero scale and closing from full scale.
void CookingUI::UIClick(int currentLevel)
{
    if (tween || !cookingTable)
        return;
    CookingTableManager& menu = CookingTableManager::Instance();
    if (isShow) {
        OffUI();
        menu.SetCurrentCookingTable(nullptr);
        return;
    }
    // Both views are refreshed before one opens, so it never grows in with old prices. Level 0
    // means the table is still locked and selects the unlock view.
    UpdateUnLockUI();
    UpdateUpgradeUI();
    const Ref<GameObject>& view = currentLevel != 0 ? upgradeObject : unlockObject;
    if (view)
        UIObjectOn(view->transform());
    isShow = true;
    // The menu closes the panel that was open before it remembers this one, which keeps a single
    // panel open at a time.
    menu.SetCurrentCookingTable(cookingTable.get());
}

// Asks both views to close without knowing which one is open; UIObjectOff ignores the one that is
// not at full scale. The flag changes at once, while `tween` blocks clicks until the shrinking
// ends.
void CookingUI::OffUI()
{
    for (const Ref<GameObject>& view : {upgradeObject, unlockObject})
        if (view)
            UIObjectOff(view->transform());
    isShow = false;
}

void CookingUI::UIObjectOn(Transform& target)
{
    if (!IsScale(target, glm::vec3(0)))
        return;
    // Blocks clicks until the last callback, three steps of 0.08 or 0.24 seconds later.
    tween = true;
    auto grow = Sequence::Create(*this);
    grow.Append(Tweens::Scale(target, kGrowWide, kGrowStep))
        .Append(Tweens::Scale(target, kGrowTall, kGrowStep))
        .Append(Tweens::Scale(target, glm::vec3(1), kGrowStep))
        .AppendCallback([this] { tween = false; });
}

void CookingUI::UIObjectOff(Transform& target)
{
    // A view asked to close twice in one frame (the unlock closes it, then the menu) shrinks once.
    if (!IsScale(target, glm::vec3(1)) || std::ranges::find(shrinking, &target) != shrinking.end())
        return;
    tween = true;
    // The callback runs 0.1 seconds later, so it holds a Ref and checks it in case the view has
    // been destroyed meanwhile.
    Ref<Transform> view = &target;
    shrinking.push_back(view);
    auto shrink = Sequence::Create(*this);
    shrink.Append(Tweens::Scale(target, kShrink, kShrinkSeconds)).AppendCallback([this, view] {
        std::erase(shrinking, view);
        // The squash stops at 1.1 by 0.8, and the view then jumps to exactly zero, the scale
        // UIObjectOn needs to open it again.
        if (view)
            view->SetLocalScale({0, 0, 0});
        tween = false;
    });
}

void CookingUI::UpdateCookingUI()
{
    UpdateUnLockUI();
    UpdateUpgradeUI();
}

void CookingUI::UpdateUnLockUI()
{
    // Only a locked table has an unlock price to compare with the player's money; from level 1 on
    // this does nothing.
    if (!cookingTable || cookingTable->GetCurrentLevel() != 0 || !unlockButton)
        return;
    SetButtonUsable(unlockButton.get(), GameManager::CheckMoney(cookingTable->GetCraftingData().Open_Coin));
}

void CookingUI::UpdateUpgradeUI()
{
    if (!cookingTable)
        return;
    CookingTable& table = *cookingTable;
    // Comes before the level check, so the arrow over the table is also brought up to date while
    // the table is locked.
    table.CheckUpgradeIcon();
    const int level = table.GetCurrentLevel();
    if (level <= 0)
        return;
    if (currentLevelText)
        currentLevelText->SetText(LocalFormat(Global::GetLocalData(kLevelKey), level));
    if (makingTimeText)
        makingTimeText->SetText(fmt::format("{:.1f}s", table.GetCurrentMakingTime()));
    if (revenueText)
        revenueText->SetText(SUtil::GetMoneyText(table.GetCurrentRevenue(), false));
    const bool last = level >= table.GetMaxLevel();
    if (nextLevelText) {
        nextLevelText->gameObject().SetActive(!last);
        if (!last)
            nextLevelText->SetText(LocalFormat(Global::GetLocalData(kNextLevelKey), level + 1));
    }
    // The next cost is read only below the top level. At the top, the maximum text replaces both
    // the level written above and the cost, and the button is switched off.
    if (!last) {
        const BigInt cost = table.GetCurrentUpgradeCost();
        SetButtonUsable(upgradeButton.get(), GameManager::CheckMoney(cost));
        if (upgradeCostText)
            upgradeCostText->SetText(SUtil::GetMoneyText(cost, false));
    } else {
        const std::string max = Global::GetLocalData(kMaxKey);
        if (currentLevelText)
            currentLevelText->SetText(max);
        if (upgradeCostText)
            upgradeCostText->SetText(max);
        SetButtonUsable(upgradeButton.get(), false);
    }
    const int stars = table.GetCurrentStar();
    const auto& intervals = table.GetNextBonusLevelInterval();
    if (stars < table.GetMaxStar()) {
        // The star count doubles as the index of the next star's interval: with 2 stars held,
        // entry 2 tells how many levels the third one takes. After 5 of 20 levels the gauge stands
        // at 0.25.
        SetGaugeColor(false);
        // A star without its interval (rows that break the grade table's rule) shows an empty gauge.
        const int needed = size_t(stars) < intervals.size() ? intervals[size_t(stars)] : 0;
        if (gaugeFillObject)
            gaugeFillObject->fillAmount
                = needed > 0 ? std::clamp(float(table.GetCurrentBonusLevelInterval()) / float(needed), 0.f, 1.f)
                             : 0.f;
    } else {
        // With every star earned there is no next interval to measure, so the gauge stays full and
        // each star takes its final look.
        SetGaugeColor(true);
        if (gaugeFillObject)
            gaugeFillObject->fillAmount = 1;
        for (const Ref<CookingStar>& star : starList)
            if (star)
                star->Max();
    }
}

// Switches a button and its look together. Strokes return to the colour saved in Init, whereas
// icons have no saved value and come back at full alpha. A null button is accepted, since Part may
// have found none.
void CookingUI::SetButtonUsable(Button* button, bool usable)
{
    if (button == nullptr)
        return;
    button->SetInteractable(usable);
    const GameObject& root = button->gameObject();
    for (const ButtonStroke& kept : buttonStrokes)
        if (kept.button.get() == button && kept.text)
            kept.text->style.outlineColor = usable ? kept.stroke : kMutedStroke;
    std::vector<Image*> icons;
    root.GetComponentsInChildren(icons, true);
    for (Image* icon : icons)
        if (&icon->gameObject() != &root)
            icon->color.a = usable ? 1.f : kMutedIconAlpha;
}

void CookingUI::SetGaugeColor(bool full)
{
    // The colour is written only when the state changes, so `gaugeFull` has to match what the
    // image shows; change the colour through this method alone.
    if (!gaugeFillObject || full == gaugeFull)
        return;
    gaugeFull = full;
    gaugeFillObject->color = full ? kGaugeFull : Color::White();
}

void CookingUI::UnlockAction()
{
    // A refused unlock leaves the panel as it was, still open.
    if (!cookingTable || !cookingTable->UnLock())
        return;
    if (unlockObject)
        UIObjectOff(unlockObject->transform());
    // The table has left level 0 by now, so this fills the upgrade view that the next click will
    // open.
    UpdateUpgradeUI();
    CookingTableManager& menu = CookingTableManager::Instance();
    menu.SetCurrentCookingTable(nullptr);
    menu.UpdateGameGaugeValues();
}

void CookingUI::UpgradeAction()
{
    // When the table refuses the purchase there is no kick, sound or refresh, which matters while
    // the button repeats.
    if (!cookingTable || !cookingTable->Upgrade())
        return;
    // Rewinds a kick that is still running, so quick repeats each start from the beginning.
    buttonTween.Restart();
    UpdateUpgradeUI();
    CookingTableManager::Instance().UpdateGameGaugeValues();
    MGSound::instance().PlayEff(kUpgradeSound);
}

void CookingUI::LightStar(int index)
{
    // The sign is tested before the cast to size_t, so the -1 that GradeUp passes for a table with
    // no stars is ignored.
    if (index >= 0 && size_t(index) < starList.size() && starList[size_t(index)])
        starList[size_t(index)]->On();
}

// Expects the table to have counted the new star already: with 3 stars it lights entry 2.
void CookingUI::GradeUp(int gainGemAmount)
{
    if (cookingTable)
        LightStar(cookingTable->GetCurrentStar() - 1);
    CallBonusUI();
    // The gems fly from the panel to the gem counter and are granted when they land; without the
    // effects (or a camera to place them) they are granted at once, so that a star never pays less.
    EffectManager* effects = EffectManager::Find();
    const Camera* camera = Camera::main();
    InGamePanel* main = UIHandler::HasInstance() ? UIHandler::GetPanel<InGamePanel>() : nullptr;
    GemEffect* gem = nullptr;
    // Each condition is something the flight needs: a camera and gemRect for the start point, the
    // main panel's counter for the end, and a pool to take the effect from.
    if (effects && camera && gemRect && main && main->gemRect && effects->HasPool("GemEffect")) {
        const glm::vec2 from(camera->WorldToScreenPoint(gemRect->position()));
        Transform* canvas = effects->effectCanvas ? &effects->effectCanvas->transform() : nullptr;
        gem = EffectManager::UIPop<GemEffect>(from, canvas);
    }
    // Just one branch may run, as each pays the full amount; the pop can still come back empty,
    // and the else covers that too.
    if (gem)
        gem->Set(EffectManager::ScreenPoint(*main->gemRect), gainGemAmount, kGemSource);
    else
        GameManager::GetGem(gainGemAmount, kGemSource);
}

void CookingUI::CallBonusUI()
{
    MGSound::instance().PlayEff(kBonusSound);
    if (!bonusUI)
        return;
    bonusUI->transform().SetLocalScale({1, 1, 1});
    // Ends the previous countdown, which would otherwise hide the badge too soon: with stars 0.4
    // seconds apart, the badge goes at 1.4 seconds and not at 1.0.
    bonusSequence.Kill();
    bonusSequence = Sequence::Create(*this);
    Ref<GameObject> badge = bonusUI;
    bonusSequence.AppendInterval(kBonusSeconds).AppendCallback([badge] {
        if (badge)
            badge->transform().SetLocalScale({0, 0, 0});
    });
}

// Runs at the end of Init and again when the language changes. A table without food data gets
// empty name labels.
void CookingUI::Localize()
{
    if (!cookingTable)
        return;
    const FoodData* food = cookingTable->GetFoodData();
    const std::string name = food ? Global::GetLocalData(food->Name) : std::string();
    for (const Ref<Text>& label : {unlockFoodText, foodNameText})
        if (label)
            label->SetText(name);
    if (bonusText)
        bonusText->SetText(LocalFormat(Global::GetLocalData(kBonusKey), CookingTable::bonusGemCount));
    if (cookTimeCaption)
        cookTimeCaption->SetText(Global::GetLocalData(kCookTimeKey));
    if (revenueCaption)
        revenueCaption->SetText(Global::GetLocalData(kRevenueKey));
    // Level, next-level and maximum texts are built from localized strings inside these refreshes,
    // so they must run again for the new language to show.
    UpdateUnLockUI();
    UpdateUpgradeUI();
}

}  // namespace tov
