#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "commerce/pass/PassRewardData.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Holds the area pass's tables: per area, the gems of each stage on the free and the paid track,
/// and the area's bonus.
class BattlePassManager : public MonoSingleton<BattlePassManager> {
public:
    /// Reads both tables, once the design tables are loaded. A table that is missing or broken
    /// leaves its areas without rewards, with an error that names it.
    void Init();
    /// Row `index` (from 0) of the area's rewards; none when the tables have no such row.
    const PassRewardData* GetPassRewardData(int areaIndex, int index) const;
    /// The area's bonus row; none when the table has none.
    const PassBonusRewardData* GetPassBonusRewardData(int areaIndex) const;

private:
    std::map<int32_t, std::vector<PassRewardData>> passRewardDataDict;
    std::map<int32_t, PassBonusRewardData> passBonusRewardDataDict;
};

}  // namespace tov
