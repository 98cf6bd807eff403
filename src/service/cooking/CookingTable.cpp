/*
 * Runs one table of the menu: its level and prices, its open spots and the dishes made there. Load
 * builds the spots from the layout; DataInit then binds a dish and replays the saved level through
 * PriceStep, the step a bought level also takes, so prices are worked out again from the level.
 * UnLock and Upgrade take the money first, then raise and save the level. A spot bought in play
 * waits in callbackList until OpenBox runs, and GetCooking offers only spots in
 * currentCookingList. CreateFood prices a dish when its spot has finished it.
 */
#include "service/cooking/CookingTable.h"
#include <algorithm>
#include <cmath>
#include <random>
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/boost/EfficientPopup.h"
#include "progression/costume/CostumeManager.h"
#include "progression/hire/HireSystem.h"
#include "service/cat/Cat.h"
#include "service/cat/CatManager.h"
#include "service/cat/HireCat.h"
#include "service/cooking/Cooking.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/CookingUI.h"
#include "service/cooking/Food.h"
#include "service/cooking/SpriteParts.h"
#include "service/dining/FurnitureSprites.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "world/box/AddBox.h"
#include "world/box/BoxArrow.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
constexpr const char* kTablePictures = "CookingTable/";
constexpr const char* kFoodIcons = "FoodIconFolder/";
// Children of the table's template, found by name; a table made without them still works.
constexpr const char* kFoodIconName = "foodIcon";
constexpr const char* kLockIconName = "lockIcon";
constexpr const char* kUpgradeIconName = "upgradeIcon";
constexpr const char* kPromotionName = "promotionMark";
constexpr const char* kArrowName = "toolArrow";
constexpr const char* kUpgradeFxName = "upgradeFx";
// The first menu takes both prices from "FirstFood" below this level.
constexpr int32_t kFirstFoodLevels = 10;
// The surprise offer comes after this many level-ups in a session, from area 1 stage 4 on.
constexpr int kSurpriseAfter = 9;
constexpr int kSurpriseArea = 1, kSurpriseStage = 4;
// The tool arrow points at the first menu in these stages of area 1.
constexpr int kArrowArea = 1, kArrowLastStage = 2;
// Draw order over the table: the icon's body and the lock, the dish picture, the arrow.
constexpr int kIconAbove = 1, kFoodAbove = 2, kUpgradeAbove = 3;
// The dish icon's squash on a press.
constexpr glm::vec3 kSquashWide{0.1f, -0.08f, 0}, kSquashTall{-0.05f, 0.05f, 0};
constexpr float kSquashStep = 0.08f, kSquashBack = 0.1f;

std::string Number(int value) { return std::to_string(value); }

const StageData& CurrentStage() { return StageManager::Instance().currentStageData; }
}  // namespace

// Looks up just the parts that are still unset, so both Load and DataInit can call it in either
// order. The sprite renderer is added if it is missing; the other parts may stay null, which is
// why their users test them.
void CookingTable::FindParts()
{
    auto child = [&](const char* name) -> GameObject* { return gameObject().FindDeep(name); };
    if (!toolSr)
        toolSr = GetComponent<SpriteRenderer>();
    if (!toolSr)
        toolSr = &gameObject().AddComponent<SpriteRenderer>();
    if (!foodIconObject)
        foodIconObject = child(kFoodIconName);
    if (foodIconObject && !foodIconSr)
        foodIconSr = foodIconObject->GetComponent<SpriteRenderer>();
    if (!lockIconObject)
        lockIconObject = child(kLockIconName);
    if (!upgradeIconObject)
        upgradeIconObject = child(kUpgradeIconName);
    if (!promotionMark)
        promotionMark = child(kPromotionName);
    if (!toolArrow)
        if (GameObject* arrow = child(kArrowName))
            toolArrow = arrow->GetComponent<BoxArrow>();
    if (!upgradeFx)
        if (GameObject* fx = child(kUpgradeFxName))
            upgradeFx = fx->GetComponent<ParticleSystem>();
    if (!cookingUI)
        cookingUI = gameObject().GetComponentInChildren<CookingUI>(true);
}

