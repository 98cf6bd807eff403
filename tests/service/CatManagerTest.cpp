#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/util/SUtil.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "progression/tutorial/WorldDialogUI.h"
#include "progression/visitcat/VisitCat.h"
#include "commerce/shop/TempIAPCat.h"
#include "service/cat/CatManager.h"
#include "service/cat/ChefCat.h"
#include "service/cat/MasterCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "support_game/TestPools.h"
#include "support_game/GameAssets.h"
#include "support_game/TestTables.h"
#include "world/box/AddBox.h"
#include "world/path/BlockItem.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

// A hat that speeds up its own cat's cooking from level 1 and a coat that speeds up every cat's
// walking from level 5; both earn 10 % profit a level row.
constexpr const char* kCostumes = R"([
  {"Idx": 1, "Grade": 1, "Type": 1, "Buff1": 2, "Buff1_Value": 10, "Resource": "head/head_001"},
  {"Idx": 2, "Grade": 2, "Type": 2, "Buff1": 9, "Buff1_Value": 20, "Resource": "cloth/cloth_001"}])";
constexpr const char* kGrades = R"([
  {"Idx": 1, "Grade": 1, "Max_Level": 10, "Buff_Level": "1"},
  {"Idx": 2, "Grade": 2, "Max_Level": 10, "Buff_Level": "5"}])";
constexpr const char* kLevels = R"([
  {"Idx": 1, "Grade": 1, "Level": 1, "Profit_Add": 10},
  {"Idx": 2, "Grade": 2, "Level": 1, "Profit_Add": 10},
  {"Idx": 3, "Grade": 2, "Level": 5, "Profit_Add": 10}])";

constexpr StageAreaType kFloor = StageAreaType::PartTimeArea;
constexpr StageAreaType kKitchen = StageAreaType::ChefArea;
constexpr float kBaseSpeed = 1.7f;

BuffGameData Buffs(std::vector<int32_t> levels, std::vector<int32_t> types, std::vector<int32_t> values)
{
    BuffGameData made;
    made.buffLevelList = std::move(levels);
    made.buffTypeList = std::move(types);
    made.buffValueList = std::move(values);
    return made;
}

/// The cat manager on a small stage of its own: four floor and three kitchen standing spots, one
/// floor and one kitchen box spot, and the real cat and box pools.
class CatManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        tables.Set("Costume", kCostumes);
        tables.Set("CostumeGrade", kGrades);
        tables.Set("CostumeLevel", kLevels);
        tables.Set("BuffType", "[]");
        tables.Set("Character", R"([{"Idx": 1, "Id": 1, "Type": 1, "Icon": "cat_ginger"}])");
        MakeTestPools(scene(), {"templates/world/CatBox", "templates/service/ChefCat", "templates/service/PartTimeCat",
                                "templates/service/MasterCat", "templates/service/StaffCat"});
        StageManager::Instance().currentStageData.Map_Type = 2;
        ASSERT_TRUE(tables.Run(CostumeManager::Instance().Init()));
        ASSERT_TRUE(tables.Run(Cats().Init()));
        Log::ClearErrors();
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        Log::ClearErrors();
        DataManager::GetSaveData() = SaveData{};
    }
    Scene& scene() { return tables.scene; }
    static CatManager& Cats() { return CatManager::Instance(); }

    std::vector<Ref<BlockItem>> Spots(int count, float y)
    {
        std::vector<Ref<BlockItem>> made;
        for (int i = 0; i < count; ++i) {
            GameObject& spot = scene().Create("spot");
            spot.transform().SetPosition({float(i), y, 0});
            auto& block = spot.AddComponent<BlockItem>();
            block.Init();
            made.push_back(&block);
        }
        return made;
    }
    /// The stage's spots go to the manager: floor spots at y 0, kitchen spots at y 5, box spots at
    /// y -3 (floor) and 8 (kitchen).
    void SetStage(int floorBoxes = 1)
    {
        floorSpots = Spots(4, 0);
        kitchenSpots = Spots(3, 5);
        floorBoxSpots = Spots(floorBoxes, -3);
        ASSERT_TRUE(tables.Run(Cats().Setting(floorSpots, kitchenSpots, floorBoxSpots, Spots(1, 8),
                                              nullptr, nullptr, nullptr)));
    }
    static glm::vec3 At(const Cat& cat) { return cat.transform().position(); }
    static std::vector<Cat*> Idle(StageAreaType area)
    {
        std::vector<Cat*> idle;
        for (const Ref<Cat>& cat : Cats().readyCatDict[area])
            idle.push_back(cat.get());
        return idle;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Time::Advance(1.f / 60);
            scene().Update();
        }
    }

    TestTables tables;
    std::vector<Ref<BlockItem>> floorSpots, kitchenSpots, floorBoxSpots;
};

