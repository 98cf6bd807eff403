/*
 * Keeps the current stage's upgrade list and carries out purchases from it. Init loads the tables,
 * Setting picks and orders the stage's rows and fits the saved flags to them, and LoadSaveData
 * then replays the bought ones, so the three must run in that order. Flags are read both by list
 * position and by Order minus 1, so the list needs Orders that count 1, 2, 3 without gaps.
 * Purchase and Replay differ in how cats, tables and guests arrive and share Apply for the other
 * effects.
 */
#include "world/upgrade/UpgradeManager.h"
#include <algorithm>
#include <string>
#include <utility>
#include "commerce/attendance/AttendanceSaveData.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/costume/CostumeManager.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "service/cat/CatManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/dining/GuestTableManager.h"
#include "service/guest/GuestManager.h"
#include "services/analytics/SFirebaseSystem.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradePopup.h"

namespace tov {

namespace {
// How much faster a speed upgrade makes the cats of its area walk.
constexpr float kSpeedStep = 0.3f;
// The rows the owned staff cats take on an area's first stage: never shown, never affordable.
constexpr int kStaffRowIdx = -1;
constexpr const char* kStaffRowPrice = "99999999999";
constexpr const char* kGemUse = "ImmediatelyUpgrade";
constexpr const char* kNoSuchKind = "일치하는 판트렐 타입이 없음.";
// The tutorial's focus steps that some rows start once they are bought.
constexpr int16_t kStaffHireStep = 37, kOperationStep = 40, kPromotionStep = 43;

/// A focus step the purchase starts. The steps themselves are not in the game yet, so the purchase
/// only says which one is due.
void StartTutorial(int16_t step)
{
    Log::Debug("the upgrade starts the tutorial step {}", step);
}

// For Guest rows only: with a Value1 of 0 the guests come without any table being set up.
bool AddsTables(const BarUpdateData& row) { return row.Value1 != 0; }

}  // namespace

Routine UpgradeManager::Init()
{
    // Holds the rows of all stages; Setting copies the current stage's rows out of it.
    pantrelData = DataTableManager::DBLoad<BarUpdateData>(pantrelTableName);
    pantrelTypeData = DataTableManager::DBLoad<BarUpgradeTypeData>(pantrelTypeTableName);
    co_await NextFrame{};
    MakeActions();
}

void UpgradeManager::MakeActions()
{
    // Emptied first, since emplace below refuses a key that is already there and a second run
    // would log an error for each feature.
    UpgradeActionDic.clear();
    const auto add = [this](const char* key, std::function<void()> action) {
        // The define's value is the Idx of the row that opens the feature. When two defines name
        // the same row, the first one added stays and the later one is only logged.
        const int idx = Global::GetDefineIntValue(key);
        if (!UpgradeActionDic.emplace(idx, std::move(action)).second)
            Log::Error("the upgrade row {} of {} opens another feature already", idx, key);
    };
    add("STAFF_HIRE_OPEN", [] { StartTutorial(kStaffHireStep); });
    add("FRIEND_INVITE_OPEN", [] { TutorialManager::Instance().OpenContentsBtn(ContentsIDGroup::Invite); });
    add("FIRST_STAFF_OPEN", [] { TutorialManager::Instance().OpenFirstStaff(); });
    add("COLLECTION_OPEN", [] { StartTutorial(TutorialIDGroup::CollectionBtn); });
    add("OPERATION_OPEN", [] { StartTutorial(kOperationStep); });
    add("PROMOTION_OPEN", [] { StartTutorial(kPromotionStep); });
    add("REVIEW_POPUP_OPEN", [] { UIHandler::ShowPopup("ReviewPopup"); });
    add("ATTENDANCE_OPEN", [] {
        AttendanceSaveData& board = DataManager::GetSaveData().attendanceSaveData;
        // Runs before the dot is set, so that the dot shows the board as it stands after the
        // check.
        board.AttendanceCheck();
        if (UIHandler::HasInstance())
            if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>(); panel && panel->attendanceDot)
                panel->attendanceDot->SetActive(board.CanReceiveAnyReward());
        TutorialManager::Instance().OpenContentsBtn(ContentsIDGroup::Attendance);
        StartTutorial(TutorialIDGroup::Attendance);
    });
}

// Hands out the save's own vector, not a copy, so a write through it changes the save data at
// once. Element i belongs to barUpdateList[i].
std::vector<bool>& UpgradeManager::Flags() const
{
    return DataManager::GetSaveData().gameSaveData.myPantrelCompleteList;
}

