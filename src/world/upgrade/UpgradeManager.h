#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/data/BigInt.h"
#include "world/upgrade/UpgradeRows.h"

namespace tov {

class CookingTable;

/// The current stage's upgrades: the design rows, the stage's ordered list, a purchase and its
/// effect, and the bought flags in the save, which every build of the stage replays. Some rows open
/// a feature of the game when they are bought.
class UpgradeManager : public MonoSingleton<UpgradeManager> {
public:
    /// Start-up: the two tables, then the feature openings by row.
    Routine Init();
    /// The stage's list (with the staff cats' rows on an area's first stage), its flags, the popup.
    Routine Setting();
    /// Replays every bought row of the stage, in list order.
    Routine LoadSaveData();
    /// One empty frame at the stage's end.
    Routine Over();

    /// Buys a row of the stage's list for coins (`gemCost` 0) or gems. Refused, with nothing
    /// changed, when the row is not the stage's, is bought already or cannot be paid.
    bool Upgrade(const BarUpdateData& pantrel, int64_t gemCost);
    /// The main screen's can-upgrade mark, the popup's rows and the bottom bar, after a coin change.
    void UpgradeUIUpdate();
    /// A staff cat joined during the stage: it takes the first unbought row of that kind.
    void DisableUpgrade(int type);
    /// An unbought row of the master cat's kind is left.
    bool RemainUpgrade() const;
    /// The costumes' totals were worked out again: the rows show their prices anew.
    void CostumeChanged();

    /// The row's price in coins, after the costumes' discount.
    BigInt GetPrice(const BarUpdateData& pantrel) const;
    /// The row's flag (a row outside the list counts as bought).
    bool IsBought(const BarUpdateData& pantrel) const;
    const BarUpgradeTypeData* GetTypeData(int type) const;
    /// The cooking table of a dish of the stage, or none (logged as a warning, not an error).
    static CookingTable* FindTable(int foodIdx);

    std::vector<BarUpdateData> pantrelData;
    std::vector<BarUpgradeTypeData> pantrelTypeData;
    std::vector<BarUpdateData> barUpdateList;
    std::map<int, std::function<void()>> UpgradeActionDic;
    static constexpr const char* pantrelTableName = "BarUpgrade";
    static constexpr const char* pantrelTypeTableName = "BarUpgradeType";
    /// The kind's picture folder.
    static constexpr const char* pantrelImageFolder = "PantrelImageFolder/";
    /// How many bought rows the last `LoadSaveData` replayed.
    int replayedCount = 0;

private:
    void MakeActions();
    void AppendStaffRows();
    void GiveRowsToStaff();
    void ReconcileFlags();
    void Purchase(const BarUpdateData& row);
    void Replay(const BarUpdateData& row);
    /// The effects both share: dishes, speeds, every dish's price and cars.
    void Apply(const BarUpdateData& row);
    std::vector<bool>& Flags() const;
};

}  // namespace tov
