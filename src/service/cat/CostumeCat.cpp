/*
 * Turns the costumes worn in a cat's slot into skins, own work values and restaurant-wide bonuses.
 * The slot is set first; UpdateCostumeSetting then finds the worn costumes, dresses the cat,
 * resets its own bonuses and adds them up afresh before speed and work values are taken. The
 * adding itself is a static method that writes to whatever fields it is given, so a cat of another
 * class can use it too.
 */
#include "service/cat/CostumeCat.h"
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "progression/costume/Costume.h"
#include "progression/costume/CostumeManager.h"
#include "service/cat/CatManager.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
constexpr float kPercent = 0.01f;
/// The kitchen's own hat, worn by a cook whose costume has no hat of its own.
constexpr const char* kChefHatSkin = "head/head_303";
constexpr int kDirectServeMapType = 1;

/// The cat cooks: it works in the kitchen, or on a stage whose cooks carry their own dishes.
bool Cooks(StageAreaType area)
{
    if (area == StageAreaType::ChefArea)
        return true;
    // The stage is asked only when a stage manager exists; without one, a cat outside the kitchen
    // doesn't count as a cook.
    return StageManager::HasInstance() && StageManager::Instance().currentStageData.Map_Type == kDirectServeMapType;
}

// Returns the first match, or null when the slot wears none of that type. The pointer is borrowed
// from the manager's list, so the caller must not delete it.
const Costume* WornOfType(int32_t wearSlot, CostumeType type)
{
    for (const auto& costume : CostumeManager::Instance().myCostume())
        if (costume->Record().Wear == wearSlot && costume->Type == type)
            return costume.get();
    return nullptr;
}
}  // namespace

void CostumeCat::SetMoveData()
{
    TakeCostumeMoveData(*this);
}

void CostumeCat::ValueSetting()
{
    TakeCostumeValues(*this);
}

// Only stores the slot: skins and bonuses stay those of the old slot until CostumeDataSetting
// runs.
void CostumeCat::SettingCostumeIndex(int32_t _index)
{
    // The staff tutorial's hold on the first staff cat comes with the tutorial's step machine.
    index = _index;
}

// The two later calls are virtual, so a subclass such as StaffCat can be dressed here and still
// ignore its own bonuses.
void CostumeCat::UpdateCostumeSetting()
{
    CostumeDataSetting();
    SetMoveData();
    ValueSetting();
}

void CostumeCat::CostumeDataSetting()
{
    costumeEntityData.hatCostume = WornOfType(index, CostumeType::Hat);
    costumeEntityData.clothingCostume = WornOfType(index, CostumeType::Clothing);
    costumeEntityData.accessoriesCostume = WornOfType(index, CostumeType::Accessories);
    const Costume* worn[] = {costumeEntityData.hatCostume, costumeEntityData.clothingCostume,
                             costumeEntityData.accessoriesCostume};

    std::vector<std::string> skins;
    for (const Costume* costume : worn)
        if (costume != nullptr)
            skins.push_back(costume->Resource);
    // Depends on areaType, so the cat needs its area before it is dressed, and must be dressed
    // again when the area changes.
    if (costumeEntityData.hatCostume == nullptr && Cooks(areaType))
        skins.push_back(kChefHatSkin);
    Dress(skins);

    // BuffSetting only adds, so without this reset each new dressing would stack on the last.
    // Speeds start at 1 and grow by fractions: a Making value of 15 gives 1.15.
    profitValue = 0;
    makingSpeed_CostumeValue = 1;
    moveSpeed_CostumeValue = 1;
    perfectFood_CostumeValue = 0;
    instantFood_CostumeValue = 0;
    doubleProfit_CostumeValue = false;
    for (const Costume* costume : worn)
        if (costume != nullptr) {
            profitValue += float(costume->Profit_Add) * kPercent;
            BuffSetting(*costume);
        }
    // Both calls wait until the loop has finished, when profitValue and the totals include every
    // worn costume.
    CatManager::Instance().CostumeProfitSetting();
    CostumeManager::Instance().AdjustCostumeBuff();
}

void CostumeCat::BuffSetting(const Costume& _costume)
{
    // No profitBonus is passed, so Profit bonuses go to the restaurant's totals.
    AddBonuses(_costume, *this, profitValue, doubleProfit_CostumeValue);
}

void CostumeCat::AddBonuses(const Costume& _costume, CostumeWorkValues& own, float& profit,
                            bool& doubleProfit, float* profitBonus)
{
    const BuffGameData& buffs = _costume.BuffData;
    // Three lists side by side: a bonus is only whole where all three hold an entry.
    const size_t count = std::min({buffs.buffLevelList.size(), buffs.buffTypeList.size(),
                                   buffs.buffValueList.size()});
    if (count != buffs.buffLevelList.size() || count != buffs.buffTypeList.size()
        || count != buffs.buffValueList.size())
        Log::Warning("costume {}: its bonus lists differ in length; {} bonus(es) read",
                     _costume.costumeData.Idx, count);
    CostumeManager& totals = CostumeManager::Instance();
    const int32_t level = _costume.Record().Level;
    for (size_t i = 0; i < count; ++i) {
        // A bonus acts from its listed level up: with levels 1, 3 and 5, a costume at level 3 gets
        // the first two.
        if (level < buffs.buffLevelList[i])
            continue;
        const float v = float(buffs.buffValueList[i]) * kPercent;
        switch (BuffType(buffs.buffTypeList[i])) {
        case BuffType::Profit:
            if (profitBonus != nullptr)
                *profitBonus += v;
            else
                totals.ProfitAdd_Costume(v);
            break;
        case BuffType::Making: own.makingSpeed_CostumeValue += v; break;
        case BuffType::Making_Staff: totals.MakingSpeed_Costume(v, StageAreaType::PartTimeArea); break;
        case BuffType::Making_Chief: totals.MakingSpeed_Costume(v, StageAreaType::ChefArea); break;
        // None is passed for a bonus that isn't tied to one area.
        case BuffType::Making_All: totals.MakingSpeed_Costume(v, StageAreaType::None); break;
        case BuffType::Moving: own.moveSpeed_CostumeValue += v; break;
        case BuffType::Moving_Staff: totals.MoveSpeed_Costume(v, StageAreaType::PartTimeArea); break;
        case BuffType::Moving_Chief: totals.MoveSpeed_Costume(v, StageAreaType::ChefArea); break;
        case BuffType::Moving_All: totals.MoveSpeed_Costume(v, StageAreaType::None); break;
        case BuffType::Perfect_Cooking: own.perfectFood_CostumeValue += v; break;
        case BuffType::Perfect_Cooking_All: totals.PerfectCooking_Costume(v); break;
        case BuffType::Instant_Cooking: own.instantFood_CostumeValue += v; break;
        case BuffType::Discount_UpgradeCoin: totals.MenuUpgradeDiscount_Costume(v); break;
        case BuffType::Discount_Pantrel: totals.PantrelDiscount_Costume(v); break;
        case BuffType::Order_Require: totals.OrderRequire_Costume(v); break;
        case BuffType::Big_Tip: totals.BigTip_Costume(v); break;
        case BuffType::DoubleProfit:
            // Its level profit counts twice.
            doubleProfit = true;
            // The caller has already added Profit_Add once, so a Profit_Add of 20 gives 0.2 there
            // and 0.2 here, 0.4 in all.
            profit += float(_costume.Profit_Add) * kPercent;
            break;
        // A type without a case adds nothing and is passed over silently.
        default: break;
        }
    }
}


}  // namespace tov