// A kitchen master cat, two floor cats of a bought upgrade and two of the stage: the upgrade's
// cats queue first, every cat is idle on its own spot in placement order, and a fifth floor cat
// past the last spot stands on the first one.
TEST_F(CatManagerTest, TheStageStartsWithTheMasterCatAndTheQueuedCatsOnTheirSpots)
{
    SetStage();
    Cats().CatLoad(2, kFloor);
    Cats().CatLoad(1, kFloor);
    Cats().CallMasterCat(int(kKitchen), 2);
    EXPECT_EQ(Cats().settingCatList, std::vector<StageAreaType>(5, kFloor));

    ASSERT_EQ(Cats().catTotalList.size(), 6u);
    auto* master = dynamic_cast<MasterCat*>(Cats().catTotalList[0].get());
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->areaType, kKitchen);
    EXPECT_EQ(master->index, 1);
    EXPECT_EQ(At(*master), kitchenSpots[0]->blockPosition);
    ASSERT_EQ(Cats().costumeCatList.size(), 1u);
    EXPECT_EQ(Idle(kKitchen), std::vector<Cat*>{master});
    // Wearing no hat of its own, the cook in the kitchen wears the kitchen's.
    const Skeleton& rig = master->skeleton->skeleton();
    const Attachment* hat = rig.slots.at(size_t(rig.FindSlot("hat"))).attachment;
    ASSERT_NE(hat, nullptr) << "the kitchen cat has no hat";
    EXPECT_EQ(hat->picture, "rigs/cat/costume/chef_hat");

    const std::vector<Cat*> floor = Idle(kFloor);
    ASSERT_EQ(floor.size(), 5u);
    for (size_t i = 0; i < floor.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(dynamic_cast<PartTimeCat*>(floor[i]), nullptr);
        EXPECT_EQ(floor[i], Cats().catTotalList[i + 1].get());
        EXPECT_EQ(At(*floor[i]), floorSpots[i < 4 ? i : 0]->blockPosition);
        EXPECT_FLOAT_EQ(floor[i]->moveSpeed, kBaseSpeed);
        EXPECT_EQ(floor[i]->CurrentAnimation(), "idle");
    }
    // On a stage with a serving pass the floor cat wears its server's body.
    auto* server = static_cast<PartTimeCat*>(floor[0]);
    EXPECT_EQ(server->skeleton.get(), server->servingAsset.get());
    EXPECT_FALSE(server->partTimeAsset->gameObject().activeSelf());

    Cats().Clear();
    EXPECT_TRUE(Cats().catTotalList.empty());
    EXPECT_TRUE(master->InPool());
    EXPECT_TRUE(floor[4]->InPool());
}