const Sprite* CookingTable::GetCookingTableSprite(const std::string& name) const
{
    return FurnitureSprite(kTablePictures, name);
}

void CookingTable::Load(const CookingTableJson& json)
{
    FindParts();
    tableJson = json;
    // The table is placed before its spots are made, because each spot derives its waypoint and
    // draw order from its world position.
    transform().SetPosition({json.position.x, json.position.y, 0});
    stageAreaType = json.stageAreaType;
    toolSr->SetSprite(GetCookingTableSprite(json.toolTableSprite.name));
    toolSr->sortingOrder = json.toolTableSprite.sortingOrder;
    Scene& scene = gameObject().scene();
    partsList.clear();
    for (const PartsJson& record : json.toolPartsList) {
        SpriteParts& part = scene.Create("Parts", &gameObject()).AddComponent<SpriteParts>();
        part.Load(record, GetCookingTableSprite(record.sprite.name));
        partsList.emplace_back(part);
    }
    cookingTotalList.clear();
    for (const CookingJson& record : json.cookingJsonList) {
        Cooking& spot = scene.Create("Cooking", &gameObject()).AddComponent<Cooking>();
        spot.Load(record);
        cookingTotalList.emplace_back(spot);
    }
}

// Puts the table on a dish at a saved level. The prices start from the row's level 1 values and
// are then stepped up to that level; level 0 means the table is still locked.
void CookingTable::DataInit(
    const CraftingTableData& _craftingTableData, int32_t _currentLevel, int32_t _maxLevel)
{
    FindParts();
    CookingTableManager& menu = CookingTableManager::Instance();
    myCraftingData = _craftingTableData;
    const FoodData* food = CookingTableManager::GetFood(myCraftingData.Food);
    hasFood = food != nullptr;
    foodData = food ? *food : FoodData{};
    maxLevel = std::max(_maxLevel, 0);
    // A saved level past the stage's top (a table that shrank) is the top.
    currentLevel = std::clamp(_currentLevel, 0, maxLevel);
    currentStarCount = 0;
    maxStarCount = 0;
    // Collects the star levels the stage can reach. The last grade that fits sets maxStarCount, so
    // the rows have to be in rising order.
    bonusLevelList.clear();
    for (const FoodGradeData& grade : menu.foodGradeData)
        if (grade.Level <= maxLevel) {
            bonusLevelList.push_back(grade.Level);
            maxStarCount = grade.Grade;
        }
    nextBonusLevelInterval.clear();
    for (size_t i = 1; i < bonusLevelList.size(); ++i)
        nextBonusLevelInterval.push_back(bonusLevelList[i] - bonusLevelList[i - 1]);
    // The unlock already counts as one step, so the first gap is one longer. If the grades began
    // at levels 1, 10 and 25, the gaps 9 and 15 would become 10 and 15: the counter stands at 1
    // after the unlock, reaches 10 at level 10, is reset there and reaches 15 at level 25.
    if (!nextBonusLevelInterval.empty())
        nextBonusLevelInterval.front() += 1;
    currentBonusLevelInterval = 0;
    currentSellCoin = myCraftingData.Sell_Coin;
    sellCoin_PantrelValue = 1;
    currentUpgradeCoin = myCraftingData.Upgrade_Coin;
    craftingTime = myCraftingData.Time;
    craftingTime_PantrelValue = 1;
    orderPercent = myCraftingData.Order_Probability;
    // The panel is set up once the level, star and price fields hold this dish's start values, and
    // before the replay, which lights stars on it.
    if (cookingUI)
        cookingUI->Init(*this);

    const int base = SUtil::GetSortingLayer(transform().position().y);
    if (foodIconObject) {
        foodIconObject->SetActive(false);
        foodIconObjectScale = foodIconObject->transform().localScale();
        // If the icon's body is itself the dish picture it is passed over here, and gets its order
        // with the picture below.
        if (auto* body = foodIconObject->GetComponent<SpriteRenderer>(); body && body != foodIconSr.get())
            body->sortingOrder = base + kIconAbove;
    }
    if (foodIconSr) {
        if (hasFood)
            foodIconSr->SetSprite(std::string(kFoodIcons) + foodData.Icon);
        foodIconSr->sortingOrder = base + kFoodAbove;
    }
    if (lockIconObject) {
        lockIconObject->SetActive(true);
        if (auto* lock = lockIconObject->GetComponent<SpriteRenderer>())
            lock->sortingOrder = base + kIconAbove;
    }
    if (upgradeIconObject)
        if (auto* arrow = upgradeIconObject->GetComponent<SpriteRenderer>())
            arrow->sortingOrder = base + kUpgradeAbove;
    if (promotionMark)
        promotionMark->SetActive(false);
    currentCookingList.clear();
    // Spots stay shrunk to nothing until Init or LoadInit opens them.
    for (const Ref<Cooking>& spot : cookingTotalList)
        if (spot)
            spot->transform().SetLocalScale({0, 0, 0});
    // The first menu can be ordered while it is still locked, since Interact keeps its locked
    // panel shut until GetFirstOrder allows it.
    if (myCraftingData.Order == 1)
        menu.SetCanOrderTable(*this);
    if (currentLevel > 0) {
        currentBonusLevelInterval += 1;
        UnLock_UI();
        OpenSpotAtOnce();
        // The first menu was registered as orderable above, so it is left out here.
        if (myCraftingData.Order != 1)
            menu.SetCanOrderTable(*this);
        menu.SetOpenTable(*this);
        // Level 1 needs no step, as the row's own prices are those of level 1. A saved level of 4
        // replays levels 2, 3 and 4.
        for (int32_t level = 2; level <= currentLevel; ++level)
            ReplayLevel(level);
        // This comes after UnLock_UI, which hides the mark.
        if (hasFood && promotionMark
            && DataManager::GetSaveData().efficientSystemSaveData.publicityIdx == foodData.Idx)
            promotionMark->SetActive(true);
    }
    // The first menu's arrow waits for the stage's first order.
    if (myCraftingData.Order == 1 && currentLevel == 0 && upgradeIconObject)
        if (auto* arrow = upgradeIconObject->GetComponent<SpriteRenderer>())
            arrow->SetEnabled(false);
    // Comes last because it compares the player's money with the price the replay has reached. It
    // switches the object, not the renderer, so the first menu's arrow disabled above stays
    // unseen.
    CheckUpgradeIcon();
}

