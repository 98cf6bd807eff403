#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "service/cat/Cat.h"
#include "service/cat/CatSaveData.h"
#include "service/cat/CharacterData.h"
#include "world/stage/StageAreaType.h"

namespace tov {

class BlockItem;
class Cat;
class CatBox;
class CostumeCat;
class HireCat;
class TempIAPCat;
class Transform;
class VisitCat;

/// The cats of the running stage: it places the master cat, the plain cats and the staff cats on
/// the stage's spots, offers new cats in unlock boxes, keeps one first-in first-out list of idle
/// cats per work area for the dispatcher, holds the areas' walking speeds, drives the costume
/// bonus totals, and shows the staff-offer cat and the door-to-door seller at their spots.
class CatManager : public MonoSingleton<CatManager> {
public:
    /// Start-up step (one frame): the "Character" rows and their pictures, the staff bodies, a
    /// mended staff list, and the offer cat and the seller made, dressed and hidden.
    Routine Init();
    /// Takes the stage's spots for its cats and resets speeds and idle lists; hides the offer cat
    /// and, while staff cat 3 is not owned, watches for the stage to grow far enough to show it;
    /// stands the seller on its spot once the sales have opened on this stage (one frame).
    Routine Setting(std::vector<Ref<BlockItem>> partTimeCatStandingBlockList,
        std::vector<Ref<BlockItem>> chefCatStandingBlockList,
        std::vector<Ref<BlockItem>> partTimeCat_BoxCreateBlockList,
        std::vector<Ref<BlockItem>> chefCat_BoxCreateBlockList, Ref<BlockItem> hireCatStandingBlock,
        Ref<Transform> tempIapTrm, Ref<Transform> visitCatTrm);
    /// Queues `_count` cats of an area to be placed with the master cat.
    void CatLoad(int _count, StageAreaType _type);
    /// Places the master cat in its area, then the queued cats (the stage's floor cats last).
    void CallMasterCat(int userType, int albaNum);
    /// Offers `_count` new cats of an area in unlock boxes on the area's box spots.
    void AddCat(int _count, StageAreaType _type);
    /// Registers a placed cat, stands it on `_block` and makes it idle.
    void SettingCat(Cat& _cat, StageAreaType _type, BlockItem* _block);
    /// A cat that finished its job sleeps where it stands and waits in its area's idle list.
    void ReturnCat(Cat& _cat);
    /// Takes the oldest idle cat of an area (skipping the hired cat while its hire ends).
    bool CheckReadyCat(StageAreaType _areaType, Cat*& returnCat);
    bool CheckReadyCat(StageAreaType areaType) const;
    Cat* GetReadyCat(StageAreaType _areaType);
    /// The standing spot for the next idle cat of an area; past the last, the area's first.
    BlockItem* GetStandingBlock(StageAreaType _type);
    /// Takes the first free box spot of an area; with none free, a standing spot (logged).
    BlockItem* GetBoxBlock(StageAreaType _type);
    /// Owned staff cats that may join an area and have not, in save order.
    bool CheckMyStaff(StageAreaType _type) const;
    StaffData* GetMyStaff(StageAreaType _type);
    /// Staff cats that had joined this stage before it was rebuilt and wait to be placed again.
    bool CheckEnteredStaff(StageAreaType _type) const;
    StaffData* GetEnteredStaff(StageAreaType _type);
    /// Resets the costume totals, then dresses every costume cat and only then works out every
    /// cat's speed and values, so that each sees the bonuses of all.
    void CostumeCatUpdate();
    /// `costumeProfit` from the costume cats' profit bonuses.
    void CostumeProfitSetting();
    /// An area's walking speed: base plus speed upgrades, times the costume multiplier.
    float GetMoveSpeed(StageAreaType type) const;
    /// A speed upgrade of an area: every cat's speed follows.
    void UpdateCatSpeedByPantrel(float value, StageAreaType type);
    /// The staff body of a staff index: its entry in `staffSkeletonData`, or the first body
    /// (logged) when the index has none.
    const std::string& StaffBody(int32_t staffIndex) const;
    /// The picture name of a cat id, or empty when the id or its picture is missing.
    std::string GetCatImage(int32_t index) const;
    /// The stage's cats and boxes go back to their pools at its end.
    void Clear();
    /// One empty step.
    Routine Over();

    int CurrentPartTimeCatCount() const { return IdleCount(StageAreaType::PartTimeArea); }
    int CurrentChefCatCount() const { return IdleCount(StageAreaType::ChefArea); }

