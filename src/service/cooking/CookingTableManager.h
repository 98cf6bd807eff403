#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "service/cooking/CookingRows.h"
#include "service/cooking/CookingToolSO.h"
#include "service/order/Order.h"
#include "world/stage/StageData.h"

namespace tov {

class CookingTable;
class Food;
class Guest;
class Transform;
struct CookingTableJson;
struct Sprite;

/// The stage's menu: one cooking table per dish, paired with the stage's "CraftingTable" rows and
/// the saved levels. It keeps which tables are open and which dishes guests may order, picks the
/// dishes of each order, measures the stage's progress and what the open tables earn a second.
class CookingTableManager : public MonoSingleton<CookingTableManager> {
public:
    /// Start-up: the kitchen's four tables and the cooking tools (one frame).
    Routine Init();
    /// Builds the stage's tables from the layout's records, in menu order (one frame).
    Routine Setting(const std::vector<CookingTableJson>& _cookingTableList);
    /// The stage's end: every table stopped and destroyed, the lists emptied.
    void Stop();
    /// Later in the stage's end: the lists emptied again and the session's level-ups forgotten.
    Routine Over();

    /// The lines of one guest's order of `foodCnt` dishes (kinds), given the guests who already hold
    /// orders. Every line has a table; with nothing orderable the order is empty.
    std::vector<Order> GetOrderTable(int foodCnt, const std::vector<Guest*>& guestList);
    /// Coins a second that the unlocked tables earn, one cooking spot each, before the income rate:
    /// what the offline earnings, the lobby offer and the time warp are built on. 0 with none.
    double GetRevenuePerSecond() const;
    /// The stage gauge from 0 to 1: the tables' levels over their top levels.
    float GetGameGaugeValue();
    /// Pushes the stage gauge into the main screen.
    void UpdateGameGaugeValues();
    /// The sum of the tables' levels.
    int GetGameLevel() const;
    /// Every cooking table of the stage has reached the stage's `Max_FLevel`.
    bool IsStageComplete() const;

    /// The stage's first order has been taken; setting it lets the first menu be tapped.
    bool GetFirstOrder() const { return getFirstOrder; }
    void SetFirstOrder(bool value);

    CookingTable* GetCookingTable(int foodIdx) const;
    /// The dish's table exists and has a free open spot.
    bool CheckCookingTable(int foodIdx) const;
    const std::vector<Ref<CookingTable>>& GetCanOrderTableList() const { return canOrderTableList; }
    const std::vector<Ref<CookingTable>>& GetCookingTableList() const { return cookingTableList; }
    void SetCanOrderTable(CookingTable& _cookingTable);
    /// A table that has been unlocked joins the tables that earn.
    void SetOpenTable(CookingTable& _cookingTable);
    int GetOpenTableCount() const;
    /// The table whose panel is open, or none.
    CookingTable* GetCurrentCookingTable() const;
    /// Closes the open panel, then remembers the given table (or none) as the one open.
    void SetCurrentCookingTable(CookingTable* _cookingTable);
    /// After every coin change: the open panel and the upgrade arrows over the tables follow.
    void UpdateCookingUI();
    /// Every table's panel in the player's language.
    void Localize();
    /// The stage upgrades' price multiplier for every dish, locked or not.
    void AllTableRevenueSetting(int value);
    /// The cooking tool of a key, or none (logged).
    const CookingToolSO* GetCookingToolSO(const std::string& key) const;
    /// The first menu's prices at a low level, for the current stage's area.
    const FirstFoodData* GetFirstFoodData(int _level) const;
    /// The stage's rows, in menu order.
    std::vector<CraftingTableData> GetCraftingData(int area, int stage) const;
    static const FoodData* GetFood(int _idx);
    static const Sprite* GetFoodSprite(int _idx);
    /// A dish from the pool, under the holder.
    Food* PopFood(Transform& holder);
    /// The integer weights of a grade's `Order_Num` ("70,30"); a piece that is no integer counts 0.
    static std::vector<int> ParseWeights(const std::string& text);

    StageData currentStageData;
    std::vector<CraftingTableData> craftingTableData;
    std::vector<FoodData> foodData;
    std::vector<FoodGradeData> foodGradeData;
    std::vector<FirstFoodData> firstFoodData;
    static constexpr const char* craftingTableName = "CraftingTable";
    static constexpr const char* foodTableName = "Food";
    static constexpr const char* foodGradeTableName = "FoodGrade";
    static constexpr const char* firstFoodTableName = "FirstFood";
    static constexpr const char* cookingToolFolder = "CookingToolSO";
    static constexpr const char* tableTemplate = "templates/world/CookingTable";
    static constexpr const char* foodTemplate = "templates/world/Food";
    /// The gem bubble over a new dish's first cooking spot.
    static constexpr const char* cookGemCvsPref = "templates/world/CookGemCanvas";
    /// Level-ups since the app started or the last stage end.
    int craftingUpgradeCount_Session = 0;
    int currentCraftingLevel = 0;
    int totalCraftingLevel = 0;

private:
    CookingTable& MakeTable();
    void LoadTools();
    void IndexRows();
    void Clear();
    CookingTable* Draw(std::vector<CookingTable*>& list);

    std::map<std::string, CookingToolSO, std::less<>> cookingToolDict;
    std::map<int, size_t> foodIndex;
    std::map<std::pair<int, int>, size_t> firstFoodIndex;
    std::map<std::pair<int, int>, std::vector<size_t>> craftingIndex;
    Ref<CookingTable> currentCookingTable;
    std::vector<Ref<CookingTable>> cookingTableList;
    std::map<int, Ref<CookingTable>> cookingTableDictionary;
    std::vector<Ref<CookingTable>> canOrderTableList;
    /// The unlocked tables, in the order they were unlocked.
    std::vector<Ref<CookingTable>> openTableList;
    bool getFirstOrder = false;
};

}  // namespace tov