void CookingTable::ReplayLevel(int32_t level)
{
    // Counted before PriceStep, which resets the counter at a star; the other way round it would
    // stand at 1 right after a star.
    currentBonusLevelInterval += 1;
    PriceStep(level, false);
}

// Matches the exact level, so a level between two grades gives null.
const FoodGradeData* CookingTable::GradeAtLevel(int32_t level) const
{
    const auto& grades = CookingTableManager::Instance().foodGradeData;
    const auto it
        = std::ranges::find_if(grades, [level](const FoodGradeData& g) { return g.Level == level; });
    return it == grades.end() ? nullptr : &*it;
}

// Steps both prices from the level before to this one and returns true at a star level. It builds
// on the current prices, so each level has to be stepped once and in order. With live set, a new
// spot comes under a box; in a replay it opens directly.
bool CookingTable::PriceStep(int32_t level, bool live)
{
    const StageData& stage = CurrentStage();
    // Levels 2 to 9 of the first menu replace both prices with the row's amounts, so nothing
    // compounds yet. Level 10 is the first to multiply, starting from the amounts of level 9.
    if (myCraftingData.Order == 1 && level < kFirstFoodLevels) {
        if (const FirstFoodData* first = CookingTableManager::Instance().GetFirstFoodData(level)) {
            currentUpgradeCoin = first->Upgrade_Coin;
            currentSellCoin = first->Sell_Coin;
            return false;
        }
        // Without its row (the content check reports it) the level steps as any other level.
        Log::Error("there is no \"FirstFood\" row for area {} level {}; the price steps as usual", stage.Area,
                   level);
    }
    currentUpgradeCoin = SUtil::Multiply(currentUpgradeCoin, double(stage.Upgrade_Increase));
    const bool star = std::ranges::find(bonusLevelList, level) != bonusLevelList.end();
    if (!star) {
        currentSellCoin = SUtil::Multiply(currentSellCoin, double(stage.Sell_Increase));
        return false;
    }
    // A replayed star only lights; a bought one also shows its bonus and flies its gems.
    if (!live && cookingUI)
        cookingUI->LightStar(currentStarCount);
    // LightStar above takes the count before this rise, so the first star has index 0, while
    // GradeUp below runs after it. The cap keeps the count within the stars the stage can reach.
    currentStarCount = std::min(currentStarCount + 1, maxStarCount);
    if (live && cookingUI)
        cookingUI->GradeUp(bonusGemCount);
    currentBonusLevelInterval = 0;
    // A star level doubles the usual rise. With a Sell_Increase of 1.5, a price of 100 becomes 150
    // at an ordinary level and 300 at a star.
    const float doubled = stage.Sell_Increase + stage.Sell_Increase;
    currentSellCoin = SUtil::Multiply(currentSellCoin, double(doubled));
    const FoodGradeData* grade = GradeAtLevel(level);
    if (grade == nullptr || grade->Open != 1)
        return true;
    if (live) {
        // Spots still waiting under a box count too, or several stars earned before a tap would go
        // past the stage's limit. With a limit of 3, two open spots and one waiting, no box is
        // added.
        if (int(currentCookingList.size() + callbackList.size()) < stage.Max_TNum)
            AddPendingSpot(false);
    } else if (int(currentCookingList.size()) < stage.Max_TNum) {
        OpenSpotAtOnce();
    }
    return true;
}

