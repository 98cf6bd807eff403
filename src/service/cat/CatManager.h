#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "service/cat/Cat.h"
#include "world/stage/StageAreaType.h"

namespace tov {

class BlockItem;
class Transform;

/// The cats of the running stage: where the floor and kitchen cats stand idle, where the boxes of new
/// cats appear, the spots of the hired cat, the staff-offer cat and the door-to-door seller, and
/// which cats the stage starts with.
class CatManager : public MonoSingleton<CatManager> {
public:
    /// Start-up step of the cats (one frame).
    Routine Init();
    /// Takes the stage's spots for its cats (one frame).
    Routine Setting(std::vector<Ref<BlockItem>> partTimeCatStandingBlockList,
        std::vector<Ref<BlockItem>> chefCatStandingBlockList,
        std::vector<Ref<BlockItem>> partTimeCat_BoxCreateBlockList,
        std::vector<Ref<BlockItem>> chefCat_BoxCreateBlockList, Ref<BlockItem> hireCatStandingBlock,
        Ref<Transform> tempIapTrm, Ref<Transform> visitCatTrm);
    /// The stage starts with the master cat in its work area and this many floor cats.
    void CallMasterCat(int userType, int albaNum);
    /// Redoes the costume bonus totals of the stage's costume cats.
    void CostumeCatUpdate();
    /// The stage's cats stop working at its end.
    void Clear();
    /// Forgets the stage's spots and cats (one frame).
    Routine Over();

    std::vector<Ref<BlockItem>> partTimeCatStandingBlockList;
    std::vector<Ref<BlockItem>> chefCatStandingBlockList;
    std::vector<Ref<BlockItem>> partTimeCat_BoxCreateBlockList;
    std::vector<Ref<BlockItem>> chefCat_BoxCreateBlockList;
    Ref<BlockItem> hireCatStandingBlock;
    Ref<Transform> tempIapTrm;
    Ref<Transform> visitCatTrm;
    /// The master cat's work area and the floor cats the stage started with.
    StageAreaType masterCatArea = StageAreaType::None;
    int partTimeCatCount = 0;
    /// The costume cats' price factor on every dish (1 while none is dressed).
    float costumeProfit = 1;
    /// The hired manager cat while one works on the stage.
    Ref<HireCat> hireCat;
    /// The cats work between `CallMasterCat` and `Clear`.
    bool working = false;
};

}  // namespace tov
