/*
 * Tracks a stage's cats from placement until they go back to their pools. Setting has to run
 * before CallMasterCat, because it clears the idle lists and supplies the spots and the entered
 * staff that the placing code reads. SettingCat enters a cat in both catTotalList and its area's
 * idle list; the dispatcher's CheckReadyCat or GetReadyCat takes it off the idle list and
 * ReturnCat puts it back, so a cat in the first but not the second holds a job. The saved
 * enterType records which staff cats have joined. After a change in who wears costumes,
 * CostumeCatUpdate works out totals, speeds and values again.
 */
#include "service/cat/CatManager.h"
#include <algorithm>
#include "commerce/shop/TempIAPCat.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "progression/hire/HireSystem.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/visitcat/VisitCat.h"
#include "service/cat/ChefCat.h"
#include "service/cat/HireCat.h"
#include "service/cat/MasterCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "service/cooking/CookingTableManager.h"
#include "world/box/AddBox.h"
#include "world/path/BlockItem.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"

namespace tov {

namespace {
constexpr float kBaseMoveSpeed = 1.7f;
/// The first staff index; 1 is the master cat's wear slot.
constexpr int32_t kFirstStaffIndex = 2;
constexpr int32_t kMasterWearSlot = 1;
/// The staff cat whose package the offer cat sells.
constexpr int32_t kOfferStaffIndex = 3;
/// The stage's table levels add up to this before the offer cat shows.
constexpr int kOfferCatLevel = 15;
/// The staff cats' bodies: fur skins of the cat rig, by staff index from 2 on.
const std::vector<std::string> kStaffBodies = {"grey", "white", "calico"};
constexpr const char* kOfferCatTemplate = "templates/service/TempIAPCat";
constexpr const char* kSellerTemplate = "templates/service/VisitCat";
/// The master cat's word to the first new cat of the first stage: where, when and how long.
constexpr const char* kGreetingKey = "tutorial_15";
constexpr float kGreetingX = 0.25f, kGreetingY = 0.65f;
constexpr float kGreetingDelay = 3.f, kGreetingSeconds = 3.5f;

// Any area other than PartTimeArea maps to Chef, StageAreaType::None included.
StaffData::StaffType StaffTypeOf(StageAreaType area)
{
    return area == StageAreaType::PartTimeArea ? StaffData::StaffType::PartTime : StaffData::StaffType::Chef;
}
}  // namespace

// Hands out the save's own list by reference, so a change made through it is a change to the save.
std::vector<StaffData>& CatManager::myStaffList() { return DataManager::GetSaveData().catSaveData.staffList; }

std::vector<int32_t>& CatManager::myStaffIdxList()
{
    return DataManager::GetSaveData().catSaveData.staffIdxList;
}

// The comparison covers order as well as content. With staff cats 2 and 4 in the list and only 2
// among the indices, the indices become 2, 4.
void CatManager::RepairStaffIndices(CatSaveData& cats)
{
    std::vector<int32_t> own;
    own.reserve(cats.staffList.size());
    for (const StaffData& staff : cats.staffList)
        own.push_back(staff.staffIndex);
    if (own == cats.staffIdxList)
        return;
    // Numbering them afresh would hand one cat another's body and costumes when an index is
    // missing; each staff cat keeps its own number.
    Log::Warning("the saved staff indices disagree with the staff cats; taken from the staff cats");
    cats.staffIdxList = std::move(own);
}

// The indices are mended before anything else here reads the save, and the two map cats are made
// before their Init is called. Either may still be missing when its template did not load, hence
// the tests.
Routine CatManager::Init()
{
    characterDatas = DataTableManager::DBLoad<CharacterData>(characterTableName);
    RepairStaffIndices(DataManager::GetSaveData().catSaveData);
    staffSkeletonData = kStaffBodies;
    staffSkeletonDict.clear();
    // Position 0 gets index 2, position 1 index 3 and position 2 index 4, so reordering
    // kStaffBodies changes the fur of staff cats already owned.
    for (size_t k = 0; k < staffSkeletonData.size(); ++k)
        staffSkeletonDict[int32_t(k) + kFirstStaffIndex] = staffSkeletonData[k];
    catSpriteDict.clear();
    for (const CharacterData& row : characterDatas) {
        // The path is moved away only in the branch that stores it, so the error branch can still
        // print it. A row without a picture gets no entry, and GetCatImage then answers with an
        // empty string.
        std::string picture = catImageFolderPath + "/" + row.Icon;
        if (Resources::HasSprite(picture))
            catSpriteDict[row.Id] = std::move(picture);
        else
            Log::Error("content: the \"Character\" row {} names the picture {}, which is not packaged",
                       row.Idx, picture);
    }
    MakeMapCats();
    if (tempIAPCat)
        tempIAPCat->Init();
    if (visitCat)
        visitCat->Init();
    co_await NextFrame{};
}

// Each cat is made only while its reference is empty, so a repeated Init keeps the existing ones.
// Both become children of this manager's object instead of belonging to a stage.
void CatManager::MakeMapCats()
{
    Scene& scene = gameObject().scene();
    if (!tempIAPCat)
        if (const Template* tpl = Template::Load(kOfferCatTemplate))
            tempIAPCat = tpl->Instantiate(scene, &gameObject()).GetComponent<TempIAPCat>();
    if (!visitCat)
        if (const Template* tpl = Template::Load(kSellerTemplate))
            visitCat = tpl->Instantiate(scene, &gameObject()).GetComponent<VisitCat>();
}

Routine CatManager::Setting(std::vector<Ref<BlockItem>> partTimeStanding,
    std::vector<Ref<BlockItem>> chefStanding, std::vector<Ref<BlockItem>> partTimeBoxes,
    std::vector<Ref<BlockItem>> chefBoxes, Ref<BlockItem> hireStanding, Ref<Transform> iapSpot,
    Ref<Transform> visitSpot)
{
    // These are copies of the saved entries: CallMasterCat strikes them off as it places them, and
    // the save must keep its own.
    enteredStaffList.clear();
    for (const StaffData& staff : myStaffList())
        if (staff.enterType != StaffData::StaffType::None)
            enteredStaffList.push_back(staff);
    moveSpeedDict = {{StageAreaType::PartTimeArea, kBaseMoveSpeed},
                     {StageAreaType::ChefArea, kBaseMoveSpeed}};
    // Speed upgrades start again from zero here, so those that should count on this stage have to
    // be applied after Setting.
    moveSpeedPantrelValueDict = {{StageAreaType::PartTimeArea, 0.f}, {StageAreaType::ChefArea, 0.f}};
    // Indexing the emptied map creates an empty list for each of the two areas.
    readyCatDict.clear();
    readyCatDict[StageAreaType::PartTimeArea];
    readyCatDict[StageAreaType::ChefArea];
    standingBlockDict = {{StageAreaType::PartTimeArea, std::move(partTimeStanding)},
                         {StageAreaType::ChefArea, std::move(chefStanding)}};
    boxCreateBlockDict = {{StageAreaType::PartTimeArea, std::move(partTimeBoxes)},
                          {StageAreaType::ChefArea, std::move(chefBoxes)}};
    hireCatStandingBlock = hireStanding;
    boxBlockDict.clear();
    // One flag per box spot, all free. GetBoxBlock pairs flags and spots by position, so both must
    // keep the same length and order.
    for (const auto& [area, spots] : boxCreateBlockDict)
        boxBlockDict[area].assign(spots.size(), false);
    iapTrm = iapSpot;
    visitCatTrm = visitSpot;
    if (tempIAPCat)
        tempIAPCat->Delete();
    // The offer cat was hidden just above in every case. The watcher that can show it again starts
    // only while staff cat 3 is not owned and the stage has a spot for the offer.
    const std::vector<int32_t>& owned = myStaffIdxList();
    if (std::find(owned.begin(), owned.end(), kOfferStaffIndex) == owned.end() && iapTrm) {
        if (Stage* stage = StageManager::Instance().currentStage.get())
            stage->SetIAPTrm(false);
        // A watcher left from an earlier call is stopped first, so that two never wait side by
        // side.
        StopRoutine(iapCatChecker);
        iapCatChecker = StartRoutine(IapCatChecker());
    }
    if (visitCat) {
        // A stage without a seller's spot has no seller, rather than the last stage's left standing.
        if (visitCatTrm)
            visitCat->Spawn(visitCatTrm->position());
        else
            visitCat->Off();
        // Comes after Spawn so that it has the last word. If the defined opening value were 5, the
        // seller would be hidden on stage 4 and stand on stage 5.
        if (StageManager::Instance().currentStageData.Idx < Global::GetDefineIntValue("DOOR_TO_DOOR_OPEN"))
            visitCat->Off();
    }
    co_await NextFrame{};
}

// Looks at the level once a frame: 14 keeps waiting, 15 goes on. The references are tested after
// the wait because they may have changed meanwhile. GetStaffCat and Clear stop this routine.
Routine CatManager::IapCatChecker()
{
    while (CookingTableManager::Instance().GetGameLevel() < kOfferCatLevel)
        co_await NextFrame{};
    if (tempIAPCat && iapTrm)
        tempIAPCat->Spawn(iapTrm->position());
    if (Stage* stage = StageManager::Instance().currentStage.get())
        stage->SetIAPTrm(true);
}

void CatManager::CatLoad(int _count, StageAreaType _type)
{
    for (int i = 0; i < _count; ++i)
        settingCatList.push_back(_type);
}

// Call it once per stage: the queue is read here but emptied only by Clear. Cats queued earlier
// through CatLoad are placed before the albaNum floor cats added here.
void CatManager::CallMasterCat(int userType, int albaNum)
{
    masterCatArea = StageAreaType(userType);
    partTimeCatCount = albaNum;
    working = true;
    CatLoad(albaNum, StageAreaType::PartTimeArea);

    // The master cat is registered before the queued cats, which puts it at the front of an empty
    // catTotalList. GreetNewCat takes that front cat as the speaker.
    if (auto* master = PoolManager::Pop<MasterCat>({0, 0, 0}, &gameObject())) {
        // GetStandingBlock counts the idle cats before SettingCat adds this one. A master cat on
        // the floor gets spot 0, and two floor cats after it get spots 1 and 2.
        SettingCat(*master, masterCatArea, GetStandingBlock(masterCatArea));
        costumeCatList.push_back(master);
        master->SettingCostumeIndex(kMasterWearSlot);
        master->UpdateCostumeSetting();
        CostumeCatUpdate();
    }
    for (const StageAreaType area : settingCatList) {
        Cat* cat = nullptr;
        // Entered staff cats fill queued places instead of adding to them: two queued floor cats
        // and one entered staff cat give one staff cat and one plain cat.
        if (CheckEnteredStaff(area)) {
            // Copied by value, because the erase that follows would leave a pointer into
            // enteredStaffList dangling while the index is still needed.
            const StaffData staff = *GetEnteredStaff(area);
            std::erase_if(enteredStaffList,
                          [&](const StaffData& s) { return s.staffIndex == staff.staffIndex; });
            cat = MakeStaffCat(staff.staffIndex, area);
        } else {
            cat = MakePlainCat(area);
        }
        if (cat)
            SettingCat(*cat, area, GetStandingBlock(area));
    }
}

// Returns a dressed cat that counts for costume bonuses but is not yet placed; the caller passes
// it to SettingCat. The wear index is set before UpdateCostumeSetting so that the cat is dressed
// for its own index. Null when the pool gives no cat.
Cat* CatManager::MakeStaffCat(int32_t i, StageAreaType a)
{
    auto* staff = PoolManager::Pop<StaffCat>({0, 0, 0}, &gameObject());
    if (!staff)
        return nullptr;
    staff->SetSkeleton(StaffBody(i));
    staff->areaType = a;
    costumeCatList.push_back(staff);
    staff->SettingCostumeIndex(i);
    staff->UpdateCostumeSetting();
    CostumeCatUpdate();
    return staff;
}

// Any area other than ChefArea yields a floor cat. Plain cats do not enter costumeCatList, so no
// costume update is needed.
Cat* CatManager::MakePlainCat(StageAreaType a)
{
    if (a == StageAreaType::ChefArea)
        return PoolManager::Pop<ChefCat>({0, 0, 0}, &gameObject());
    return PoolManager::Pop<PartTimeCat>({0, 0, 0}, &gameObject());
}

const std::string& CatManager::StaffBody(int32_t staffIndex) const
{
    if (auto found = staffSkeletonDict.find(staffIndex); found != staffSkeletonDict.end())
        return found->second;
    // Static so that the returned reference outlives the call.
    static const std::string none;
    if (staffSkeletonData.empty())
        return none;
    Log::Warning("no body for staff cat {}; it wears the first staff body", staffIndex);
    return staffSkeletonData.front();
}

// Does not check for duplicates, so a cat must not be registered already; the hired cat's callers
// ask Working first. The block may be null, as GetStandingBlock returns null for an area without
// spots.
void CatManager::SettingCat(Cat& _cat, StageAreaType _type, BlockItem* _block)
{
    catTotalList.push_back(&_cat);
    _cat.SetData(_block, _type);
    IdleList(_type).push_back(&_cat);
    _cat.SpawnTween();
}

// Uses find because indexing would add an entry, which a const method cannot do. An area without a
// list counts as having no idle cats.
int CatManager::IdleCount(StageAreaType type) const
{
    const auto found = readyCatDict.find(type);
    return found == readyCatDict.end() ? 0 : int(found->second.size());
}

// The number of idle cats is the index of the next spot: with three idle cats the answer is spot
// 3, the fourth one. Nothing is reserved, so a second call before SettingCat returns the same
// spot.
BlockItem* CatManager::GetStandingBlock(StageAreaType _type)
{
    const std::vector<Ref<BlockItem>>& spots = standingBlockDict[_type];
    const size_t n = size_t(IdleCount(_type));
    if (n < spots.size())
        return spots[n].get();
    Log::Debug("no standing spot {} for the {} area; the cat stands on the first", n, int(_type));
    return spots.empty() ? nullptr : spots.front().get();
}

// Unlike GetStandingBlock, this reserves the spot it returns. For a spot taken by PlaceBox, the
// box's callback clears the flag again.
BlockItem* CatManager::GetBoxBlock(StageAreaType _type)
{
    std::vector<bool>& taken = boxBlockDict[_type];
    const std::vector<Ref<BlockItem>>& spots = boxCreateBlockDict[_type];
    for (size_t k = 0; k < taken.size() && k < spots.size(); ++k)
        if (!taken[k]) {
            taken[k] = true;
            return spots[k].get();
        }
    // With every box spot taken the new cat's box stands on the next standing spot instead of
    // nowhere.
    Log::Warning("no free box spot for the {} area; the box stands on a standing spot", int(_type));
    return GetStandingBlock(_type);
}

void CatManager::AddCat(int _count, StageAreaType _type)
{
    for (int n = 0; n < _count; ++n) {
        // Zero stands for a plain cat, which works because staff indices start at 2.
        int32_t staffIndex = 0;
        // Marking enterType at once makes the next round skip this staff cat. With one free staff
        // cat and a count of 2, the first box holds the staff cat and the second a plain one.
        if (StaffData* staff = CheckMyStaff(_type) ? GetMyStaff(_type) : nullptr) {
            staffIndex = staff->staffIndex;
            // The staff cat counts as joined from the moment its box stands.
            staff->enterType = StaffTypeOf(_type);
        }
        PlaceBox(_type, staffIndex != 0, staffIndex);
    }
}

void CatManager::PlaceBox(StageAreaType type, bool staff, int32_t staffIndex)
{
    BlockItem* spot = GetBoxBlock(type);
    const std::vector<Ref<BlockItem>>& spots = boxCreateBlockDict[type];
    // The spot may be the standing spot GetBoxBlock falls back on, which is not among the box
    // spots. The slot is then -1 and the callback has no flag to clear.
    const auto at = std::find_if(spots.begin(), spots.end(),
                                 [&](const Ref<BlockItem>& b) { return b.get() == spot; });
    const std::ptrdiff_t slot = at == spots.end() ? -1 : at - spots.begin();
    const glm::vec3 where = spot ? spot->blockPosition : glm::vec3(0);
    auto* box = PoolManager::Pop<CatBox>(where, &gameObject());
    if (!box)
        return;
    // The callback runs later, so it holds references it can test instead of raw pointers to a box
    // or spot that may be gone by then.
    Ref<CatBox> boxRef = box;
    Ref<BlockItem> spotRef = spot;
    box->SettingCallback([this, type, staff, staffIndex, slot, boxRef, spotRef] {
        Cat* cat = staff ? MakeStaffCat(staffIndex, type) : MakePlainCat(type);
        if (cat)
            SettingCat(*cat, type, spotRef.get());
        // Clear empties boxBlockDict, so a callback that comes after it finds a list of size zero
        // and must not write to it.
        if (slot >= 0 && size_t(slot) < boxBlockDict[type].size())
            boxBlockDict[type][size_t(slot)] = false;
        std::erase_if(catBoxList, [&](const Ref<CatBox>& b) { return !b || b == boxRef; });
        GreetNewCat();
    }, nullptr);
    catBoxList.push_back(box);
}

// The dialog hangs on the first registered cat's transform, so nothing is said when that cat is
// missing.
void CatManager::GreetNewCat()
{
    if (!StageManager::Instance().CheckStage(1, 1) || catTotalList.empty() || !catTotalList.front())
        return;
    TutorialManager::Instance().SetDialog(kGreetingKey, catTotalList.front()->transform(), kGreetingX,
                                          kGreetingY, kGreetingDelay, kGreetingSeconds);
}

// The const_cast only shares the search with GetMyStaff, which itself changes nothing.
bool CatManager::CheckMyStaff(StageAreaType _type) const
{
    return const_cast<CatManager*>(this)->GetMyStaff(_type) != nullptr;
}

// A current type of Sorting fits both areas, and enterType None means the cat has not joined. The
// pointer leads into the save's list, so do not keep it across GetStaffCat, which appends to that
// list and sorts it.
StaffData* CatManager::GetMyStaff(StageAreaType _type)
{
    const StaffData::StaffType wanted = StaffTypeOf(_type);
    for (StaffData& staff : myStaffList())
        if ((staff.currentType == wanted || staff.currentType == StaffData::StaffType::Sorting) &&
            staff.enterType == StaffData::StaffType::None)
            return &staff;
    return nullptr;
}

bool CatManager::CheckEnteredStaff(StageAreaType _type) const
{
    return const_cast<CatManager*>(this)->GetEnteredStaff(_type) != nullptr;
}

// Goes by enterType, the area the cat had joined, where GetMyStaff goes by currentType. The result
// points into enteredStaffList and is invalid once that list is erased from.
StaffData* CatManager::GetEnteredStaff(StageAreaType _type)
{
    const StaffData::StaffType wanted = StaffTypeOf(_type);
    for (StaffData& staff : enteredStaffList)
        if (staff.enterType == wanted || staff.enterType == StaffData::StaffType::Sorting)
            return &staff;
    return nullptr;
}

// The cat's own areaType picks the list. For the hired cat this return is also what makes
// HireCatBusy false, which the routines that end a hire wait for.
void CatManager::ReturnCat(Cat& _cat)
{
    _cat.Rest();
    std::deque<Ref<Cat>>& idle = IdleList(_cat.areaType);
    // A cat waits at most once in its idle list.
    if (std::find(idle.begin(), idle.end(), Ref<Cat>(&_cat)) == idle.end())
        idle.push_back(&_cat);
}

bool CatManager::CheckReadyCat(StageAreaType _areaType, Cat*& returnCat)
{
    returnCat = nullptr;
    std::deque<Ref<Cat>>& idle = IdleList(_areaType);
    std::erase_if(idle, [](const Ref<Cat>& cat) { return !cat; });
    if (idle.empty())
        return false;
    auto pick = idle.begin();
    // A skipped hired cat keeps its place in the list. From hired, A, B the result is A, leaving
    // hired, B; with the hired cat alone the answer is false.
    if (HireCatSkipped())
        pick = std::find_if(idle.begin(), idle.end(),
                            [&](const Ref<Cat>& cat) { return cat.get() != hireCat.get(); });
    if (pick == idle.end())
        return false;
    returnCat = pick->get();
    idle.erase(pick);
    return true;
}

// Takes nothing out; it counts the list as it stands, the hired cat included.
bool CatManager::CheckReadyCat(StageAreaType areaType) const { return IdleCount(areaType) > 0; }

// Takes the front entry whoever it is; the hired cat is not skipped here.
Cat* CatManager::GetReadyCat(StageAreaType _areaType)
{
    std::deque<Ref<Cat>>& idle = IdleList(_areaType);
    if (idle.empty())
        return nullptr;
    Cat* first = idle.front().get();
    idle.pop_front();
    return first;
}

// The totals are reset first, or each call would add the same bonuses again. The hired cat is not
// in costumeCatList, which is why it has its own step. Call this after each change of costume, of
// costumed cats or of the hire's state.
void CatManager::CostumeCatUpdate()
{
    CostumeManager::Instance().InitCostumeBuff();
    // Every costume cat adds its bonuses to the totals first; speeds and values read the totals,
    // so they are worked out only once all are in.
    for (const Ref<CostumeCat>& cat : costumeCatList)
        if (cat)
            cat->CostumeDataSetting();
    // The hired cat's bonuses count only while its hire runs.
    if (hireCat && !hireCat->InPool() && HireSystem::Instance().IsHiring())
        hireCat->CostumeDataSetting();
    for (const Ref<Cat>& cat : catTotalList)
        if (cat) {
            cat->SetMoveData();
            cat->ValueSetting();
        }
    // The upgrades' prices follow the costumes' discount, also when no costume cat is left.
    CostumeManager::Instance().AdjustCostumeBuff();
}

// Bonuses add up and do not multiply: 0.1 and 0.2 give 1.3, and no costume cats give 1.
void CatManager::CostumeProfitSetting()
{
    float sum = 0;
    for (const Ref<CostumeCat>& cat : costumeCatList)
        if (cat)
            sum += cat->profitValue;
    costumeProfit = 1 + sum;
}

// With 0.3 from upgrades and a costume multiplier of 1.5, the result is (1.7 + 0.3) * 1.5 = 3.0.
// An area missing from the tables counts as base speed with no upgrade.
float CatManager::GetMoveSpeed(StageAreaType type) const
{
    const auto base = moveSpeedDict.find(type);
    const auto added = moveSpeedPantrelValueDict.find(type);
    const float speed = (base == moveSpeedDict.end() ? kBaseMoveSpeed : base->second) +
                        (added == moveSpeedPantrelValueDict.end() ? 0.f : added->second);
    return speed * CostumeManager::Instance().GetMoveSpeed(type);
}

// Values add up until Setting resets them: 0.1 and then 0.2 make 0.3. Cats of both areas take
// their speed again, though only one area's value changed.
void CatManager::UpdateCatSpeedByPantrel(float value, StageAreaType type)
{
    moveSpeedPantrelValueDict[type] += value;
    for (const Ref<Cat>& cat : catTotalList)
        if (cat)
            cat->SetMoveData();
}

std::string CatManager::GetCatImage(int32_t index) const
{
    const auto found = catSpriteDict.find(index);
    return found == catSpriteDict.end() ? std::string() : found->second;
}

// The InPool tests keep a cat or box from being pushed twice. calledStaffList is left alone, so a
// staff cat still waiting can join on the next stage; DropJoinedCalls sorts out those that are
// placed by then. A hired cat that has stepped aside is not in catTotalList and stays with
// ReturnHireRoutine.
void CatManager::Clear()
{
    working = false;
    for (const Ref<Cat>& cat : catTotalList) {
        if (!cat)
            continue;
        if (cat.get() == hireCat.get())
            hireCat = nullptr;
        if (!cat->InPool())
            PoolManager::Push(*cat);
    }
    for (const Ref<CatBox>& box : catBoxList)
        if (box && !box->InPool())
            PoolManager::Push(*box);
    catBoxList.clear();
    readyCatDict.clear();
    catTotalList.clear();
    costumeCatList.clear();
    boxBlockDict.clear();
    settingCatList.clear();
    StopRoutine(iapCatChecker);
}

Routine CatManager::Over() { co_await NextFrame{}; }

// Staff cats that join a running stage, and the hired manager cat.

namespace {
/// The add-cat upgrade kinds, by the area their cats work in.
constexpr int kAddStaffUpgrade = 1;
constexpr int kAddChefUpgrade = 2;
/// Stages whose cooks carry every dish: the hired cat works the floor there.
constexpr int kDirectServeMapType = 1;
/// Costumes granted with a staff cat are on it a moment later.
constexpr double kRedressSeconds = 0.1;
constexpr int32_t kDebugStaffIndex = 2;
}  // namespace

void CatManager::GetStaffCat(int32_t idx)
{
    std::vector<int32_t>& owned = myStaffIdxList();
    if (std::find(owned.begin(), owned.end(), idx) != owned.end()) {
        Log::Debug("현재 스태프를 이미 가지고 있습니다.");
        return;
    }
    std::vector<StaffData>& staffList = myStaffList();
    staffList.push_back({StaffData::StaffType::Sorting, StaffData::StaffType::None, idx});
    owned.push_back(idx);
    if (idx == kOfferStaffIndex) {
        // The offer cat sells this staff cat's package: it leaves the stage once it is owned.
        StopRoutine(iapCatChecker);
        if (tempIAPCat)
            tempIAPCat->Delete();
        if (Stage* stage = StageManager::Instance().currentStage.get())
            stage->SetIAPTrm(false);
    }
    // Both lists get the same order by index. RepairStaffIndices compares them entry by entry and
    // would otherwise see a disagreement.
    std::sort(owned.begin(), owned.end());
    std::sort(staffList.begin(), staffList.end(),
              [](const StaffData& a, const StaffData& b) { return a.staffIndex < b.staffIndex; });
    // Queued even when it can join at once, because ChangeCat serves the front of the queue: a
    // staff cat called earlier goes first and this one waits its turn.
    calledStaffList.push_back(idx);
    if (working && UpgradeManager::Instance().RemainUpgrade())
        ChangeCat(nullptr);
}

bool CatManager::ChangeCat(Cat* cat)
{
    DropJoinedCalls();
    if (calledStaffList.empty())
        return false;
    if (cat != nullptr) {
        // Taken off the lists before it is hidden, so the dispatcher cannot hand a job to an
        // inactive cat.
        TakeOut(*cat);
        cat->gameObject().SetActive(false);
    }
    const int32_t i = calledStaffList.front();
    calledStaffList.pop_front();
    const StageAreaType a = masterCatArea;
    Cat* staff = MakeStaffCat(i, a);
    if (StaffData* joining = GetMyStaff(a)) {
        joining->enterType = StaffTypeOf(a);
    } else {
        // Its role was set to the other area while it waited: it works here for this stage, and
        // nothing in the save says it joined.
        Log::Warning("staff cat {} joins the {} area with no staff cat free to join it; none is marked",
                     i, int(a));
    }
    if (staff)
        SettingCat(*staff, a, GetBoxBlock(a));
    // One add-cat upgrade is used up for each staff cat that joins this way: kind 1 when the
    // master cat works the floor, kind 2 otherwise.
    UpgradeManager::Instance().DisableUpgrade(a == StageAreaType::PartTimeArea ? kAddStaffUpgrade
                                                                                 : kAddChefUpgrade);
    if (cat == nullptr && staff)
        StartRoutine(RedressStaffCo(staff));
    return true;
}

// An index with no entry in the staff list stays queued. The others keep their order.
void CatManager::DropJoinedCalls()
{
    // A cat called while nothing could take it may have joined the next stage with the stage's own
    // cats; a second cat of the same index would wear its costumes and count its bonuses twice.
    std::erase_if(calledStaffList, [](int32_t idx) {
        const std::vector<StaffData>& staffList = myStaffList();
        const auto staff = std::find_if(staffList.begin(), staffList.end(),
                                        [&](const StaffData& s) { return s.staffIndex == idx; });
        if (staff == staffList.end() || staff->enterType == StaffData::StaffType::None)
            return false;
        Log::Debug("staff cat {} has joined this stage already; it is no longer called", idx);
        return true;
    });
}

// Holds a Ref because the cat may be gone after the wait; the cast then gives null and nothing is
// dressed.
Routine CatManager::RedressStaffCo(Ref<Cat> staff)
{
    co_await Seconds(kRedressSeconds);
    if (auto* dressed = dynamic_cast<CostumeCat*>(staff.get())) {
        dressed->UpdateCostumeSetting();
        CostumeCatUpdate();
    }
}

// The cat's areaType must still be the area it was registered under, or its idle entry stays
// behind. costumeCatList is not touched.
void CatManager::TakeOut(Cat& cat)
{
    std::erase_if(IdleList(cat.areaType), [&](const Ref<Cat>& c) { return c.get() == &cat; });
    std::erase_if(catTotalList, [&](const Ref<Cat>& c) { return c.get() == &cat; });
}

// Means registered on the stage, idle cats included; HireCatBusy tells whether a job is held.
bool CatManager::Working(const Cat& cat) const
{
    return std::any_of(catTotalList.begin(), catTotalList.end(),
                       [&](const Ref<Cat>& c) { return c.get() == &cat; });
}

StageAreaType CatManager::HireArea() const
{
    return StageManager::Instance().currentStageData.Map_Type == kDirectServeMapType
               ? StageAreaType::PartTimeArea
               : StageAreaType::ChefArea;
}

// A hired cat that is not registered is not busy, for example one that only stands there after
// DelayHireCat. A registered one is busy when it is absent from the idle list, also when the area
// has no list at all.
bool CatManager::HireCatBusy() const
{
    if (!hireCat || !Working(*hireCat))
        return false;
    const auto idle = readyCatDict.find(hireCat->areaType);
    return idle == readyCatDict.end() ||
           std::none_of(idle->second.begin(), idle->second.end(),
                        [&](const Ref<Cat>& c) { return c.get() == hireCat.get(); });
}

// While ReturnHireRoutine waits with returnBool true the hire still runs, so the cat goes on
// getting jobs.
bool CatManager::HireCatSkipped() const
{
    // It finishes the job it holds and gets no new one: while its hire ends, and while it waits to
    // leave once the hire is over.
    return hireEndRoutine.IsRunning() || (returnHireRoutine.IsRunning() && !returnBool);
}

// The body is set on each call, even for a cat that already stands there, because the hired staff
// may have changed since.
tov::HireCat* CatManager::PopHireCat()
{
    if (!hireCat || hireCat->InPool())
        hireCat = PoolManager::Pop<tov::HireCat>({0, 0, 0}, &gameObject());
    if (!hireCat)
        return nullptr;
    const int32_t body = HireSystem::Instance().currentStaffData.Cat;
    if (const auto found = staffSkeletonDict.find(body); found != staffSkeletonDict.end()) {
        hireCat->SetSkeleton(found->second);
    } else {
        Log::Warning("no body for the hired cat {}; it wears its own", body);
        hireCat->SetSkeleton({});
    }
    return hireCat.get();
}

// The hire must already be running in HireSystem, since CostumeCatUpdate counts the hired cat's
// bonuses only then. The cat stands on its own spot and not on the area's next standing spot.
void CatManager::HireCat()
{
    tov::HireCat* hire = PopHireCat();
    if (!hire)
        return;
    if (!Working(*hire))
        SettingCat(*hire, HireArea(), hireCatStandingBlock.get());
    hire->Extend();
    hire->UpdateCostumeSetting();
    CostumeCatUpdate();
}

void CatManager::DelayHireCat()
{
    if (!hireCat || hireCat->InPool()) {
        tov::HireCat* hire = PopHireCat();
        if (!hire)
            return;
        // It stands there only: no idle list, no work.
        hire->SetData(hireCatStandingBlock.get(), HireArea());
        hire->UpdateCostumeSetting();
        // No hire runs, so the totals are made again without its bonuses.
        CostumeCatUpdate();
    }
    hireCat->StopByNext(hireCatStandingBlock.get());
}

// The ending is stopped first, or it would still take the cat off the stage later. Working then
// tells whether it had already done so: if it had, the cat is registered again; if not, it is
// still on the lists.
void CatManager::ExtendHire()
{
    // A hire that was ending goes on: the cat keeps working.
    StopRoutine(hireEndRoutine);
    if (!hireCat || hireCat->InPool()) {
        HireCat();
    } else {
        if (!Working(*hireCat))
            SettingCat(*hireCat, HireArea(), hireCatStandingBlock.get());
        hireCat->UpdateCostumeSetting();
        CostumeCatUpdate();
    }
    if (hireCat)
        hireCat->Extend();
}

// When ReturnHireRoutine is already waiting, clearing returnBool is enough, as that routine takes
// the cat out itself. Otherwise one ending routine is started, and repeated calls do not start
// another.
void CatManager::HireEnd()
{
    if (returnHireRoutine.IsRunning()) {
        returnBool = false;
        return;
    }
    if (!hireEndRoutine.IsRunning())
        hireEndRoutine = StartRoutine(HireEndRoutine());
}

Routine CatManager::HireEndRoutine()
{
    while (HireCatBusy())
        co_await NextFrame{};
    // Clearing the handle marks the ending as done for HireCatSkipped and for ReturnHireRoutine,
    // which both ask whether it runs.
    hireEndRoutine.Reset();
    if (!hireCat)
        co_return;
    TakeOut(*hireCat);
    CostumeCatUpdate();
    hireCat->Stop(hireCatStandingBlock.get());
}

// May be called while a hire still runs: the routine then waits for HireEnd. A second call during
// the wait does nothing.
void CatManager::ReturnHireCat()
{
    if (hireCat && !returnHireRoutine.IsRunning())
        returnHireRoutine = StartRoutine(ReturnHireRoutine());
}

Routine CatManager::ReturnHireRoutine()
{
    returnBool = HireSystem::Instance().IsHiring();
    // A cat that holds a job when the hire runs out finishes it first: the guest gets the dish.
    while (hireEndRoutine.IsRunning() || returnBool || HireCatBusy())
        co_await NextFrame{};
    returnHireRoutine.Reset();
    if (!hireCat)
        co_return;
    TakeOut(*hireCat);
    if (!hireCat->InPool())
        PoolManager::Push(*hireCat);
    // Let go before CostumeCatUpdate, so that the totals are made without this cat.
    hireCat = nullptr;
    CostumeCatUpdate();
}

void CatManager::Update()
{
    if (!Input::KeyDown("V") || !CheatUI::Allowed())
        return;
    // Once this staff cat is owned, further presses only write to the log.
    GetStaffCat(kDebugStaffIndex);
    Log::Debug("idle floor cats: {}", CurrentPartTimeCatCount());
}

}  // namespace tov