// Spots open in layout order, so the number already open is the index of the next one. Nothing
// happens when the layout has no further spot.
void CookingTable::OpenSpotAtOnce()
{
    const size_t index = currentCookingList.size();
    if (index >= cookingTotalList.size() || !cookingTotalList[index])
        return;
    cookingTotalList[index]->LoadInit();
    currentCookingList.push_back(cookingTotalList[index]);
}

// A box over the next spot; the spot opens when a box of the table is tapped.
void CookingTable::AddPendingSpot(bool makesOrderable)
{
    // Waiting spots are counted so that two boxes in a row get different spots: with one open and
    // one waiting the index is 2, the third spot.
    const size_t index = currentCookingList.size() + callbackList.size();
    if (index >= cookingTotalList.size() || !cookingTotalList[index])
        return;
    Ref<Cooking> spot = cookingTotalList[index];
    // The callbacks run in the order they were added, which keeps currentCookingList in layout
    // order, as the index above requires. The Ref covers a spot that is gone by the time of the
    // tap.
    callbackList.emplace_back([this, spot, makesOrderable] {
        if (!spot)
            return;
        spot->Init();
        currentCookingList.push_back(spot);
        // A newly bought table becomes orderable when its first spot opens, so that orders do not
        // come before there is a place to cook them.
        if (makesOrderable)
            CookingTableManager::Instance().SetCanOrderTable(*this);
    });
    CookingBox* box = PoolManager::Instance().HasPool("CookingBox")
        ? PoolManager::Pop<CookingBox>(spot->transform().position(), &gameObject())
        : nullptr;
    if (box == nullptr) {
        // Without a box to tap the spot would never open: it opens at once.
        OpenBox();
        return;
    }
    box->SettingCallback(nullptr, [this] { OpenBox(); });
    cookingBoxList.emplace_back(box);
}