Routine UpgradeManager::Setting()
{
    const StageManager& stages = StageManager::Instance();
    // Sorted by `Order`; rows of the same `Order` keep the table's order.
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < pantrelData.size(); ++i)
        if (const BarUpdateData& row = pantrelData[i];
            row.Area == stages.currentAreaCount && row.Stage == stages.currentStageCount)
            order.emplace_back(row.Order, i);
    // Pairs compare by Order first and by table index second, which gives ties a fixed place even
    // though the sort itself is not stable.
    std::ranges::sort(order);
    barUpdateList.clear();
    for (const auto& [_, i] : order)
        barUpdateList.push_back(pantrelData[i]);
    // Has to come before the flags are sized, because the appended rows need flags too.
    AppendStaffRows();
    // Empty flags are taken as a stage just begun: all rows start unbought and the owned staff
    // cats take theirs. Otherwise the saved flags are kept and only their length is checked.
    if (Flags().empty()) {
        Flags().assign(barUpdateList.size(), false);
        GiveRowsToStaff();
    } else {
        ReconcileFlags();
    }
    // Comes after the flags, since the popup asks IsBought for each row it may show.
    if (UIHandler::HasInstance())
        if (UpgradePopup* popup = UIHandler::GetPopup<UpgradePopup>())
            popup->UIInit();
    co_await NextFrame{};
}

// On an area's first stage every staff cat but the first comes with a row of its own at the list's
// end, so that each staff cat has an add-cat row to take.
void UpgradeManager::AppendStaffRows()
{
    const StageManager& stages = StageManager::Instance();
    // Area 1 gets no such rows. The empty check protects back() below.
    if (stages.currentAreaCount <= 1 || stages.currentStageCount != 1 || barUpdateList.empty())
        return;
    const auto staff = int(DataManager::GetSaveData().catSaveData.staffList.size());
    // Starts at 1 to leave out the first cat: three staff cats add two rows.
    for (int i = 1; i < staff; ++i) {
        // Copies the last row, which from the second turn on is the one just appended, so the
        // Order keeps counting: after a design row of Order 20 come 21 and 22.
        BarUpdateData row = barUpdateList.back();
        row.Idx = kStaffRowIdx;
        row.Order += 1;
        row.Type = int(PantrelType::Add_Staff);
        row.Value1 = 0;
        // One cat, as GiveRowsToStaff takes only rows with a Value2 of 1.
        row.Value2 = 1;
        row.Upgrade_Coin = *SUtil::ToBigInteger(kStaffRowPrice);
        barUpdateList.push_back(row);
    }
}

// A new stage: each owned staff cat takes the first free one-cat row of the master cat's kind.
void UpgradeManager::GiveRowsToStaff()
{
    // Only marks rows and sets the cats' kind, with no payment and no cat added. LoadSaveData
    // finds the marked rows afterwards and loads their cats.
    const int userType = StageManager::Instance().currentStageData.User_Type;
    std::vector<bool>& flags = Flags();
    for (StaffData& staff : DataManager::GetSaveData().catSaveData.staffList) {
        for (size_t i = 0; i < barUpdateList.size(); ++i) {
            const BarUpdateData& row = barUpdateList[i];
            // Rows taken by earlier cats are skipped here, so no two cats share one. A cat that
            // finds no free row keeps the enterType it had.
            if (flags[i] || row.Type != userType || row.Value2 != 1)
                continue;
            flags[i] = true;
            // The StaffType values lie one above the row kinds, so kind 0 would give StaffType 1.
            staff.enterType = StaffData::StaffType(userType + 1);
            break;
        }
    }
}

// The flags were saved for a list of another length (the tables changed within the stage): those
// that fit are kept, the rest dropped or added unbought.
void UpgradeManager::ReconcileFlags()
{
    std::vector<bool>& flags = Flags();
    if (flags.size() == barUpdateList.size())
        return;
    Log::Warning("the stage's {} upgrade flags are saved as {}; the list is taken as it is now",
                 barUpdateList.size(), flags.size());
    // Cuts or extends at the end only: 20 flags for 22 rows keep their places and gain two
    // unbought ones.
    flags.resize(barUpdateList.size(), false);
}

Routine UpgradeManager::LoadSaveData()
{
    co_await NextFrame{};
    replayedCount = 0;
    // A copy, so that the walk does not depend on the save's vector while the replayed effects
    // run.
    const std::vector<bool> flags = Flags();
    for (size_t i = 0; i < flags.size() && i < barUpdateList.size(); ++i)
        if (flags[i]) {
            // Gives the row's effect only: no payment, no feature opening, no analytics event and
            // no challenge count.
            Replay(barUpdateList[i]);
            ++replayedCount;
        }
}

Routine UpgradeManager::Over() { co_await NextFrame{}; }

BigInt UpgradeManager::GetPrice(const BarUpdateData& pantrel) const
{
    // A factor on the price, not the part taken off: 0.5 turns 1000 coins into 500, and 1.0 leaves
    // the price whole when there is no costume manager.
    const double discount = CostumeManager::HasInstance()
        ? double(CostumeManager::Instance().pantrelDiscount_Costume) : 1.0;
    return SUtil::Multiply(pantrel.Upgrade_Coin, discount);
}