// The dispatcher takes the oldest idle cat: cats that finish in the order Y, X, Z are taken Y, X,
// Z; a cat handed back twice still waits once; the kitchen's list is apart.
TEST_F(CatManagerTest, IdleCatsAreTakenInTheOrderTheyBecameIdle)
{
    SetStage();
    Cats().CallMasterCat(int(kKitchen), 3);
    Cat* x = nullptr;
    Cat* y = nullptr;
    Cat* z = nullptr;
    ASSERT_TRUE(Cats().CheckReadyCat(kFloor, x));
    ASSERT_TRUE(Cats().CheckReadyCat(kFloor, y));
    ASSERT_TRUE(Cats().CheckReadyCat(kFloor, z));
    Cat* none = nullptr;
    EXPECT_FALSE(Cats().CheckReadyCat(kFloor, none));
    EXPECT_EQ(none, nullptr);

    Cats().ReturnCat(*y);
    Cats().ReturnCat(*x);
    Cats().ReturnCat(*x);
    Cats().ReturnCat(*z);
    EXPECT_EQ(Cats().CurrentPartTimeCatCount(), 3);
    EXPECT_EQ(Cats().CurrentChefCatCount(), 1);
    EXPECT_EQ(y->CurrentAnimation(), "sleep");
    for (Cat* expected : {y, x, z}) {
        Cat* taken = nullptr;
        ASSERT_TRUE(Cats().CheckReadyCat(kFloor, taken));
        EXPECT_EQ(taken, expected);
    }
    EXPECT_FALSE(Cats().CheckReadyCat(kFloor));
    EXPECT_TRUE(Cats().CheckReadyCat(kKitchen));
}

// Two new floor cats on a stage with one floor box spot: the second box stands on the next
// standing spot instead of nowhere (logged). A tap opens the first box and seats an idle cat
// where it stood, and the box spot is free again.
TEST_F(CatManagerTest, ACatBoxOpenedByATapSeatsANewIdleCatWhereItStood)
{
    SetStage(1);
    Cats().CallMasterCat(int(kKitchen), 1);
    Cats().AddCat(2, kFloor);
    ASSERT_EQ(Cats().catBoxList.size(), 2u);
    CatBox& first = *Cats().catBoxList[0];
    EXPECT_EQ(first.transform().position(), floorBoxSpots[0]->blockPosition);
    EXPECT_EQ(Cats().catBoxList[1]->transform().position(), floorSpots[1]->blockPosition);
    EXPECT_EQ(Cats().boxBlockDict[kFloor], std::vector<bool>{true});

    first.Interact();
    Frames(90);
    EXPECT_TRUE(first.InPool());
    ASSERT_EQ(Cats().catBoxList.size(), 1u);
    EXPECT_EQ(Cats().boxBlockDict[kFloor], std::vector<bool>{false});
    const std::vector<Cat*> floor = Idle(kFloor);
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_NE(dynamic_cast<PartTimeCat*>(floor[1]), nullptr);
    EXPECT_EQ(At(*floor[1]), floorBoxSpots[0]->blockPosition);
    EXPECT_FLOAT_EQ(floor[1]->transform().localScale().x, 1.f) << "the cat has grown in";

    // On the first stage the master cat greets the new cat 3 s after the tap, for 3.5 s; elsewhere
    // it says nothing.
    const auto greeting = [&]() -> WorldDialogUI* {
        return Cats().catTotalList[0]->gameObject().GetComponentInChildren<WorldDialogUI>(true);
    };
    ASSERT_TRUE(StageManager::Instance().CheckStage(1, 1));
    ASSERT_NE(greeting(), nullptr);
    EXPECT_FALSE(greeting()->gameObject().activeSelf()) << "1.5 s after the tap it still waits";
    int waited = 0;
    while (!greeting()->gameObject().activeSelf() && waited < 240) {
        Frames(1);
        ++waited;
    }
    EXPECT_GT(waited, 60);
    EXPECT_LT(waited, 120);
    EXPECT_EQ(greeting()->textLocalKey, "tutorial_15");
    EXPECT_FLOAT_EQ(greeting()->transform().localPosition().y, 0.65f);
    Frames(200);
    EXPECT_NE(greeting(), nullptr);
    Frames(20);
    EXPECT_EQ(greeting(), nullptr);
    StageManager::Instance().currentStageCount = 2;
    Cats().catBoxList[0]->Interact();
    Frames(300);
    EXPECT_EQ(greeting(), nullptr);
    StageManager::Instance().currentStageCount = 1;
}

