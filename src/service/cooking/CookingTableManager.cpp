/*
 * Loads the menu's rows and the cooking tools, builds each stage's cooking tables from its layout
 * and answers the guests' orders, the stage's earnings and its progress from them. Init has to run
 * before Setting, which reads the rows through the indexes made there. Setting pairs layout
 * tables, rows and saved levels, and several lists then refer to the same tables: all of the
 * stage, the open ones, those that may be ordered, and a lookup by food. Clear empties them
 * together, and GetOrderTable draws from the orderable list alone.
 */
#include "service/cooking/CookingTableManager.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/data/JsonRecord.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/boost/EfficientSystem.h"
#include "service/cat/CatManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingUI.h"
#include "service/cooking/Food.h"
#include "service/guest/Guest.h"
#include "service/guest/GuestManager.h"
#include "world/map/StageJsonData.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/WorldPanel.h"

namespace tov {
namespace {
// A stage is reckoned to earn half of what its open spots could cook without a pause.
constexpr double kServingShare = 0.5;
// A dish that more than this share of the room's guests still wait for is not offered again.
constexpr float kCrowdingShare = 0.65f;
// The roll starts at 1, so that a promotion rate of 0 never passes the `<=` test, while a rate of
// 100 always does.
constexpr float kPromotionRollMin = 1, kPromotionRollMax = 100;
// The saved promotion index equals this when no dish is promoted. It is tested before the dish is
// compared, so a food row with this very index would not count as promoted.
constexpr int kNoPromotion = -1;
// A cooking tool's file is small and flat.
constexpr JsonLimits kToolLimits{size_t(64) << 10, 8};
constexpr int kFoodPoolCount = 8;
}  // namespace

Routine CookingTableManager::Init()
{
    craftingTableData = DataTableManager::DBLoad<CraftingTableData>(craftingTableName);
    foodData = DataTableManager::DBLoad<FoodData>(foodTableName);
    foodGradeData = DataTableManager::DBLoad<FoodGradeData>(foodGradeTableName);
    firstFoodData = DataTableManager::DBLoad<FirstFoodData>(firstFoodTableName);
    // Must follow the loads: the indexes hold positions in these vectors, so loading a vector
    // again without indexing again would leave them pointing at other rows.
    IndexRows();
    LoadTools();
    // A pool that exists already is kept. If there is neither pool nor template, none is made and
    // PopFood builds its dishes itself.
    if (!PoolManager::Instance().HasPool("Food"))
        if (const Template* food = Template::Load(foodTemplate)) {
            const PoolTemplate made = PoolTemplate::FromAsset(*food, gameObject().scene());
            PoolManager::Instance().CreatePool(made, kFoodPoolCount);
        }
    co_await NextFrame{};
}

// Rows are found by their keys through indexes; the first row of a key counts.
void CookingTableManager::IndexRows()
{
    // The indexes are emptied first because emplace keeps an entry that is already there;
    // positions from an earlier load would otherwise outlive their rows.
    foodIndex.clear();
    for (size_t i = 0; i < foodData.size(); ++i)
        foodIndex.emplace(foodData[i].Idx, i);
    firstFoodIndex.clear();
    for (size_t i = 0; i < firstFoodData.size(); ++i)
        firstFoodIndex.emplace(std::pair(firstFoodData[i].Area, firstFoodData[i].Food_Level), i);
    // A stage has several rows, so here each key keeps every position, and GetCraftingData puts
    // them in order.
    craftingIndex.clear();
    for (size_t i = 0; i < craftingTableData.size(); ++i)
        craftingIndex[{craftingTableData[i].Area, craftingTableData[i].Stage}].push_back(i);
}

// A file that cannot be read costs only itself: it is logged and the loop goes on to the next one.
void CookingTableManager::LoadTools()
{
    cookingToolDict.clear();
    for (const std::string& name : Resources::List(cookingToolFolder)) {
        const auto text = Resources::ReadText(name);
        if (!text)
            continue;
        const auto read = ReadJson<JsonRecord::Json>(*text, kToolLimits);
        CookingToolSO tool;
        // The parse result is tested first, so its value is only touched when there is one. The
        // parser's error text is added only when the JSON itself failed; a record that does not
        // fit is logged without it.
        if (!read || !JsonRecord::Read(*read.value, tool, JsonRecord::Where{nullptr, name})) {
            Log::Error("the cooking tool {} cannot be read{}", name, read ? "" : ": " + read.error);
            continue;
        }
        // emplace does not overwrite, so of two files with one key the first listed stays and the
        // second is only logged.
        if (!cookingToolDict.emplace(tool.ToolKey, tool).second)
            Log::Error("the cooking tool key {} is given twice ({})", tool.ToolKey, name);
    }
}

// Yields a table whatever the assets hold: the template's own component, one added to a template
// that lacks it, or one on a bare new object. In each case the object becomes a child of the
// manager's.
CookingTable& CookingTableManager::MakeTable()
{
    Scene& scene = gameObject().scene();
    if (const Template* tpl = Template::Load(tableTemplate)) {
        GameObject& made = tpl->Instantiate(scene, &gameObject());
        if (auto* table = made.GetComponent<CookingTable>())
            return *table;
        return made.AddComponent<CookingTable>();
    }
    return scene.Create("CookingTable", &gameObject()).AddComponent<CookingTable>();
}

Routine CookingTableManager::Setting(const std::vector<CookingTableJson>& _cookingTableList)
{
    // The last stage's tables must go first, since the loop below appends to the same list.
    Clear();
    for (const CookingTableJson& record : _cookingTableList) {
        CookingTable& table = MakeTable();
        table.Load(record);
        cookingTableList.emplace_back(table);
    }
    currentStageData = StageManager::Instance().currentStageData;
    const std::vector<CraftingTableData> rows
        = GetCraftingData(currentStageData.Area, currentStageData.Stage);
    const int foodNum = currentStageData.Food_Num;
    // A disagreement is only logged and the stage is still built. The rows are compared only when
    // the layout count is right, so one message at most appears.
    if (foodNum != int(cookingTableList.size()))
        Log::Error("테이블 수가 다름: 정답({}), 오브젝트({})", foodNum, cookingTableList.size());
    else if (foodNum != int(rows.size()))
        Log::Error("테이블 수가 다름: 정답({}), 데이터({})", foodNum, rows.size());
    // Rows, layout tables and save slots that disagree pair as many as all three have: a layout
    // table without a row is taken away, a missing slot is a locked table, and the saved levels
    // are cut or padded to the stage's dishes and held to its top level.
    auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    // `levels` refers to the save data itself, so this cut or padding changes what is saved. The
    // max keeps a negative count from turning into a huge size.
    levels.resize(size_t(std::max(foodNum, 0)), 0);
    for (int& level : levels)
        level = std::clamp(level, 0, std::max(currentStageData.Max_FLevel, 0));
    // Five layout tables and four rows pair as four. The fifth object is destroyed before the
    // resize, which would drop the last reference the list has to it.
    const size_t paired = std::min(rows.size(), cookingTableList.size());
    for (size_t i = paired; i < cookingTableList.size(); ++i)
        if (cookingTableList[i])
            gameObject().scene().Destroy(cookingTableList[i]->gameObject());
    cookingTableList.resize(paired);
    for (size_t i = 0; i < paired; ++i) {
        // Order counts from 1 and the slots from 0, so Order 3 reads levels[2]. An Order of 0, or
        // one past the last slot, starts the table locked at level 0.
        const int slot = rows[i].Order - 1;
        const int level = slot >= 0 && slot < int(levels.size()) ? levels[size_t(slot)] : 0;
        cookingTableList[i]->DataInit(rows[i], level, currentStageData.Max_FLevel);
        // If two rows name the same food, the later table is the one found by it.
        cookingTableDictionary[rows[i].Food] = cookingTableList[i];
    }
    // Set before the gauge is updated, which divides by it: a top level of 25 with four tables
    // makes 100.
    totalCraftingLevel = currentStageData.Max_FLevel * int(paired);
    UpdateGameGaugeValues();
    getFirstOrder = false;
    co_await NextFrame{};
}

void CookingTableManager::Clear()
{
    for (const Ref<CookingTable>& table : cookingTableList)
        if (table) {
            // DataOver comes before Destroy, because the table has to stop its spots and give its
            // waiting boxes back to the pool while it still exists.
            table->DataOver();
            gameObject().scene().Destroy(table->gameObject());
        }
    cookingTableList.clear();
    currentCookingTable = nullptr;
    cookingTableDictionary.clear();
    canOrderTableList.clear();
    openTableList.clear();
    // Zero marks a stage that is not built: the gauge then reads 0, and IsStageComplete takes its
    // table count from the stage's row.
    totalCraftingLevel = 0;
}

void CookingTableManager::Stop() { Clear(); }

// Differs from Stop in that the session's count of upgrades starts again from zero.
Routine CookingTableManager::Over()
{
    Clear();
    craftingUpgradeCount_Session = 0;
    co_return;
}

std::vector<CraftingTableData> CookingTableManager::GetCraftingData(int area, int stage) const
{
    std::vector<CraftingTableData> rows;
    if (const auto it = craftingIndex.find({area, stage}); it != craftingIndex.end()) {
        // A copy is sorted, leaving the index as it was. Positions 7, 8 and 9 with orders 2, 1 and
        // 2 come out as 8, 7, 9; the comparison falls back on the position because this sort is
        // not stable.
        std::vector<size_t> byOrder = it->second;
        // Rows of the same order keep the table's order.
        std::ranges::sort(byOrder, [&](size_t a, size_t b) {
            const int oa = craftingTableData[a].Order, ob = craftingTableData[b].Order;
            return oa != ob ? oa < ob : a < b;
        });
        for (size_t i : byOrder)
            rows.push_back(craftingTableData[i]);
    }
    return rows;
}

// The pointer leads into the loaded rows and holds only until they are loaded again. An unknown
// index gives null.
const FoodData* CookingTableManager::GetFood(int _idx)
{
    const CookingTableManager& menu = Instance();
    const auto it = menu.foodIndex.find(_idx);
    return it == menu.foodIndex.end() ? nullptr : &menu.foodData[it->second];
}

const Sprite* CookingTableManager::GetFoodSprite(int _idx)
{
    const FoodData* food = GetFood(_idx);
    if (food == nullptr)
        return nullptr;
    const std::string name = "FoodIconFolder/" + food->Icon;
    // The sprite is asked for only once it is known to exist, so a dish without a picture gives
    // null, just as an unknown dish does.
    return Resources::HasSprite(name) ? &Resources::GetSprite(name) : nullptr;
}

const FirstFoodData* CookingTableManager::GetFirstFoodData(int _level) const
{
    const int area = StageManager::Instance().currentStageData.Area;
    const auto it = firstFoodIndex.find({area, _level});
    return it == firstFoodIndex.end() ? nullptr : &firstFoodData[it->second];
}

const CookingToolSO* CookingTableManager::GetCookingToolSO(const std::string& key) const
{
    const auto it = cookingToolDict.find(key);
    if (it == cookingToolDict.end()) {
        Log::Error("해당 키의 CookingToolSO가 없습니다. -> {}", key);
        return nullptr;
    }
    return &it->second;
}

// Each piece between commas yields one weight, and a bad piece yields 0 instead of being skipped,
// so later weights keep their places: "3, x,5" gives 3, 0, 5. Empty text gives a single 0.
std::vector<int> CookingTableManager::ParseWeights(const std::string& text)
{
    std::vector<int> weights;
    size_t start = 0;
    // The `<=` lets the empty piece after a trailing comma count too: "1," gives 1 and 0.
    while (start <= text.size()) {
        // Without a further comma, find returns the largest size_t, and min turns that into the
        // end of the text.
        const size_t end = std::min(text.find(',', start), text.size());
        std::string_view piece(text.data() + start, end - start);
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character that is no digit, so the end is checked as well:
        // "12a" counts as 0, not 12. A number too large for an int is also 0.
        weights.push_back(ec == std::errc() && ptr == piece.data() + piece.size() ? value : 0);
        start = end + 1;
    }
    return weights;
}

Food* CookingTableManager::PopFood(Transform& holder)
{
    // A pool that hands out nothing falls through to the making below, just like a missing pool.
    if (PoolManager::Instance().HasPool("Food"))
        if (Food* food = PoolManager::Pop<Food>(holder.position(), &holder.gameObject()))
            return food;
    // Without the pool (a scene of its own) the dish is made for the occasion.
    GameObject& made = gameObject().scene().Create("Food", &holder.gameObject());
    made.transform().SetPosition(holder.position());
    return &made.AddComponent<Food>();
}

CookingTable* CookingTableManager::GetCookingTable(int foodIdx) const
{
    const auto it = cookingTableDictionary.find(foodIdx);
    if (it == cookingTableDictionary.end() || !it->second) {
        Log::Error("해당 음식 Id의 테이블이 없습니다. ({})", foodIdx);
        return nullptr;
    }
    return it->second.get();
}

// Unlike GetCookingTable, a food without a table is simply false here and logs nothing.
bool CookingTableManager::CheckCookingTable(int foodIdx) const
{
    const auto it = cookingTableDictionary.find(foodIdx);
    return it != cookingTableDictionary.end() && it->second && it->second->CheckCooking();
}

void CookingTableManager::SetCanOrderTable(CookingTable& _cookingTable)
{
    // Adding a table again changes nothing, so it cannot get a double share of the draws.
    const auto listed = std::ranges::find(canOrderTableList, &_cookingTable, &Ref<CookingTable>::get);
    if (listed != canOrderTableList.end())
        return;
    // Kept sorted by menu order; a table joins after those of the same order.
    const int order = _cookingTable.GetCraftingData().Order;
    // With orders 1, 3, 3 in the list, a table of order 2 goes before the first 3, and another of
    // order 3 goes to the end.
    const auto after = std::ranges::find_if(canOrderTableList, [order](const Ref<CookingTable>& t) {
        return t && t->GetCraftingData().Order > order;
    });
    canOrderTableList.emplace(after, _cookingTable);
}

// No search for the table is made here, so callers must add each one once; a second entry would
// count twice in the open count and in the earnings.
void CookingTableManager::SetOpenTable(CookingTable& _cookingTable)
{
    openTableList.emplace_back(_cookingTable);
}

int CookingTableManager::GetOpenTableCount() const { return int(openTableList.size()); }

CookingTable* CookingTableManager::GetCurrentCookingTable() const { return currentCookingTable.get(); }

void CookingTableManager::SetCurrentCookingTable(CookingTable* _cookingTable)
{
    // Only a change of table closes the old panel: setting the same table again leaves it open,
    // and null closes it.
    if (currentCookingTable && currentCookingTable.get() != _cookingTable)
        if (CookingUI* panel = currentCookingTable->GetCookingUI())
            panel->OffUI();
    currentCookingTable = _cookingTable;
}

void CookingTableManager::SetFirstOrder(bool value)
{
    getFirstOrder = value;
    if (!value || cookingTableList.empty() || !cookingTableList.front())
        return;
    // The front table is the one paired with the lowest Order, as Setting matched the list to
    // sorted rows. Passing false only stores the flag and hides nothing.
    CookingTable& first = *cookingTableList.front();
    if (first.upgradeIconObject)
        if (auto* arrow = first.upgradeIconObject->GetComponent<SpriteRenderer>())
            arrow->SetEnabled(true);
    first.ShowToolArrow();
}

void CookingTableManager::UpdateCookingUI()
{
    if (currentCookingTable)
        if (CookingUI* panel = currentCookingTable->GetCookingUI()) {
            panel->UpdateUnLockUI();
            panel->UpdateUpgradeUI();
        }
    for (const Ref<CookingTable>& table : cookingTableList)
        if (table)
            table->CheckUpgradeIcon();
}

void CookingTableManager::Localize()
{
    for (const Ref<CookingTable>& table : cookingTableList)
        if (table)
            table->Localize();
}

void CookingTableManager::AllTableRevenueSetting(int value)
{
    for (const Ref<CookingTable>& table : cookingTableList)
        if (table)
            table->SetRevenuMultiplier(value);
}

// Two open tables giving 10 and 30, with a costume profit of 2, make 40 * 2 * 0.5 = 40. A sum that
// is infinite or not a number is reported as 0.
double CookingTableManager::GetRevenuePerSecond() const
{
    double total = 0;
    for (const Ref<CookingTable>& table : openTableList)
        if (table)
            total += table->GetRevenuePerSecond();
    total *= double(CatManager::Instance().costumeProfit) * kServingShare;
    return std::isfinite(total) ? total : 0;
}

int CookingTableManager::GetGameLevel() const
{
    int sum = 0;
    for (const Ref<CookingTable>& table : cookingTableList)
        if (table)
            sum += table->GetCurrentLevel();
    return sum;
}

// Also stores the level sum it has just taken, which UpdateGameGaugeValues compares afterwards. 45
// levels of 100 give 0.45, and a stage without tables gives 0 instead of a division by zero.
float CookingTableManager::GetGameGaugeValue()
{
    currentCraftingLevel = GetGameLevel();
    return totalCraftingLevel > 0 ? float(currentCraftingLevel) / float(totalCraftingLevel) : 0.f;
}

void CookingTableManager::UpdateGameGaugeValues()
{
    // Taken before the UI is looked for, so the stored level sum is fresh even when there is no
    // UI.
    const float amount = GetGameGaugeValue();
    if (!UIHandler::HasInstance())
        return;
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->GameGaugeUIUpdate(amount);
    if (WorldPanel* world = UIHandler::GetPanel<WorldPanel>()) {
        world->UpdateGaugeValue(amount);
        // The test for more than 0 matters: on a stage without tables both sums are 0 and would
        // pass as complete.
        world->UpdateExpandButton(totalCraftingLevel > 0 && currentCraftingLevel == totalCraftingLevel);
    }
}

// The saved levels say it, slot by slot: every table writes its level there, and a stage being
// built holds them to its top level. A stage whose rows and layout disagree counts its paired tables.
bool CookingTableManager::IsStageComplete() const
{
    const StageData& stage = StageManager::Instance().currentStageData;
    const auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    const int tables = totalCraftingLevel > 0 ? int(cookingTableList.size()) : stage.Food_Num;
    // An empty range would satisfy all_of, so a stage without tables has to be turned away here,
    // as does a save with too few slots.
    if (tables <= 0 || int(levels.size()) < tables)
        return false;
    return std::all_of(levels.begin(), levels.begin() + tables,
                       [&](int level) { return level >= stage.Max_FLevel; });
}

// A weighted draw over the list by the tables' order weights; the table drawn leaves the list, so
// that no dish repeats within one order.
CookingTable* CookingTableManager::Draw(std::vector<CookingTable*>& list)
{
    // The list must not be empty, since an entry is taken from it in either branch. Negative
    // weights count as 0 here and in the loop below alike; otherwise the running sum would not
    // match the total.
    int total = 0;
    for (const CookingTable* table : list)
        total += std::max(table->GetOrderPercent(), 0);
    size_t chosen = 0;
    if (total > 0) {
        const int r = Random::Range(0, total);
        int sum = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            sum += std::max(list[i]->GetOrderPercent(), 0);
            // With weights 50, 30 and 20 and r = 60, the sums run 50, 80, and the second table is
            // drawn. The strict comparison passes over a table of weight 0 even when r is 0.
            if (sum > r) {
                chosen = i;
                break;
            }
        }
    } else {
        // Tables without weight are drawn evenly rather than not at all.
        chosen = size_t(Random::Range(0, int(list.size())));
    }
    CookingTable* table = list[chosen];
    list.erase(list.begin() + std::ptrdiff_t(chosen));
    return table;
}