bool UpgradeManager::IsBought(const BarUpdateData& pantrel) const
{
    const size_t slot = size_t(pantrel.Order - 1);
    // Order 1 is slot 0. The test for an Order below 1 comes before slot is used, since the
    // subtraction would have wrapped to a huge index.
    return pantrel.Order < 1 || slot >= Flags().size() || Flags()[slot];
}

// Points into pantrelTypeData, so the result holds only until that table is loaded again. Null for
// an unknown kind.
const BarUpgradeTypeData* UpgradeManager::GetTypeData(int type) const
{
    const auto it = std::ranges::find(pantrelTypeData, type, &BarUpgradeTypeData::Idx);
    return it == pantrelTypeData.end() ? nullptr : &*it;
}

CookingTable* UpgradeManager::FindTable(int foodIdx)
{
    // A table without a dish is passed over. Callers must take null as a sign to leave the effect
    // out.
    if (CookingTableManager::HasInstance())
        for (const Ref<CookingTable>& table : CookingTableManager::Instance().GetCookingTableList())
            if (table && table->GetFoodData() && table->GetFoodData()->Idx == foodIdx)
                return table.get();
    Log::Warning("the upgrade names the dish {}, which has no cooking table on this stage; it is skipped",
                 foodIdx);
    return nullptr;
}

// Pays first: a refused payment leaves the row, the cats and the flags as they were.
bool UpgradeManager::Upgrade(const BarUpdateData& pantrel, int64_t gemCost)
{
    // Both fields must match: the staff cats' rows share an Idx and differ in Order, while a row
    // of another stage may have the same Order under a different Idx.
    const auto entry = std::ranges::find_if(barUpdateList, [&pantrel](const BarUpdateData& row) {
        return row.Order == pantrel.Order && row.Idx == pantrel.Idx;
    });
    if (entry == barUpdateList.end() || IsBought(*entry)) {
        Log::Warning("the upgrade {} is not for sale on this stage", pantrel.Idx);
        return false;
    }
    // Work goes on with a copy. The instant slot passes its own barData by reference, and the
    // popup refresh below overwrites that with the next row.
    const BarUpdateData row = *entry;
    // A gemCost of 0 pays the discounted coin price. A negative one is refused before any gem is
    // used.
    const bool paid = gemCost != 0 ? gemCost > 0 && GameManager::UseGem(gemCost, kGemUse)
                                   : GameManager::UseMoney(GetPrice(row));
    if (!paid)
        return false;
    // Marked before the effects and the refreshes, so that the popup already sees the row as
    // bought and moves on to the next.
    Flags()[size_t(row.Order - 1)] = true;
    Purchase(row);
    // Runs for a purchase alone; a replay of the same row does not open its feature again.
    if (const auto action = UpgradeActionDic.find(row.Idx); action != UpgradeActionDic.end())
        action->second();
    const StageManager& stages = StageManager::Instance();
    SFirebaseSystem::EventLog("PantrelUpgrade", {"Pantrel_Stage", std::to_string(stages.currentAreaCount),
                                                 "Pantrel_Level", std::to_string(stages.currentStageCount),
                                                 "Pantrel_ID", std::to_string(row.Order)});
    if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
        challenge->SetValue(eChallengeType::Pantrel, 1);
    // The slot is moved on here because UpgradeUIUpdate refreshes the popup's rows but does not
    // give the slot a new row.
    if (UIHandler::HasInstance())
        if (UpgradePopup* popup = UIHandler::GetPopup<UpgradePopup>())
            popup->Setting_ImmediatelyUpgrade();
    UpgradeUIUpdate();
    return true;
}

// Cats join through AddCat here and through CatLoad in Replay. A new kind that must behave
// differently on a rebuild needs a case in both switches; otherwise Apply is enough.
void UpgradeManager::Purchase(const BarUpdateData& row)
{
    CatManager& cats = CatManager::Instance();
    switch (PantrelType(row.Type)) {
    case PantrelType::Add_Staff: cats.AddCat(row.Value2, StageAreaType::PartTimeArea); return;
    case PantrelType::Add_Cheif: cats.AddCat(row.Value2, StageAreaType::ChefArea); return;
    case PantrelType::Guest:
        Log::Debug("게스트 추가");
        // The guests are added by the callback handed to InitTable. Value2 is captured by value,
        // so the callback does not need the row to be alive.
        if (AddsTables(row))
            GuestTableManager::Instance().InitTable(
                row.Value1, [guests = row.Value2] { GuestManager::Instance().AddGuest(guests); });
        else
            GuestManager::Instance().AddGuest(row.Value2);
        return;
    default: Apply(row);
    }
}