// An owned staff cat that may join either area is what the box holds; it counts as joined from the
// moment the box stands, wears its own body and wear slot, and a chef-only staff cat never joins
// the floor.
TEST_F(CatManagerTest, ABoxForANewCatHoldsAnOwnedStaffCatThatMayJoinTheArea)
{
    CatSaveData& save = DataManager::GetSaveData().catSaveData;
    save.staffList = {{StaffData::StaffType::Chef, StaffData::StaffType::None, 2},
                      {StaffData::StaffType::Sorting, StaffData::StaffType::None, 3}};
    save.staffIdxList = {2, 3};
    SetStage(2);
    Cats().CallMasterCat(int(kKitchen), 0);
    Cats().AddCat(2, kFloor);
    EXPECT_EQ(save.staffList[0].enterType, StaffData::StaffType::None);
    EXPECT_EQ(save.staffList[1].enterType, StaffData::StaffType::PartTime);

    for (const Ref<CatBox>& box : std::vector<Ref<CatBox>>(Cats().catBoxList))
        box->Interact();
    Frames(90);
    int staffCats = 0;
    for (Cat* cat : Idle(kFloor))
        if (auto* staff = dynamic_cast<StaffCat*>(cat)) {
            ++staffCats;
            EXPECT_EQ(staff->index, 3);
            EXPECT_EQ(staff->Body(), Cats().staffSkeletonData[1]);
            EXPECT_FLOAT_EQ(staff->makingSpeed, 1.f);
        }
    EXPECT_EQ(staffCats, 1);
    EXPECT_EQ(Cats().costumeCatList.size(), 2u);
}

// A staff cat that had joined the floor before a relaunch comes back in place of the first queued
// floor cat, in its own body.
TEST_F(CatManagerTest, AStaffCatThatHadJoinedComesBackWhenTheStageIsRebuilt)
{
    CatSaveData& save = DataManager::GetSaveData().catSaveData;
    save.staffList = {{StaffData::StaffType::Sorting, StaffData::StaffType::PartTime, 2}};
    save.staffIdxList = {2};
    SetStage();
    Cats().CallMasterCat(int(kFloor), 2);
    const std::vector<Cat*> floor = Idle(kFloor);
    ASSERT_EQ(floor.size(), 3u);
    auto* staff = dynamic_cast<StaffCat*>(floor[1]);
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->index, 2);
    EXPECT_EQ(staff->Body(), Cats().staffSkeletonData[0]);
    EXPECT_NE(dynamic_cast<PartTimeCat*>(floor[2]), nullptr);
    EXPECT_TRUE(Cats().enteredStaffList.empty());
}

// The saved indices are taken from each staff cat's own number when the two lists disagree, so
// that a gap in the numbers does not hand one cat another's body and costumes; an index past the
// bodies gets the first body.
TEST_F(CatManagerTest, StaffIndicesAreMendedFromTheStaffCatsAndEveryIndexHasABody)
{
    struct Case {
        std::vector<int32_t> staff, saved, mended;
    };
    const Case cases[] = {
        {{2, 4}, {}, {2, 4}},
        {{2, 4}, {2, 3}, {2, 4}},
        {{2, 3, 5}, {2, 3}, {2, 3, 5}},
        {{2, 3}, {2, 3}, {2, 3}},
        {{}, {2}, {}},
    };
    for (const Case& c : cases) {
        CatSaveData save;
        for (int32_t i : c.staff)
            save.staffList.push_back({StaffData::StaffType::Sorting, StaffData::StaffType::None, i});
        save.staffIdxList = c.saved;
        CatManager::RepairStaffIndices(save);
        EXPECT_EQ(save.staffIdxList, c.mended);
    }
    const auto& bodies = Cats().staffSkeletonData;
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(Cats().StaffBody(2), bodies[0]);
    EXPECT_EQ(Cats().StaffBody(int32_t(bodies.size()) + 1), bodies.back());
    EXPECT_EQ(Cats().StaffBody(int32_t(bodies.size()) + 2), bodies[0]);
    EXPECT_EQ(Cats().GetCatImage(1), "CatImageDataFolder/cat_ginger");
    EXPECT_EQ(Cats().GetCatImage(99), "");
}