std::vector<Order> CookingTableManager::GetOrderTable(int foodCnt, const std::vector<Guest*>& guestList)
{
    std::vector<Order> lines;
    std::vector<CookingTable*> orderable;
    for (const Ref<CookingTable>& table : canOrderTableList)
        if (table)
            orderable.push_back(table.get());
    // Past this point there is at least one orderable table, which the last fallback below relies
    // on.
    if (foodCnt <= 0 || orderable.empty())
        return lines;
    const int promoted = DataManager::GetSaveData().efficientSystemSaveData.publicityIdx;
    auto isPromoted = [&](const CookingTable* t) {
        return promoted != kNoPromotion && t->GetFoodData() && t->GetFoodData()->Idx == promoted;
    };
    std::vector<CookingTable*> list = orderable;
    // Crowding is weighed only for an order of one dish, and only when there is another dish to
    // choose.
    if (foodCnt == 1 && list.size() > 1) {
        std::map<CookingTable*, int> owed;
        for (const Guest* guest : guestList)
            if (guest)
                for (const Order& line : guest->myOrderList)
                    if (line.CookingInfo && line.GetCount() > 0)
                        owed[line.CookingInfo.get()] += 1;
        const float cap = kCrowdingShare * float(GuestManager::Instance().totalGuestCount);
        // With 10 guests the cap is 6.5: a dish on 7 unfinished order lines drops out and one on 6
        // stays. The promoted dish is exempt. This may empty the list, which the last branch of
        // the loop below provides for.
        for (const auto& [table, count] : owed)
            if (float(count) > cap && !isPromoted(table))
                if (const auto it = std::ranges::find(list, table); it != list.end()) {
                    Log::Debug("기준치 초과로 예외처리 진행됩니다. : {}",
                               table->GetFoodData() ? Global::GetLocalData(table->GetFoodData()->Name) : "");
                    list.erase(it);
                }
    }
    CookingTable* promotion = nullptr;
    // The promoted dish leaves the weighted list and comes in through its own roll instead. If it
    // is the only dish in the list it stays there and is drawn as usual.
    if (promoted != kNoPromotion && list.size() >= 2)
        if (const auto it = std::ranges::find_if(list, isPromoted); it != list.end()) {
            promotion = *it;
            list.erase(it);
        }
    const bool promotionOn = promotion != nullptr;
    const float rate = EfficientSystem::Instance().dataGroup().PROMOTION_MENU_RATE;
    // What is left of the uncapped menu, for a line that the capped list no longer serves.
    std::vector<CookingTable*> uncapped = orderable;
    for (int i = 0; i < foodCnt; ++i) {
        CookingTable* table = nullptr;
        // The promoted dish is not used up by being chosen, so one order may hold it on several
        // lines, while Draw removes the others as they come.
        if (promotionOn && Random::Range(kPromotionRollMin, kPromotionRollMax) <= rate) {
            table = promotion;
        } else if (!list.empty()) {
            table = Draw(list);
        } else if (promotionOn) {
            Log::Debug("예외로 프로모션을 뽑아용.");
            table = promotion;
        } else {
            // Never a line without a table: the draw goes on over the uncapped menu.
            Log::Debug("예외처리 입니다.");
            // Dishes already in this order are passed over first. With three orderable dishes and
            // four lines, the fourth finds none left, so the whole menu is taken again and one
            // dish repeats.
            std::erase_if(uncapped, [&](CookingTable* t) {
                return std::ranges::any_of(lines, [t](const Order& l) { return l.CookingInfo.get() == t; });
            });
            if (uncapped.empty())
                uncapped = orderable;
            table = Draw(uncapped);
        }
        lines.push_back({table, table->GetFoodCount(), 0, 0});
    }
    return lines;
}

}  // namespace tov