void CookingTable::OpenBox()
{
    // Both lists are moved out before their entries run. If a box or an opening leads back into
    // this method, it finds the entries gone and cannot open the same spot twice.
    const auto boxes = std::move(cookingBoxList);
    cookingBoxList.clear();
    for (const Ref<CookingBox>& box : boxes)
        if (box)
            box->Open();
    const auto openings = std::move(callbackList);
    callbackList.clear();
    for (const auto& open : openings)
        open();
}

void CookingTable::UnLock_UI()
{
    if (foodIconObject)
        foodIconObject->SetActive(true);
    if (lockIconObject)
        lockIconObject->SetActive(false);
    // From the unlock on, the upgrade icon hangs from the dish icon and follows its squash.
    if (upgradeIconObject && foodIconObject)
        upgradeIconObject->SetParent(foodIconObject.get(), true);
    if (promotionMark)
        promotionMark->SetActive(false);
}

void CookingTable::SaveLevel() const
{
    auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    const int slot = myCraftingData.Order - 1;
    if (slot < 0)
        return;
    // The list grows with zeros, which stand for locked tables. Saving the table of Order 4 into a
    // list of two entries makes it four long, with 0 for the third.
    if (int(levels.size()) <= slot)
        levels.resize(size_t(slot) + 1, 0);
    levels[size_t(slot)] = currentLevel;
}

// The list alternates keys and values. The area goes under the key ending in "Stage" and the stage
// under the one ending in "Level".
void CookingTable::SendTableEvent(bool completed) const
{
    const StageManager& stages = StageManager::Instance();
    const std::string area = Number(stages.currentAreaCount), stage = Number(stages.currentStageCount),
                      idx = Number(myCraftingData.Idx),
                      count = Number(CookingTableManager::Instance().GetOpenTableCount());
    if (completed)
        SFirebaseSystem::EventLog("CraftingTableCompleted",
                                  {"CraftingTableCompleted_Stage", area, "CraftingTableCompleted_Level", stage,
                                   "CraftingTableCompleted_IDX", idx, "CraftingTableCompleted_Count", count});
    else
        SFirebaseSystem::EventLog("CraftingTableOpen", {"CraftingTableOpen_Stage", area, "CraftingTableOpen_Level",
                                                        stage, "CraftingTableOpen_IDX", idx,
                                                        "CraftingTableOpen_Count", count});
}

bool CookingTable::UnLock()
{
    // The level is tested before UseMoney, so a table that is already open is not charged, and a
    // refusal returns before anything has changed.
    if (currentLevel != 0 || !GameManager::UseMoney(myCraftingData.Open_Coin))
        return false;
    CookingTableManager& menu = CookingTableManager::Instance();
    currentLevel = 1;
    SaveLevel();
    currentBonusLevelInterval += 1;
    UnLock_UI();
    // Registered before the event is sent, because the event reports the number of open tables.
    menu.SetOpenTable(*this);
    SendTableEvent(false);
    AddPendingSpot(myCraftingData.Order != 1);
    if (hasFood && UIHandler::HasInstance())
        if (auto* boosts = UIHandler::GetPopup<EfficientPopup>())
            boosts->UnlockPromotionUI(foodData.Idx);
    // The tutorial's booster hint on area 1 stage 2 is its step machine's to show.
    if (toolArrow)
        toolArrow->gameObject().SetActive(false);
    return true;
}