// Two floor speed upgrades make the floor's base speed 2.3 and every floor cat follows; the
// kitchen's stays 1.7.
TEST_F(CatManagerTest, SpeedUpgradesRaiseTheirAreasWalkingSpeed)
{
    SetStage();
    Cats().CallMasterCat(int(kKitchen), 1);
    Cats().UpdateCatSpeedByPantrel(0.3f, kFloor);
    Cats().UpdateCatSpeedByPantrel(0.3f, kFloor);
    EXPECT_FLOAT_EQ(Cats().GetMoveSpeed(kFloor), 2.3f);
    EXPECT_FLOAT_EQ(Cats().GetMoveSpeed(kKitchen), kBaseSpeed);
    EXPECT_FLOAT_EQ(Idle(kFloor)[0]->moveSpeed, 2.3f);
    EXPECT_FLOAT_EQ(Idle(kKitchen)[0]->moveSpeed, kBaseSpeed);
}

// The master cat in the hat and a staff cat placed after it in the coat at level 5: the coat's
// bonus for all cats reaches the master cat too, since every total is in before any speed is
// worked out; redoing the drive counts nothing twice. The hat's own cooking bonus speeds the
// master cat, never the staff cat.
TEST_F(CatManagerTest, TheCostumeDriveAddsEveryBonusOnceBeforeAnySpeedIsWorkedOut)
{
    CatSaveData& save = DataManager::GetSaveData().catSaveData;
    save.staffList = {{StaffData::StaffType::Sorting, StaffData::StaffType::PartTime, 2}};
    save.staffIdxList = {2};
    CostumeManager& costumes = CostumeManager::Instance();
    costumes.AddGachaSaveData(1, 1, 1);
    costumes.AddGachaSaveData(2, 5, 2);
    costumes.AddGachaSaveData(1, 1, 2);
    SetStage();
    Cats().CallMasterCat(int(kFloor), 1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Cats().CostumeCatUpdate();
        const auto* master = dynamic_cast<MasterCat*>(Cats().catTotalList[0].get());
        const auto* staff = dynamic_cast<StaffCat*>(Cats().catTotalList[1].get());
        ASSERT_TRUE(master && staff);
        EXPECT_FLOAT_EQ(costumes.GetMoveSpeed(kFloor), 1.2f);
        EXPECT_FLOAT_EQ(master->moveSpeed, kBaseSpeed * 1.2f);
        EXPECT_FLOAT_EQ(staff->moveSpeed, kBaseSpeed * 1.2f);
        EXPECT_FLOAT_EQ(master->makingSpeed, 1.1f);
        EXPECT_FLOAT_EQ(staff->makingSpeed, 1.f);
        // Each wears level profit 10 %: one costume on the master cat, two on the staff cat.
        EXPECT_FLOAT_EQ(Cats().costumeProfit, 1.3f);
    }
}

// A costume whose bonus lists disagree in length gives only the bonuses all three lists hold, and
// a bonus that unlocks at a higher level adds nothing below it.
TEST_F(CatManagerTest, CostumeBonusesReadOnlyWholeEntriesAtTheirLevel)
{
    SetStage();
    Cats().CallMasterCat(int(kFloor), 0);
    auto& master = dynamic_cast<MasterCat&>(*Cats().catTotalList[0]);
    struct Case {
        BuffGameData buffs;
        int level;
        float making, moving;
    };
    const Case cases[] = {
        {Buffs({1, 1, 1}, {2, 6}, {10, 20, 30}), 1, 1.1f, 1.2f},
        {Buffs({1}, {2, 6}, {10, 20}), 1, 1.1f, 1.f},
        {Buffs({1, 1}, {2, 6}, {10}), 1, 1.1f, 1.f},
        {Buffs({5, 1}, {2, 6}, {10, 20}), 4, 1.f, 1.2f},
        {Buffs({5, 1}, {2, 6}, {10, 20}), 5, 1.1f, 1.2f},
    };
    for (const Case& c : cases) {
        Costume costume = Costume::Preview(1, c.level);
        costume.BuffData = c.buffs;
        master.makingSpeed_CostumeValue = 1;
        master.moveSpeed_CostumeValue = 1;
        master.BuffSetting(costume);
        EXPECT_FLOAT_EQ(master.makingSpeed_CostumeValue, c.making);
        EXPECT_FLOAT_EQ(master.moveSpeed_CostumeValue, c.moving);
    }
}

