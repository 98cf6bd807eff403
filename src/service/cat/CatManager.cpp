#include "service/cat/CatManager.h"
#include "engine/core/Transform.h"
#include "progression/costume/CostumeManager.h"
#include "world/path/BlockItem.h"

namespace tov {

Routine CatManager::Init() { co_await NextFrame{}; }

Routine CatManager::Setting(std::vector<Ref<BlockItem>> partTimeStanding,
    std::vector<Ref<BlockItem>> chefStanding, std::vector<Ref<BlockItem>> partTimeBoxes,
    std::vector<Ref<BlockItem>> chefBoxes, Ref<BlockItem> hireStanding, Ref<Transform> iapSpot,
    Ref<Transform> visitSpot)
{
    partTimeCatStandingBlockList = std::move(partTimeStanding);
    chefCatStandingBlockList = std::move(chefStanding);
    partTimeCat_BoxCreateBlockList = std::move(partTimeBoxes);
    chefCat_BoxCreateBlockList = std::move(chefBoxes);
    hireCatStandingBlock = hireStanding;
    tempIapTrm = iapSpot;
    visitCatTrm = visitSpot;
    co_await NextFrame{};
}

void CatManager::CallMasterCat(int userType, int albaNum)
{
    masterCatArea = StageAreaType(userType);
    partTimeCatCount = albaNum;
    working = true;
}

void CatManager::CostumeCatUpdate()
{
    // The stage's costume cats add their bonuses on top of fresh totals.
    CostumeManager::Instance().InitCostumeBuff();
}

void CatManager::Clear() { working = false; }

Routine CatManager::Over()
{
    partTimeCatStandingBlockList.clear();
    chefCatStandingBlockList.clear();
    partTimeCat_BoxCreateBlockList.clear();
    chefCat_BoxCreateBlockList.clear();
    hireCatStandingBlock = nullptr;
    tempIapTrm = nullptr;
    visitCatTrm = nullptr;
    masterCatArea = StageAreaType::None;
    partTimeCatCount = 0;
    co_await NextFrame{};
}

}  // namespace tov