bool CookingTable::Upgrade()
{
    // The cost is that of the level being left; PriceStep replaces it further down.
    if (currentLevel < 1 || currentLevel >= maxLevel || !GameManager::UseMoney(GetCurrentUpgradeCost()))
        return false;
    // Stopping first makes the effect start over when level-ups follow each other quickly.
    if (upgradeFx) {
        upgradeFx->Stop();
        upgradeFx->Play();
    }
    currentLevel += 1;
    SaveLevel();
    currentBonusLevelInterval += 1;
    if (currentLevel >= maxLevel) {
        currentLevel = maxLevel;
        SendTableEvent(true);
    }
    // The level and the counter are raised before this call, in the same order as in the replay,
    // so a reload from the saved level steps through the same prices.
    PriceStep(currentLevel, true);
    // The tutorial's steps at a table's levels 2, 6, 10 and 25 on area 1 stage 1, and at the
    // third dish's level 10 on stage 3, are its step machine's to start.
    if (EventManager::challengeEvent)
        EventManager::challengeEvent->SetValue(eChallengeType::CraftingLevelUp, 1);
    CookingTableManager& menu = CookingTableManager::Instance();
    // The count is kept in the manager, so the level-ups of different tables add up. The tenth is
    // the first to be above the limit of 9.
    menu.craftingUpgradeCount_Session += 1;
    const bool surprise = menu.craftingUpgradeCount_Session > kSurpriseAfter
        && StageManager::Instance().CheckMoreStage(kSurpriseArea, kSurpriseStage)
        && GameManager::Instance().CheckCountry(
            {SystemLanguage::Indonesian, SystemLanguage::Thai, SystemLanguage::Portuguese});
    if (BMManager::Instance().CheckPackage_First("surprise_sales_package", surprise)) {
        SFirebaseSystem::EventLog("surprise_sales_package", {});
        TDLogger::LogTDEvent("surprise_sales_package");
    }
    CheckUpgradeIcon();
    return true;
}

// The panel is refreshed even when the level-up was refused.
void CookingTable::VoidUpgrade()
{
    Upgrade();
    if (cookingUI)
        cookingUI->UpdateCookingUI();
}

BigInt CookingTable::GetCurrentUpgradeCost() const
{
    // The costume's value is a factor, not an amount taken off: 0.75 turns 200 into 150. It is
    // applied on reading, so it does not compound in currentUpgradeCoin from level to level.
    const float discount = CostumeManager::Instance().menuUpgradeDiscount_Costume;
    return SUtil::Multiply(currentUpgradeCoin, double(discount));
}

BigInt CookingTable::GetCurrentRevenue() const { return currentSellCoin * sellCoin_PantrelValue; }

float CookingTable::GetCurrentMakingTime() const { return craftingTime / float(craftingTime_PantrelValue); }

// A table with no cooking time in its row would divide by zero: it is reported and earns nothing.
double CookingTable::GetRevenuePerSecond() const
{
    // The boosted price is divided by the boosted time: 100 coins and 4 s with a divisor of 2 give
    // 50 per second. Cat speed and costumes are left out.
    const double perSecond
        = SUtil::Divide(GetCurrentRevenue(), double(craftingTime / float(craftingTime_PantrelValue)));
    return std::isfinite(perSecond) ? perSecond : 0;
}

// The seconds one cat needs for one dish: 12 s with a divisor of 2, a cat speed of 1.5 and a
// costume speed of 2 come to 2 s.
float CookingTable::CookingSeconds(const Cat& _cat) const
{
    const float seconds = ((craftingTime / float(craftingTime_PantrelValue)) / _cat.makingSpeed)
        / CostumeManager::Instance().GetMakingSpeed(_cat.areaType);
    // A speed of 0 can give an infinite time, with which the spot's cooking loop would not end;
    // returning 0 skips that loop.
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Error(
            "the cooking time of {} is not a number of seconds; the dish is made at once", foodData.Name);
        return 0;
    }
    return seconds;
}

void CookingTable::SetRevenuMultiplier(int32_t _value)
{
    // A 0 would wipe out the price and a negative value would turn it below zero. Accepted values
    // stack, 2 and then 3 making 6, until DataInit starts again from 1.
    if (_value < 1) {
        Log::Error("a price multiplier of {} is left out", _value);
        return;
    }
    sellCoin_PantrelValue *= _value;
}