// A cat cooking at a spot straight above it shows its back, straight below its front, straight to
// its left the mirrored side, anywhere else the plain side; taking the dish it faces unmirrored.
TEST_F(CatManagerTest, ACookFacesItsSpot)
{
    SetStage();
    Cats().CallMasterCat(int(kKitchen), 0);
    Cat& cook = *Cats().catTotalList[0];
    const glm::vec3 at = At(cook);
    struct Case {
        glm::vec3 spot;
        const char* animation;
        float scaleX;
    };
    const Case cases[] = {
        {{0, 1, 0}, "cook_back", 1}, {{0, -1, 0}, "cook", 1}, {{-1, 0, 0}, "cook_side", -1},
        {{1, 0, 0}, "cook_side", 1}, {{-1, 1, 0}, "cook_side", 1},
    };
    for (const Case& c : cases) {
        cook.FaceSpot(at + c.spot);
        EXPECT_EQ(cook.CurrentAnimation(), c.animation);
        EXPECT_FLOAT_EQ(cook.skeleton->transform().localScale().x, c.scaleX);
    }
}

// Every "Character" row the game ships has its portrait; a row whose picture is missing has none.
TEST_F(CatManagerTest, EveryCatOfTheTableHasItsPicture)
{
    tables.Set("Character", TestTables::Shipped("Character"));
    ASSERT_TRUE(tables.Run(Cats().Init()));
    ASSERT_FALSE(Cats().characterDatas.empty());
    for (const CharacterData& row : Cats().characterDatas) {
        SCOPED_TRACE(row.Icon);
        const std::string picture = Cats().GetCatImage(row.Id);
        EXPECT_FALSE(picture.empty());
        EXPECT_TRUE(Resources::HasSprite(picture));
    }
    tables.Set("Character", R"([{"Idx": 1, "Id": 7, "Type": 1, "Icon": "cat_nobody"}])");
    ASSERT_TRUE(tables.Run(Cats().Init()));
    EXPECT_EQ(Cats().GetCatImage(7), "");
    EXPECT_FALSE(Log::Errors().empty()) << "a missing picture is a content error";
}

// The seller stands on its spot, drawn by its height, from the stage that opens the sales on, and
// is hidden before it or where the stage has no spot. The offer cat waits hidden.
TEST_F(CatManagerTest, TheSellerStandsOnItsSpotOnceTheSalesHaveOpened)
{
    tables.Set("Define", R"([{"Key": "DOOR_TO_DOOR_OPEN", "Value": "6"}])");
    tables.Set("LocalKey", "[]");
    ASSERT_TRUE(tables.Run(Global::Init()));
    ASSERT_TRUE(Cats().visitCat);
    ASSERT_TRUE(Cats().tempIAPCat);
    Transform& spot = scene().Create("VisitCatPoint").transform();
    spot.SetPosition({-2, 2, 0});
    struct Case {
        int idx;
        bool withSpot;
        bool shown;
    };
    const Case cases[] = {{5, true, false}, {6, true, true}, {9, true, true}, {9, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        StageManager::Instance().currentStageData.Idx = c.idx;
        Transform* seller = c.withSpot ? &spot : nullptr;
        ASSERT_TRUE(tables.Run(Cats().Setting({}, {}, {}, {}, nullptr, nullptr, seller)));
        EXPECT_EQ(Cats().visitCat->gameObject().activeSelf(), c.shown);
        EXPECT_FALSE(Cats().tempIAPCat->gameObject().activeSelf());
        if (c.shown) {
            EXPECT_EQ(Cats().visitCat->transform().position(), spot.position());
            EXPECT_EQ(Cats().visitCat->skeleton->sortingOrder, SUtil::GetSortingLayer(2));
        }
    }
}

}  // namespace
}  // namespace tov