    std::string characterTableName = "Character";
    std::vector<CharacterData> characterDatas;
    std::map<StageAreaType, std::deque<Ref<Cat>>> readyCatDict;
    std::vector<Ref<Cat>> catTotalList;
    std::vector<StageAreaType> settingCatList;
    float costumeProfit = 1;
    std::vector<Ref<CostumeCat>> costumeCatList;
    Ref<tov::HireCat> hireCat;
    std::map<StageAreaType, std::vector<Ref<BlockItem>>> standingBlockDict;
    Ref<BlockItem> hireCatStandingBlock;
    std::map<StageAreaType, std::vector<Ref<BlockItem>>> boxCreateBlockDict;
    std::map<StageAreaType, std::vector<bool>> boxBlockDict;
    std::vector<Ref<CatBox>> catBoxList;
    /// The staff cats' bodies (fur skins of the cat rig): entry k is the body of staff index k + 2.
    std::vector<std::string> staffSkeletonData;
    std::map<int32_t, std::string> staffSkeletonDict;
    std::string catImageFolderPath = "CatImageDataFolder";
    std::map<int32_t, std::string> catSpriteDict;
    std::map<StageAreaType, float> moveSpeedDict;
    std::map<StageAreaType, float> moveSpeedPantrelValueDict;
    std::vector<StaffData> enteredStaffList;
    RoutineHandle iapCatChecker;
    /// The staff-offer cat and the door-to-door seller, made from their templates at start-up.
    Ref<TempIAPCat> tempIAPCat;
    Ref<VisitCat> visitCat;
    Ref<Transform> iapTrm;
    Ref<Transform> visitCatTrm;
    std::deque<int32_t> calledStaffList;
    RoutineHandle hireEndRoutine;
    RoutineHandle returnHireRoutine;
    bool returnBool = false;

    /// The master cat's work area and the floor cats the stage started with.
    StageAreaType masterCatArea = StageAreaType::None;
    int partTimeCatCount = 0;
    /// The cats work between `CallMasterCat` and `Clear`.
    bool working = false;

    // Staff cats granted during a stage, and the hired manager cat.

    /// Grants staff cat `idx`: it joins at once while an add-cat upgrade of the master cat's kind
    /// is unbought, taking that upgrade's place; otherwise it waits to replace the next plain
    /// worker of that kind that finishes a delivery. An index already owned only logs.
    void GetStaffCat(int32_t idx);
    /// The first called staff cat joins the stage on a box spot of the master cat's area, in place
    /// of `cat` (a plain worker, hidden) or of an unbought add-cat upgrade (`cat` none). False
    /// while none is called.
    bool ChangeCat(Cat* cat);
    /// A hire starts: the hired cat stands on its spot and works like any cat of its area.
    void HireCat();
    /// The stage is built during the cool-down: the hired cat stands on its spot, not working,
    /// with its re-hire button.
    void DelayHireCat();
    /// The hire is extended: the hired cat works again.
    void ExtendHire();
    /// The hire's time is up: the hired cat finishes its job, then steps aside to its spot.
    void HireEnd();
    /// The hire is over for good: the hired cat goes back to its pool once no hire runs and it is
    /// not busy.
    void ReturnHireCat();
    /// The area the hired cat works in on this stage.
    StageAreaType HireArea() const;
    /// The hired cat holds a job: it works and is not in its idle list.
    bool HireCatBusy() const;

    /// The save's staff list and its indices (the same lists).
    static std::vector<StaffData>& myStaffList();
    static std::vector<int32_t>& myStaffIdxList();
    /// Makes the indices the staff cats' own `staffIndex`, in list order, when the two lists
    /// disagree; logged.
    static void RepairStaffIndices(CatSaveData& cats);

private:
    int IdleCount(StageAreaType type) const;
    std::deque<Ref<Cat>>& IdleList(StageAreaType type) { return readyCatDict[type]; }
    /// A staff cat of index `i` made, dressed and registered as a costume cat of area `a`.
    Cat* MakeStaffCat(int32_t i, StageAreaType a);
    Cat* MakePlainCat(StageAreaType a);
    void PlaceBox(StageAreaType type, bool staff, int32_t staffIndex);
    void MakeMapCats();
    /// The master cat greets the first new cat of the first stage.
    void GreetNewCat();
    Routine IapCatChecker();
    Routine HireEndRoutine();
    Routine ReturnHireRoutine();
    /// After a grant: the new staff cat dressed again, in costumes that came with it.
    Routine RedressStaffCo(Ref<Cat> staff);
    /// Called staff cats that have joined the stage by now (with its own cats, or from a box)
    /// leave the queue.
    void DropJoinedCalls();
    /// Takes a cat out of its idle list and the working cats.
    void TakeOut(Cat& cat);
    bool Working(const Cat& cat) const;
    bool HireCatSkipped() const;
    /// The hired cat from the pool (kept when one stands already), in the hired staff's body.
    tov::HireCat* PopHireCat();

protected:
    /// Test builds: the key V grants staff cat 2.
    void Update() override;
};

}  // namespace tov