void CookingTable::SetSavingMultiplier(int32_t _value)
{
    // The value becomes a divisor of the cooking time, so 0 has to be kept out. Divisors stack as
    // the price multipliers do.
    if (_value < 1) {
        Log::Error("a cooking-time divisor of {} is left out", _value);
        return;
    }
    craftingTime_PantrelValue *= _value;
}

// Draws how many dishes a guest orders, from the weights of the grade that matches the current
// star count.
int CookingTable::GetFoodCount() const
{
    const auto& grades = CookingTableManager::Instance().foodGradeData;
    const auto grade = std::ranges::find_if(
        grades, [this](const FoodGradeData& g) { return g.Grade == currentStarCount; });
    std::vector<int> weights;
    // A negative weight counts as 0, so the running sum below does not fall.
    if (grade != grades.end())
        for (int w : CookingTableManager::ParseWeights(grade->Order_Num))
            weights.push_back(std::max(w, 0));
    int total = 0;
    for (int w : weights)
        total += w;
    if (total <= 0) {
        // A line of no dishes would never be delivered and its guest would wait for ever.
        Log::Error("음식 갯수 이상해... ({} stars); one dish is ordered", currentStarCount);
        return 1;
    }
    const int r = Random::Range(0, total);
    int sum = 0;
    // The first running sum above the draw decides. With weights 70, 20 and 10 a draw of 75 is not
    // below 70 but is below 90, so two dishes are ordered.
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r < sum)
            return int(i) + 1;
    }
    return 1;
}

bool CookingTable::CheckCooking() const { return GetCooking() != nullptr; }

// Returns the first free spot in opening order and does not reserve it: until the caller sets
// isCooking, another call returns the same one. A spot that is still opening is marked as taken
// and is passed over.
Cooking* CookingTable::GetCooking() const
{
    for (const Ref<Cooking>& spot : currentCookingList)
        if (spot && !spot->isCooking)
            return spot.get();
    return nullptr;
}

// Prices a finished dish and gives it to the cat. If the manager has no Food to hand out, the cat
// gets nothing.
void CookingTable::CreateFood(Cat& _cat)
{
    Food* food = CookingTableManager::Instance().PopFood(_cat.transform());
    if (food == nullptr)
        return;
    food->foodData = foodData;
    food->cookingInfo = this;
    const CostumeManager& costumes = CostumeManager::Instance();
    // The factors multiply one another: a revenue of 100 with 1.5, 2 and 1 makes 300. The hired
    // cat adds two more factors, but only while the hire is running.
    float m = _cat.profitability * CatManager::Instance().costumeProfit * costumes.profitAdd_Costume;
    const CatManager& cats = CatManager::Instance();
    if (cats.hireCat && HireSystem::Instance().IsHiring() && cats.hireCat.get() == &_cat)
        m = m * (cats.hireCat->profitValue * cats.hireCat->profitAdd_Hire_Costume);
    BigInt price = SUtil::Multiply(GetCurrentRevenue(), double(m));
    // The two chances are added and rolled once, not one after the other.
    const bool perfect = SUtil::RandomFunc(costumes.perfectCooking_Costume + _cat.perfectCook);
    food->SetFood(price, perfect);
    TutorialSaveData& tutorial = DataManager::GetSaveData().tutorialSaveData;
    if (StageManager::Instance().CheckStage(1, 1) && !tutorial.stage1LotsCoin) {
        // Marked before the amounts are compared, so the first dish uses up this help even when
        // the player has money enough.
        tutorial.stage1LotsCoin = true;
        BigInt lots = 0;
        // A level's row holds the cost of leaving that level, so rows 1 to 5 add up to the way
        // from level 1 to level 6, before any costume factor.
        for (int level = 1; level <= 5; ++level)
            if (const FirstFoodData* first = CookingTableManager::Instance().GetFirstFoodData(level))
                lots += first->Upgrade_Coin;
        // Raised only if neither the player's money nor the dish's own price covers the sum. The
        // sum replaces the price and is not added to it.
        if (GameManager::GetMoneyAmount() < lots && food->price < lots) {
            food->price = lots;
            food->RefreshPrice();
            Log::Debug("1-1 첫 주문 가격 증가 : {}", ToDecimalText(lots));
        }
    }
    // Handed over last, when the price is final.
    _cat.GetFood(*food, stageAreaType);
}

