/*
 * Keeps the timed boosts running and turns them into rates. The remaining times live in the save,
 * not here: CountDown lowers them each frame and the rate getters compare the same fields with 0,
 * so a boost ends by itself when its time runs out. Setting starts that countdown and Over stops
 * it, while Init only loads the table data ahead of its first use.
 */
#include "progression/boost/EfficientSystem.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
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
    // The null pointer marks data not read yet. The two rows are copied into the group, because
    // the loaded table is a local that goes when this block ends.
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

// The rates multiply rather than add: with the default settings and both boosters running, 1 × 2 ×
// 5 gives 10.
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

Routine EfficientSystem::Init()
{
    co_await NextFrame{};
    BoosterInit();
}

Routine EfficientSystem::Setting()
{
    co_await NextFrame{};
    BoosterSetting();
}

Routine EfficientSystem::Over()
{
    co_await NextFrame{};
    BoosterOver();
}

void EfficientSystem::BoosterInit() { dataGroup(); }

void EfficientSystem::BoosterSetting()
{
    // Ends the previous countdown first. Two loops running at once would each subtract the frame's
    // step, and boosts would drain at double speed.
    StopRoutine(countdown);
    countdown = StartRoutine(CountDown());
}

void EfficientSystem::BoosterOver() { StopRoutine(countdown); }

Routine EfficientSystem::CountDown()
{
    while (true) {
        co_await NextFrame{};
        // Looked up again after each wait, so no reference into the save is held across a
        // suspension.
        EfficientSystemSaveData& boosts = DataManager::GetSaveData().efficientSystemSaveData;
        const float step = Time::deltaTime();
        // The pointers let one loop change the six save fields in place. The clamp keeps a time
        // from going negative: 0.01 left less a step of 0.016 becomes 0.
        for (float* left : { &boosts.boosterTime, &boosts.bigBoosterTime, &boosts.speedBuffTime,
                 &boosts.speedBuffCooltime, &boosts.publicityRemainTime, &boosts.publicityCooltime })
            *left = std::max(0.0f, *left - step);
    }
}

}  // namespace tov
