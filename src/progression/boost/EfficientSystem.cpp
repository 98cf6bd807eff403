#include "progression/boost/EfficientSystem.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"

namespace tov {
namespace {
constexpr int32_t kX2ItemIdx = 22;
constexpr int32_t kX5ItemIdx = 23;

// The first row of that `Idx`; a table without one leaves the booster nameless, and says so.
ItemData FirstItem(const std::vector<ItemData>& rows, int32_t idx)
{
    for (const ItemData& row : rows)
        if (row.Idx == idx)
            return row;
    Log::Error("EfficientSystem: the \"Item\" table has no row {}", idx);
    return {};
}
}  // namespace

const EfficientSystem::DataGroup& EfficientSystem::dataGroup()
{
    if (!data) {
        const std::vector<ItemData> items = DataTableManager::DBLoad<ItemData>("Item");
        data = std::make_unique<DataGroup>();
        data->x2ItemData = FirstItem(items, kX2ItemIdx);
        data->x5ItemData = FirstItem(items, kX5ItemIdx);
        data->PROMOTION_MENU_RATE = Global::GetDefineFloatValue("PROMOTION_MENU_RATE");
    }
    return *data;
}

const EfficientSystemSaveData& EfficientSystem::esSD()
{
    return DataManager::GetSaveData().efficientSystemSaveData;
}

bool EfficientSystem::WingsRun() { return esSD().speedBuffTime > 0; }

float EfficientSystem::GetTotalBoosterRate() const
{
    float rate = 1;
    if (esSD().boosterTime > 0)
        rate *= boosterRate;
    if (esSD().bigBoosterTime > 0)
        rate *= bigBoosterRate;
    return rate;
}

float EfficientSystem::GetMakeSpeedRate() const { return WingsRun() ? makeSpeedRate : 1.f; }
float EfficientSystem::GetCatsMoveSpeedRate() const { return WingsRun() ? catsMoveSpeedRate : 1.f; }
float EfficientSystem::GetGuestsMoveSpeedRate() const { return WingsRun() ? guestsMoveSpeedRate : 1.f; }

}  // namespace tov