void UpgradeManager::Replay(const BarUpdateData& row)
{
    CatManager& cats = CatManager::Instance();
    switch (PantrelType(row.Type)) {
    case PantrelType::Add_Staff: cats.CatLoad(row.Value2, StageAreaType::PartTimeArea); return;
    case PantrelType::Add_Cheif: cats.CatLoad(row.Value2, StageAreaType::ChefArea); return;
    case PantrelType::Guest:
        Log::Debug("게스트 추가");
        // Unlike in Purchase there is no callback: the tables are loaded and the guests follow
        // directly, with or without tables.
        if (AddsTables(row))
            GuestTableManager::Instance().LoadTable(row.Value1);
        GuestManager::Instance().AddGuest(row.Value2);
        return;
    default: Apply(row);
    }
}

// Runs for a purchase and again on each rebuild of the stage, so an effect added here must be
// right in both. For the single dish kinds Value1 is the dish's Idx and Value2 the multiplier.
void UpgradeManager::Apply(const BarUpdateData& row)
{
    switch (PantrelType(row.Type)) {
    case PantrelType::Cook_MakingTime:
        Log::Debug("제작시간 줄이기");
        if (CookingTable* table = FindTable(row.Value1))
            table->SetSavingMultiplier(row.Value2);
        return;
    case PantrelType::Cook_SellCoin:
        Log::Debug("판매가격 높이기");
        if (CookingTable* table = FindTable(row.Value1))
            table->SetRevenuMultiplier(row.Value2);
        return;
    case PantrelType::StaffMoving:
        Log::Debug("알바 이동 속도 높이기");
        // The step is the same for each speed row; the row's values play no part.
        CatManager::Instance().UpdateCatSpeedByPantrel(kSpeedStep, StageAreaType::PartTimeArea);
        return;
    case PantrelType::CheifMoving:
        Log::Debug("셰프 무빙은 아직 추가 X");
        CatManager::Instance().UpdateCatSpeedByPantrel(kSpeedStep, StageAreaType::ChefArea);
        return;
    case PantrelType::AllCook_SellCoin:
        Log::Debug("현재 모든 음식 판매 수익 늘리기");
        CookingTableManager::Instance().AllTableRevenueSetting(row.Value2);
        return;
    case PantrelType::Add_Car: GuestManager::Instance().AddGuest(row.Value2); return;
    default: Log::Error("{}", kNoSuchKind);
    }
}

void UpgradeManager::UpgradeUIUpdate()
{
    InGamePanel* panel = UIHandler::HasInstance() ? UIHandler::GetPanel<InGamePanel>() : nullptr;
    bool can = false;
    const std::vector<bool>& flags = Flags();
    // One affordable unbought row is enough for the mark, so the walk stops at the first.
    for (size_t i = 0; i < flags.size() && i < barUpdateList.size() && !can; ++i)
        can = !flags[i] && GameManager::CheckMoney(GetPrice(barUpdateList[i]));
    if (panel)
        panel->CanUpgradeUIUpdate(can);
    if (UIHandler::HasInstance())
        if (UpgradePopup* popup = UIHandler::GetPopup<UpgradePopup>())
            popup->Setting();
    if (panel)
        panel->CheckUpgradeBar();
}

void UpgradeManager::DisableUpgrade(int type)
{
    std::vector<bool>& flags = Flags();
    for (size_t i = 0; i < barUpdateList.size() && i < flags.size(); ++i) {
        const BarUpdateData& row = barUpdateList[i];
        if (flags[i] || row.Type != type)
            continue;
        // The cat that joined stands for one of the row's cats, so the row is used up without
        // payment.
        flags[i] = true;
        // A row for 3 cats still owes 2 and adds them here; a row for 1 adds none.
        if (row.Value2 - 1 > 0)
            CatManager::Instance().AddCat(row.Value2 - 1,
                type == int(PantrelType::Add_Staff) ? StageAreaType::PartTimeArea : StageAreaType::ChefArea);
        // One joined cat uses up one row at most.
        break;
    }
    if (GameManager::HasInstance())
        GameManager::Instance().UIUpdate();
}

void UpgradeManager::CostumeChanged()
{
    if (!UIHandler::HasInstance())
        return;
    if (UpgradePopup* popup = UIHandler::GetPopup<UpgradePopup>())
        popup->UIInit();
    // New prices also change what the player can afford, so the mark and the bottom bar are worked
    // out again after the rows.
    UpgradeUIUpdate();
}

bool UpgradeManager::RemainUpgrade() const
{
    const int userType = StageManager::Instance().currentStageData.User_Type;
    const std::vector<bool>& flags = Flags();
    for (size_t i = 0; i < barUpdateList.size() && i < flags.size(); ++i)
        if (!flags[i] && barUpdateList[i].Type == userType)
            return true;
    return false;
}

}  // namespace tov