// The icon shows while the next step can be paid: the opening price at level 0, the discounted
// level-up after that. It is worked out at the time of the call, so it has to be called again when
// the money or the price changes.
void CookingTable::CheckUpgradeIcon()
{
    if (!upgradeIconObject)
        return;
    const BigInt cost = currentLevel == 0 ? myCraftingData.Open_Coin : GetCurrentUpgradeCost();
    upgradeIconObject->SetActive(currentLevel < maxLevel && GameManager::CheckMoney(cost));
}

// Points at the first menu just while it is unbought; UnLock hides the arrow again.
void CookingTable::ShowToolArrow()
{
    if (myCraftingData.Order != 1 || currentLevel != 0 || !toolArrow
        || !StageManager::Instance().CheckLessStage(kArrowArea, kArrowLastStage))
        return;
    toolArrow->gameObject().SetActive(true);
    toolArrow->Init();
}

void CookingTable::Interact()
{
    CookingTableManager& menu = CookingTableManager::Instance();
    if (myCraftingData.Order == 1 && currentLevel == 0 && !menu.GetFirstOrder())
        return;
    // While the open panel grows or shrinks, taps wait for it.
    if (const CookingTable* current = menu.GetCurrentCookingTable();
        current && current->cookingUI && current->cookingUI->Tween())
        return;
    // A table without a panel still makes itself the manager's current table, and a second tap
    // releases it.
    if (cookingUI)
        cookingUI->UIClick(currentLevel);
    else
        menu.SetCurrentCookingTable(menu.GetCurrentCookingTable() == this ? nullptr : this);
}

void CookingTable::OpenCookingUI()
{
    if (!cookingUI || cookingUI->isShow)
        return;
    // A view at its full size is open already.
    for (const Ref<GameObject>& view : {cookingUI->upgradeObject, cookingUI->unlockObject})
        if (view && view->transform().localScale() == glm::vec3(1))
            return;
    // Takes the same way as a tap, so the first order and a moving panel can hold it back here
    // too.
    Interact();
}

CookingUI* CookingTable::GetCookingUI() const { return cookingUI.get(); }

void CookingTable::Localize()
{
    if (cookingUI)
        cookingUI->Localize();
}

void CookingTable::TouchTween()
{
    if (foodIconObject) {
        Transform& icon = foodIconObject->transform();
        // The squash is measured from the stored resting scale, not the present one, so quick
        // presses do not add up. From a scale of 1 the icon goes to 1.1 by 0.92, then 0.95 by
        // 1.05, and is back after 0.26 s.
        const glm::vec3 s = foodIconObjectScale;
        auto squash = Sequence::Create(*this);
        squash.Append(Tweens::Scale(icon, s + kSquashWide, kSquashStep))
            .Append(Tweens::Scale(icon, s + kSquashTall, kSquashStep))
            .Append(Tweens::Scale(icon, s, kSquashBack));
    }
    for (const Ref<Cooking>& spot : currentCookingList)
        if (spot)
            spot->Touch();
}

void CookingTable::DataOver()
{
    for (const Ref<Cooking>& spot : cookingTotalList)
        if (spot)
            spot->Over();
    // Waiting spots are dropped without being opened and their boxes go back to the pool. Their
    // level is saved already, so a later DataInit with that level opens them directly.
    callbackList.clear();
    for (const Ref<CookingBox>& box : cookingBoxList)
        if (box)
            PoolManager::Push(*box);
    cookingBoxList.clear();
}

}  // namespace tov
