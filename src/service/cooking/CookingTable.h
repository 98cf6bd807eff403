#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Object.h"
#include "foundation/data/BigInt.h"
#include "service/cooking/CookingRows.h"
#include "world/box/IInteract.h"
#include "world/map/StageJsonData.h"
#include "world/stage/MapObject.h"

namespace tov {

class BoxArrow;
class Cat;
class Cooking;
class CookingBox;
class CookingUI;
class ParticleSystem;
class SpriteParts;
class SpriteRenderer;
struct Sprite;

/// One dish's cooking table on the map. It is unlocked with coins, then levelled up to the stage's
/// top level; each level raises the dish's price and the next level's, some levels give a star, and a
/// star may open one more cooking spot. It prices every dish its spots cook. Only its level is
/// saved: prices, stars and spots are worked out again, level by level, when the stage is rebuilt.
class CookingTable : public MapObject, public IInteract {
public:
    /// Builds the table and its spots from its layout record.
    void Load(const CookingTableJson& json);
    /// The table's state for the stage: its row, its saved level (replayed level by level) and the
    /// stage's top level.
    void DataInit(const CraftingTableData& _craftingTableData, int32_t _currentLevel, int32_t _maxLevel);
    /// Pays the opening price and opens the table at level 1; false, changing nothing, when the coins
    /// do not suffice.
    bool UnLock();
    /// Pays the next level's price and applies one level; false, changing nothing, when the coins do
    /// not suffice or the table is complete.
    bool Upgrade();
    /// The tutorial's scripted level-up: one level, and the panel follows.
    void VoidUpgrade();
    /// The next level's price after the costumes' discount.
    BigInt GetCurrentUpgradeCost() const;
    /// The coins one dish sells for at the current level, with the upgrades' price multiplier.
    BigInt GetCurrentRevenue() const;
    /// Seconds one dish takes, shortened by the upgrades' divisor (cats' speeds not counted).
    float GetCurrentMakingTime() const;
    /// Coins a second that one cooking spot of this table earns; 0 where that is not a number.
    double GetRevenuePerSecond() const;
    /// Seconds the cat takes to cook one dish here, with its own and its costumes' speeds; a time
    /// that is not a finite number counts as none.
    float CookingSeconds(const Cat& _cat) const;
    /// Dishes of this table in one order line, drawn from its star grade's weights; at least 1.
    int GetFoodCount() const;
    /// Some open spot is free.
    bool CheckCooking() const;
    /// The first free open spot, in layout order.
    Cooking* GetCooking() const;
    /// Makes and prices the dish the cat has cooked and hands it to the cat.
    void CreateFood(Cat& _cat);
    /// The stage upgrades multiply the price and divide the cooking time. A factor below 1 would
    /// zero the price or stop the clock: it is logged and left out.
    void SetRevenuMultiplier(int32_t _value);
    void SetSavingMultiplier(int32_t _value);
    /// The arrow over the table shows while the next purchase is affordable.
    void CheckUpgradeIcon();
    /// The arrow pointing at the first menu in the first two stages, once the first guest ordered.
    void ShowToolArrow();
    /// Opens or closes the table's panel; the first menu ignores taps until the first order.
    void Interact() override;
    /// The dish icon's and the open spots' squash when the table is pressed.
    void TouchTween() override;
    /// Opens the panel unless it is open already.
    void OpenCookingUI();
    /// The panel's texts in the player's language.
    void Localize();
    /// The stage ends: spots stopped, waiting boxes back to the pool, pending openings dropped.
    void DataOver();
    /// The packaged picture of a table part by name, below the stage's cooking-table folder.
    const Sprite* GetCookingTableSprite(const std::string& name) const;

    const CraftingTableData& GetCraftingData() const { return myCraftingData; }
    int32_t GetCurrentLevel() const { return currentLevel; }
    int32_t GetMaxLevel() const { return maxLevel; }
    int32_t GetCurrentStar() const { return currentStarCount; }
    int32_t GetMaxStar() const { return maxStarCount; }
    const FoodData* GetFoodData() const { return hasFood ? &foodData : nullptr; }
    int32_t GetOrderPercent() const { return orderPercent; }
    CookingUI* GetCookingUI() const;
    int32_t GetCurrentBonusLevelInterval() const { return currentBonusLevelInterval; }
    const std::vector<int32_t>& GetNextBonusLevelInterval() const { return nextBonusLevelInterval; }
    const std::vector<Ref<Cooking>>& GetCookingTotalList() const { return cookingTotalList; }
    const std::vector<Ref<Cooking>>& GetCurrentCookingList() const { return currentCookingList; }
    /// Spots that wait for their unlock box to be tapped.
    size_t PendingOpenings() const { return callbackList.size(); }
    /// Opens every waiting box of the table and then every pending spot, in the order earned.
    void OpenBox();

    /// Gems each star gives.
    static constexpr int32_t bonusGemCount = 2;

    /// 0 while locked, then 1 up to the stage's top level.
    int32_t currentLevel = 0;
    /// The base price of one dish at the current level.
    BigInt currentSellCoin = 0;
    int32_t sellCoin_PantrelValue = 1;
    /// The base price of the next level, before the costumes' discount.
    BigInt currentUpgradeCoin = 0;
    /// The row's cooking time, in seconds.
    float craftingTime = 0;
    int32_t craftingTime_PantrelValue = 1;

    CookingTableJson tableJson;
    Ref<SpriteRenderer> toolSr;
    Ref<GameObject> foodIconObject;
    Ref<SpriteRenderer> foodIconSr;
    Ref<GameObject> lockIconObject;
    Ref<GameObject> upgradeIconObject;
    Ref<GameObject> promotionMark;
    Ref<BoxArrow> toolArrow;
    /// Played on every level-up.
    Ref<ParticleSystem> upgradeFx;
    /// The table's panel, a child of the table.
    Ref<CookingUI> cookingUI;

private:
    void FindParts();
    void UnLock_UI();
    void ReplayLevel(int32_t level);
    /// One level's price step; true when it gave a star.
    bool PriceStep(int32_t level, bool live);
    void OpenSpotAtOnce();
    void AddPendingSpot(bool makesOrderable);
    void SaveLevel() const;
    /// The analytics event of an unlock, or of the table reaching its top level.
    void SendTableEvent(bool completed) const;
    const FoodGradeData* GradeAtLevel(int32_t level) const;

    CraftingTableData myCraftingData;
    FoodData foodData;
    bool hasFood = false;
    int32_t maxLevel = 0;
    int32_t currentStarCount = 0;
    int32_t maxStarCount = 0;
    std::vector<int32_t> bonusLevelList;
    std::vector<int32_t> nextBonusLevelInterval;
    int32_t currentBonusLevelInterval = 0;
    std::vector<Ref<Cooking>> cookingTotalList;
    std::vector<Ref<Cooking>> currentCookingList;
    int32_t orderPercent = 0;
    glm::vec3 foodIconObjectScale{1};
    std::vector<std::function<void()>> callbackList;
    std::vector<Ref<CookingBox>> cookingBoxList;
    std::vector<Ref<SpriteParts>> partsList;
};

}  // namespace tov
