#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/Costume.h"
#include "progression/costume/CostumeManager.h"
#include "progression/hire/HireSystem.h"
#include "service/cat/CatManager.h"
#include "service/cat/ChefCat.h"
#include "service/cat/HireCat.h"
#include "service/cat/MasterCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "service/guest/Guest.h"
#include "service/order/Order.h"
#include "service/order/OrderManager.h"
#include "service/OneTableRoom.h"
#include "support_game/GameAssets.h"
#include "support_game/TestPools.h"
#include "support_game/TestTables.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"

namespace tov {
namespace {

using testing_world::WaypointGrid;

// The hired cat's hat earns 20 % on what guests pay for every dish and 40 % on its own dishes.
constexpr const char* kCostumes = R"([
  {"Idx": 1, "Grade": 1, "Type": 1, "Buff1": 15, "Buff1_Value": 20, "Buff2": 1, "Buff2_Value": 40,
   "Resource": "head/head_001"}])";
constexpr const char* kGrades = R"([{"Idx": 1, "Grade": 1, "Max_Level": 10, "Buff_Level": "1,1"}])";
constexpr const char* kLevels = R"([{"Idx": 1, "Grade": 1, "Level": 1, "Profit_Add": 10}])";

constexpr StageAreaType kFloor = StageAreaType::PartTimeArea;
constexpr StageAreaType kKitchen = StageAreaType::ChefArea;
constexpr int kDirectMapType = 1;
constexpr int kPassMapType = 2;
/// The dining table's serving counter, where a carried dish is handed over.
const glm::vec3 kCounter{4, 3, 0};
const glm::vec3 kHireSpot{6, 6, 0};
const glm::vec3 kFloorBoxSpot{-5, 2, 0};

/// The lines the log writes while it lives, debug lines too.
class LogLines {
public:
    // A file of the running test's own: ctest runs the tests of this file side by side.
    LogLines()
        : path(testing::TempDir() + "staffjoin-" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
               std::to_string(getpid()) + ".log")
    {
        Log::SetQuiet(false);
        Log::SetLevel(Log::Level::Debug);
        Log::WriteToFile(path);
    }
    ~LogLines()
    {
        Log::WriteToFile("");
        Log::SetLevel(Log::Level::Info);
        Log::SetQuiet(true);
        std::remove(path.c_str());
    }
    std::string Text() const
    {
        Log::Flush();
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path;
};

/// A stage of its own on a lattice from (-6, -2) to (8, 8): three floor standing spots on y 0, two
/// kitchen ones on y 6, a box spot for each area, the hired cat's spot at (6, 6), and one dining
/// table whose counters lie at (4, 3). The cats come from their real pools.
class StaffJoinTest : public testing::Test {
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
        tables.Set("Character", "[]");
        grid.Fill(-6, -2, 8, 8);
        grid.Build();
        grid.Frame();
        MakeTestPools(grid.scene, {"templates/world/CatBox", "templates/service/ChefCat",
                                   "templates/service/PartTimeCat", "templates/service/MasterCat",
                                   "templates/service/StaffCat", "templates/service/HireCat"});
        StageData& stage = StageManager::Instance().currentStageData;
        stage.Map_Type = kPassMapType;
        stage.User_Type = int(kFloor);
        ASSERT_TRUE(tables.Run(CostumeManager::Instance().Init()));
        ASSERT_TRUE(tables.Run(Cats().Init()));
        Log::ClearErrors();
    }
    void TearDown() override
    {
        OrderManager::Instance().Stop();
        Log::SetQuiet(false);
        Log::ClearErrors();
        DataManager::GetSaveData() = SaveData{};
    }
    static CatManager& Cats() { return CatManager::Instance(); }

    std::vector<Ref<BlockItem>> Spots(std::vector<glm::vec2> at)
    {
        std::vector<Ref<BlockItem>> made;
        for (glm::vec2 p : at)
            made.push_back(&grid.At(p.x, p.y));
        return made;
    }
    void SetStage(int floorBoxes = 1)
    {
        std::vector<glm::vec2> boxes;
        if (floorBoxes > 0)
            boxes.push_back(glm::vec2(kFloorBoxSpot));
        CatManager& cats = Cats();
        cats.StartRoutine(cats.Setting(Spots({{-4, 0}, {-3, 0}, {-2, 0}}), Spots({{-4, 6}, {-3, 6}}),
                                       Spots(boxes), Spots({{-5, 7}}), &grid.At(kHireSpot.x, kHireSpot.y),
                                       nullptr, nullptr));
        grid.Frame();
    }
    void Room() { LayOneTableRoom(grid); }
    /// The room with a serving pass at (4, 0), found by the dispatcher as the stage's set-up has it.
    void RoomWithPass()
    {
        ServingTableJson pass;
        pass.position = {4, 0};
        pass.servingList.push_back({{0, 0}, {}, {0, 1}, {0, -1}});
        LayOneTableRoom(grid, pass);
        OrderManager& orders = OrderManager::Instance();
        orders.StartRoutine(orders.Setting());
        grid.Frame();
    }
    Guest& SeatedGuest() { return tov::SeatedGuest(grid); }
    /// Takes `cat` off its idle list as the dispatcher would and sends it to the guest with a dish;
    /// the guest takes the dish out of the scene once it is handed over.
    void Carry(Cat& cat, Guest& guest)
    {
        EXPECT_TRUE(Take(cat));
        Food& dish = grid.scene.Create("food").AddComponent<Food>();
        cat.myGuest = &guest;
        cat.GetFood(dish, kFloor);
    }
    /// The dispatcher's pick of the area's idle cats, until it reaches `cat`; the others go back.
    static bool Take(Cat& cat)
    {
        std::vector<Cat*> others;
        bool found = false;
        for (Cat* taken = nullptr; Cats().CheckReadyCat(cat.areaType, taken);) {
            if (taken == &cat) {
                found = true;
                break;
            }
            others.push_back(taken);
        }
        for (Cat* other : others)
            Cats().ReturnCat(*other);
        return found;
    }
    void Walk(int frames = 600)
    {
        for (int i = 0; i < frames; ++i)
            grid.Frame();
    }
    /// `cat` carries a dish to the guest's counter and stays on as it was; the staff cat it does
    /// not make way for is still called.
    void DeliverAndStay(Cat& cat, Guest& guest, const char* why)
    {
        Carry(cat, guest);
        Walk();
        EXPECT_EQ(cat.transform().position(), kCounter);
        EXPECT_TRUE(Idle(cat)) << why;
        EXPECT_EQ(Cats().calledStaffList.size(), 1u);
    }
    /// `plain` carries a dish to the guest and, once it has handed it over, leaves its place to the
    /// called staff cat.
    void DeliverAndMakeWay(Cat& plain, Guest& guest)
    {
        Carry(plain, guest);
        Walk();
        EXPECT_EQ(plain.myFood.get(), nullptr) << "the dish was handed over";
        EXPECT_FALSE(plain.gameObject().activeSelf());
        EXPECT_FALSE(Idle(plain));
        EXPECT_TRUE(Cats().calledStaffList.empty());
    }
    static bool Idle(const Cat& cat)
    {
        const auto& idle = Cats().readyCatDict[cat.areaType];
        return std::any_of(idle.begin(), idle.end(), [&](const Ref<Cat>& c) { return c.get() == &cat; });
    }
    static bool Working(const Cat& cat)
    {
        const auto& all = Cats().catTotalList;
        return std::any_of(all.begin(), all.end(), [&](const Ref<Cat>& c) { return c.get() == &cat; });
    }
    template <class T>
    static std::vector<T*> CatsOf()
    {
        std::vector<T*> found;
        for (const Ref<Cat>& cat : Cats().catTotalList)
            if (auto* t = dynamic_cast<T*>(cat.get()))
                found.push_back(t);
        return found;
    }
    static std::vector<int32_t> Owned() { return DataManager::GetSaveData().catSaveData.staffIdxList; }
    static StaffData& Staff(size_t k) { return DataManager::GetSaveData().catSaveData.staffList.at(k); }
    /// A hire (or its extension) runs, with its countdown going, in the hat of the costume table.
    static void StartHire(bool extension = false)
    {
        HireSystem& hire = HireSystem::Instance();
        hire.hireTime = 600;
        hire.currentStaffData.Cat = 3;
        hire.currentStaffData.hatCostume = Costume::Preview(1, 1);
        DataManager::GetSaveData().hireSystemSaveData.remainHireTime = 300;
        (extension ? hire.extendRoutine : hire.hireRoutine) = true;
    }
    static void RunOut()
    {
        HireSystem& hire = HireSystem::Instance();
        DataManager::GetSaveData().hireSystemSaveData.remainHireTime = 0;
        hire.hireRoutine = false;
        hire.extendRoutine = false;
    }

    TestTables tables;
    WaypointGrid grid;
};

// While every add-cat upgrade is bought, a granted staff cat waits: the master cat and a plain cat
// of the other kind finish their deliveries as always, and the next plain floor cat to hand over a
// dish is hidden and gives its place to the staff cat, which stands idle on the free box spot.
TEST_F(StaffJoinTest, AGrantedStaffCatReplacesTheNextPlainWorkerAfterItsDelivery)
{
    SetStage();
    Room();
    Cats().CallMasterCat(int(kFloor), 1);
    auto* chef = PoolManager::Pop<ChefCat>({0, 0, 0}, nullptr);
    ASSERT_NE(chef, nullptr);
    Cats().SettingCat(*chef, kKitchen, &grid.At(-4, 6));
    Cats().GetStaffCat(2);
    EXPECT_EQ(Owned(), std::vector<int32_t>{2});
    EXPECT_EQ(Cats().calledStaffList, std::deque<int32_t>{2});
    ASSERT_EQ(Cats().catTotalList.size(), 3u);

    Guest& guest = SeatedGuest();
    MasterCat& master = *CatsOf<MasterCat>().at(0);
    PartTimeCat& plain = *CatsOf<PartTimeCat>().at(0);
    for (Cat* other : std::vector<Cat*>{&master, chef})
        DeliverAndStay(*other, guest, "only a plain worker of the master cat's kind gives its place");
    DeliverAndMakeWay(plain, guest);
    EXPECT_EQ(plain.transform().position(), kCounter);
    EXPECT_FALSE(Working(plain));

    const std::vector<StaffCat*> staff = CatsOf<StaffCat>();
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0]->index, 2);
    EXPECT_EQ(staff[0]->areaType, kFloor);
    EXPECT_EQ(staff[0]->Body(), Cats().staffSkeletonData[0]);
    EXPECT_EQ(staff[0]->transform().position(), kFloorBoxSpot);
    EXPECT_TRUE(Idle(*staff[0]));
    EXPECT_EQ(Staff(0).enterType, StaffData::StaffType::PartTime);
    EXPECT_EQ(Cats().costumeCatList.size(), 2u);
}

// The jobs whose end gives a plain worker's place to a called staff cat: a guest's order gauge and
// a dish carried from the pass do; a kitchen cat that lays its dish on the pass does not.
TEST_F(StaffJoinTest, WhichFinishedJobsGiveAPlainWorkersPlaceToACalledStaffCat)
{
    enum class Job { OrderGauge, ServeFromPass, LayOnPass };
    struct Case {
        const char* name;
        StageAreaType master;
        Job job;
        bool replaced;
    };
    const Case cases[] = {
        {"a guest's order gauge ends", kFloor, Job::OrderGauge, true},
        {"a dish carried from the pass", kFloor, Job::ServeFromPass, true},
        {"a kitchen dish laid on the pass", kKitchen, Job::LayOnPass, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::GetSaveData() = SaveData{};
        StageManager::Instance().currentStageData.User_Type = int(c.master);
        SetStage();
        RoomWithPass();
        Cats().CallMasterCat(int(c.master), 1);
        Cat* plain = nullptr;
        if (c.master == kKitchen) {
            plain = PoolManager::Pop<ChefCat>({0, 0, 0}, nullptr);
            ASSERT_NE(plain, nullptr);
            Cats().SettingCat(*plain, kKitchen, &grid.At(-3, 6));
        } else {
            plain = CatsOf<PartTimeCat>().at(0);
        }
        Cats().GetStaffCat(2);
        ASSERT_EQ(Cats().calledStaffList.size(), 1u);
        ASSERT_TRUE(Take(*plain));
        Guest& guest = SeatedGuest();
        ServingTable& pass = *GuestTableManager::Instance().servingTable;
        switch (c.job) {
        case Job::OrderGauge:
            plain->myGuest = &guest;
            guest.Order(plain, {tov::Order{nullptr, 1}});
            break;
        case Job::ServeFromPass: {
            Food& dish = grid.scene.Create("food").AddComponent<Food>();
            pass.ServingDataSetting(guest, dish, nullptr, *pass.servingAreaList[0]);
            const std::optional<ServingData> record = pass.GetServingData(std::vector<Guest*>{&guest});
            ASSERT_TRUE(record);
            plain->ReceiveServing(*record);
            break;
        }
        case Job::LayOnPass: {
            Food& dish = grid.scene.Create("food").AddComponent<Food>();
            plain->myGuest = &guest;
            plain->GetFood(dish, kKitchen);
            break;
        }
        }
        Walk();
        EXPECT_EQ(plain->myFood.get(), nullptr) << "the job is done";
        EXPECT_EQ(Working(*plain), !c.replaced);
        EXPECT_EQ(Idle(*plain), !c.replaced);
        EXPECT_EQ(plain->gameObject().activeSelf(), !c.replaced);
        EXPECT_EQ(Cats().calledStaffList.size(), c.replaced ? 0u : 1u);
        EXPECT_EQ(CatsOf<StaffCat>().size(), c.replaced ? 1u : 0u);
        EXPECT_EQ(pass.servingDataList.size(), c.job == Job::LayOnPass ? 1u : 0u);
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        grid.Frame();
        Cats().Clear();
        Cats().calledStaffList.clear();
    }
}

// Where the master cat works in the kitchen, it is the next plain kitchen cat to hand over a dish
// that gives its place to the granted staff cat; a plain floor cat finishes as always.
TEST_F(StaffJoinTest, OnAKitchenMastersStageAPlainKitchenCatGivesItsPlace)
{
    StageManager::Instance().currentStageData.User_Type = int(kKitchen);
    SetStage();
    Room();
    Cats().CallMasterCat(int(kKitchen), 1);
    auto* chef = PoolManager::Pop<ChefCat>({0, 0, 0}, nullptr);
    ASSERT_NE(chef, nullptr);
    Cats().SettingCat(*chef, kKitchen, &grid.At(-3, 6));
    Cats().GetStaffCat(2);
    ASSERT_EQ(Cats().calledStaffList, std::deque<int32_t>{2});
    const std::vector<PartTimeCat*> floorCats = CatsOf<PartTimeCat>();
    ASSERT_EQ(floorCats.size(), 1u);
    PartTimeCat* floorCat = floorCats[0];
    ChefCat& plain = *chef;

    Guest& guest = SeatedGuest();
    DeliverAndStay(*floorCat, guest, "a floor cat is not of the kitchen master's kind");
    DeliverAndMakeWay(plain, guest);
    const std::vector<StaffCat*> staff = CatsOf<StaffCat>();
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0]->areaType, kKitchen);
}

// A staff cat granted while nothing could take it stays called into the next stage, where it has
// joined already with the stage's own cats. It does not join a second time: the next plain floor
// cat to hand a dish over goes on working, and the called cat leaves the queue.
TEST_F(StaffJoinTest, ACalledStaffCatThatJoinedTheNextStageDoesNotJoinTwice)
{
    SetStage();
    Room();
    Cats().CallMasterCat(int(kFloor), 1);
    Cats().GetStaffCat(2);
    ASSERT_EQ(Cats().calledStaffList, std::deque<int32_t>{2});
    Cats().Clear();
    DataManager::GetSaveData().catSaveData.ClearStage();
    // The next stage gives the staff cat a row of its own, so it stands there from the start.
    Staff(0).enterType = StaffData::StaffType::PartTime;
    SetStage();
    Cats().CallMasterCat(int(kFloor), 2);
    ASSERT_EQ(CatsOf<StaffCat>().size(), 1u);
    ASSERT_EQ(CatsOf<PartTimeCat>().size(), 1u);
    PartTimeCat& plain = *CatsOf<PartTimeCat>().at(0);

    Guest& guest = SeatedGuest();
    Carry(plain, guest);
    Walk();
    EXPECT_EQ(plain.myFood.get(), nullptr) << "the dish was handed over";
    EXPECT_TRUE(plain.gameObject().activeSelf());
    EXPECT_TRUE(Idle(plain));
    EXPECT_TRUE(Cats().calledStaffList.empty());
    EXPECT_EQ(CatsOf<StaffCat>().size(), 1u);
    EXPECT_EQ(Cats().costumeCatList.size(), 2u) << "the master cat and staff cat 2, each once";
}

// An add-cat upgrade of the floor is still unbought: staff cat 2 stands at once on the floor's box
// spot and the upgrade shows as bought. A costume granted with it (the staff package grants three)
// is on it a tenth of a second later, its bonus in the totals.
TEST_F(StaffJoinTest, AStaffCatJoiningAtOnceWearsTheCostumesGrantedWithItAMomentLater)
{
    SetStage();
    Cats().CallMasterCat(int(kFloor), 1);
    UpgradeManager& upgrades = UpgradeManager::Instance();
    BarUpdateData addCat;
    addCat.Order = 1;
    addCat.Type = int(PantrelType::Add_Staff);
    addCat.Value2 = 1;
    upgrades.barUpdateList = {addCat};
    DataManager::GetSaveData().gameSaveData.myPantrelCompleteList = {false};

    Cats().GetStaffCat(2);
    CostumeManager::Instance().AddGachaSaveData(1, 1, 2);
    EXPECT_TRUE(Cats().calledStaffList.empty());
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myPantrelCompleteList, std::vector<bool>{true});
    const std::vector<StaffCat*> staff = CatsOf<StaffCat>();
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0]->transform().position(), kFloorBoxSpot);
    EXPECT_TRUE(Idle(*staff[0]));
    EXPECT_EQ(Staff(0).enterType, StaffData::StaffType::PartTime);
    EXPECT_EQ(CatsOf<PartTimeCat>().size(), 1u) << "no worker is replaced";
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.f);
    Walk(3);
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.f) << "not yet";
    Walk(6);
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.2f);
    upgrades.barUpdateList.clear();
}

// A staff cat that is owned already is granted again: only the debug line, the queue and the save
// stay as they were. Granting staff cat 3 takes the offer cat, which sells it, off the stage.
TEST_F(StaffJoinTest, AGrantOfAnOwnedStaffCatOnlyLogsAndStaffCat3TakesTheOfferCatAway)
{
    GameObject& stageObject = grid.scene.Create("stage");
    Stage& stage = stageObject.AddComponent<Stage>();
    GameObject& offerSpot = grid.scene.Create("iapSpot", &stageObject);
    stage.tempIapTrm = &offerSpot.transform();
    StageManager::Instance().currentStage = &stage;
    CatManager& cats = Cats();
    cats.StartRoutine(cats.Setting({}, {}, {}, {}, nullptr, &offerSpot.transform(), nullptr));
    grid.Frame();
    EXPECT_FALSE(offerSpot.activeSelf()) << "the offer waits for the tables' levels";

    cats.GetStaffCat(2);
    const SaveData before = DataManager::GetSaveData();
    {
        const LogLines log;
        cats.GetStaffCat(2);
        EXPECT_NE(log.Text().find("현재 스태프를 이미 가지고 있습니다."), std::string::npos);
    }
    EXPECT_EQ(Owned(), before.catSaveData.staffIdxList);
    EXPECT_EQ(DataManager::GetSaveData().catSaveData.staffList.size(), 1u);
    EXPECT_EQ(cats.calledStaffList, std::deque<int32_t>{2});

    offerSpot.SetActive(true);
    cats.GetStaffCat(3);
    EXPECT_FALSE(offerSpot.activeSelf());
    DataManager::GetSaveData().gameSaveData.myCraftingLevelList.assign(3, 10);
    StageManager::Instance().currentStageData.Food_Num = 3;
    Walk(5);
    EXPECT_FALSE(offerSpot.activeSelf()) << "the offer cat does not come back";
    EXPECT_EQ(Owned(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(cats.calledStaffList, (std::deque<int32_t>{2, 3}));
}

// Where the stage has no room for a joining staff cat it joins all the same, logged: without a
// free box spot it stands on the next standing spot; when its role was set to the other area while
// it waited, no staff cat's joined area changes.
TEST_F(StaffJoinTest, AJoiningStaffCatFallsBackWhereTheStageHasNoRoomForIt)
{
    struct Case {
        const char* name;
        int boxSpots;
        StaffData::StaffType role;
        glm::vec3 stands;
        StaffData::StaffType joined;
    };
    const Case cases[] = {
        {"box spot free", 1, StaffData::StaffType::Sorting, kFloorBoxSpot, StaffData::StaffType::PartTime},
        {"no box spot", 0, StaffData::StaffType::PartTime, {-3, 0, 0}, StaffData::StaffType::PartTime},
        {"kitchen role", 1, StaffData::StaffType::Chef, kFloorBoxSpot, StaffData::StaffType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::GetSaveData() = SaveData{};
        SetStage(c.boxSpots);
        Cats().CallMasterCat(int(kFloor), 1);
        Cats().GetStaffCat(2);
        Staff(0).currentType = c.role;
        PartTimeCat& plain = *CatsOf<PartTimeCat>().at(0);
        ASSERT_TRUE(Take(plain));
        Log::ClearErrors();
        {
            const LogLines log;
            EXPECT_TRUE(Cats().ChangeCat(&plain));
            const bool fellBack = c.boxSpots == 0 || c.joined == StaffData::StaffType::None;
            EXPECT_EQ(log.Text().find("[warning]") != std::string::npos, fellBack) << log.Text();
        }
        const std::vector<StaffCat*> staff = CatsOf<StaffCat>();
        ASSERT_EQ(staff.size(), 1u);
        EXPECT_EQ(staff[0]->transform().position(), c.stands);
        EXPECT_TRUE(Idle(*staff[0]));
        EXPECT_EQ(Staff(0).enterType, c.joined);
        EXPECT_FALSE(Cats().ChangeCat(nullptr)) << "the queue is empty";
        Cats().Clear();
    }
}

// A hire starts: the hired cat stands on its spot, idle, in the floor's list on stages whose cooks
// carry every dish and the kitchen's otherwise, in the body of the hired staff's number, its time
// gauge shown. A body number without a body leaves it in its own, logged.
TEST_F(StaffJoinTest, AHiredCatStandsOnItsSpotAndWorksInItsArea)
{
    struct Case {
        int mapType;
        int32_t body;
        StageAreaType area;
        std::string skin;
        bool logged;
    };
    const Case cases[] = {
        {kPassMapType, 3, kKitchen, "white", false},
        {kDirectMapType, 4, kFloor, "calico", false},
        {kPassMapType, 9, kKitchen, "siamese", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        StageManager::Instance().currentStageData.Map_Type = c.mapType;
        SetStage();
        StartHire();
        HireSystem::Instance().currentStaffData.Cat = c.body;
        {
            const LogLines log;
            Cats().HireCat();
            EXPECT_EQ(log.Text().find("no body for the hired cat") != std::string::npos, c.logged);
        }
        HireCat* hire = Cats().hireCat.get();
        ASSERT_NE(hire, nullptr);
        EXPECT_EQ(hire->areaType, c.area);
        EXPECT_EQ(hire->transform().position(), kHireSpot);
        EXPECT_TRUE(Idle(*hire));
        EXPECT_EQ(hire->Body(), c.skin);
        EXPECT_TRUE(hire->TimeGaugeShown());
        EXPECT_FALSE(hire->RehireShown());
        // A quarter of the hat's 10 % level profit and of its 40 % profit bonus, on its own dishes.
        EXPECT_FLOAT_EQ(hire->profitValue, 1.025f);
        EXPECT_FLOAT_EQ(hire->profitAdd_Hire_Costume, 1.1f);
        EXPECT_FLOAT_EQ(Cats().costumeProfit, 1.f);
        Cats().Clear();
        EXPECT_EQ(Cats().hireCat.get(), nullptr);
        EXPECT_TRUE(hire->InPool());
        RunOut();
    }
}

// The hire ends while the hired cat walks with a dish: it gets no new job, hands the dish over,
// then walks to its spot, where the re-hire button shows; the totals no longer hold the bonus its
// hat gives every guest's payment.
TEST_F(StaffJoinTest, AHireEndingMidDeliveryLetsTheCatDeliverFirst)
{
    StageManager::Instance().currentStageData.Map_Type = kDirectMapType;
    SetStage();
    Room();
    StartHire();
    Cats().HireCat();
    HireCat& hire = *Cats().hireCat;
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.2f);
    Guest& guest = SeatedGuest();
    Carry(hire, guest);
    Walk(20);
    ASSERT_TRUE(hire.myFood);

    RunOut();
    Cats().HireEnd();
    for (int i = 0; i < 600 && hire.myFood; ++i)
        grid.Frame();
    EXPECT_LT(glm::distance(hire.transform().position(), kCounter), 0.1f) << "it handed the dish over";
    for (int i = 0; i < 600; ++i) {
        Cat* taken = nullptr;
        EXPECT_FALSE(Cats().CheckReadyCat(kFloor, taken)) << "no new job for it";
        grid.Frame();
    }
    EXPECT_FALSE(Cats().hireEndRoutine.IsRunning());
    EXPECT_EQ(hire.transform().position(), kHireSpot);
    EXPECT_FALSE(Working(hire));
    EXPECT_FALSE(Idle(hire));
    EXPECT_TRUE(hire.RehireShown());
    EXPECT_FALSE(hire.TimeGaugeShown());
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.f);
}

// The hire runs out while the hired cat carries a dish, and an extension starts before it is back:
// it stays at work. It hands the dish over, waits in its idle list once, and is given jobs again.
TEST_F(StaffJoinTest, AnExtensionWhileTheHireEndsKeepsTheHiredCatAtWork)
{
    StageManager::Instance().currentStageData.Map_Type = kDirectMapType;
    SetStage();
    Room();
    StartHire();
    Cats().HireCat();
    HireCat& hire = *Cats().hireCat;
    Guest& guest = SeatedGuest();
    Carry(hire, guest);
    Walk(20);
    RunOut();
    Cats().HireEnd();
    Walk(2);
    ASSERT_TRUE(hire.myFood);
    StartHire(true);
    Cats().ExtendHire();
    EXPECT_FALSE(Cats().hireEndRoutine.IsRunning());
    EXPECT_TRUE(hire.TimeGaugeShown());
    Walk();
    EXPECT_EQ(hire.myFood.get(), nullptr) << "it handed the dish over";
    const auto isHire = [&](const Ref<Cat>& c) { return c.get() == &hire; };
    EXPECT_EQ(std::ranges::count_if(Cats().catTotalList, isHire), 1) << "registered once";
    EXPECT_EQ(std::ranges::count_if(Cats().readyCatDict[kFloor], isHire), 1);
    EXPECT_FALSE(hire.RehireShown());
    Cat* taken = nullptr;
    EXPECT_TRUE(Cats().CheckReadyCat(kFloor, taken));
    EXPECT_EQ(taken, &hire) << "it is given jobs again";
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.2f);
}

// A stage built in the cool-down shows the hired cat on its spot with its re-hire button, out of
// work and out of the totals; an extension puts it back to work, and once the hire is over for
// good it goes back to its pool.
TEST_F(StaffJoinTest, InTheCoolDownTheHiredCatStandsAsideUntilExtendedOrReturned)
{
    SetStage();
    HireSystem::Instance().currentStaffData.Cat = 2;
    HireSystem::Instance().currentStaffData.hatCostume = Costume::Preview(1, 1);
    Cats().DelayHireCat();
    HireCat* hire = Cats().hireCat.get();
    ASSERT_NE(hire, nullptr);
    EXPECT_EQ(hire->transform().position(), kHireSpot);
    EXPECT_TRUE(hire->RehireShown());
    EXPECT_FALSE(hire->TimeGaugeShown());
    EXPECT_FALSE(Working(*hire));
    EXPECT_FALSE(Cats().CheckReadyCat(kKitchen));
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.f);
    Cats().DelayHireCat();
    EXPECT_EQ(Cats().hireCat.get(), hire) << "the standing cat is kept";

    StartHire(true);
    Cats().ExtendHire();
    EXPECT_EQ(Cats().hireCat.get(), hire);
    EXPECT_TRUE(Idle(*hire));
    EXPECT_FALSE(hire->RehireShown());
    EXPECT_TRUE(hire->TimeGaugeShown());
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.2f);

    RunOut();
    Cats().HireEnd();
    Walk(5);
    Cats().ReturnHireCat();
    Walk(5);
    EXPECT_EQ(Cats().hireCat.get(), nullptr);
    EXPECT_TRUE(hire->InPool());
    EXPECT_FALSE(Cats().returnHireRoutine.IsRunning());
}

// The hire is given up while its extension runs and the cat carries a dish; the extension then
// runs out. The cat is not taken out with the dish in its paws: it gets no new job, hands the
// dish over, and only then goes back to its pool.
TEST_F(StaffJoinTest, AHiredCatReturnedMidJobFinishesItFirst)
{
    StageManager::Instance().currentStageData.Map_Type = kDirectMapType;
    SetStage();
    Room();
    StartHire(true);
    Cats().HireCat();
    HireCat& hire = *Cats().hireCat;
    Guest& guest = SeatedGuest();
    Carry(hire, guest);
    Walk(20);
    Cats().ReturnHireCat();
    EXPECT_TRUE(Cats().returnBool) << "the extension runs";
    Walk(5);
    EXPECT_EQ(Cats().hireCat.get(), &hire);

    RunOut();
    Cats().HireEnd();
    EXPECT_FALSE(Cats().returnBool);
    EXPECT_FALSE(Cats().hireEndRoutine.IsRunning()) << "the return routine takes it out, not the hire's end";
    Walk(2);
    ASSERT_EQ(Cats().hireCat.get(), &hire);
    EXPECT_TRUE(hire.myFood) << "still on its way";
    for (int i = 0; i < 600 && Cats().hireCat; ++i) {
        Cat* taken = nullptr;
        EXPECT_FALSE(Cats().CheckReadyCat(kFloor, taken)) << "no new job for it";
        grid.Frame();
    }
    EXPECT_EQ(Cats().hireCat.get(), nullptr);
    EXPECT_EQ(hire.myFood.get(), nullptr);
    EXPECT_EQ(hire.transform().position(), kCounter) << "it handed the dish over";
    EXPECT_TRUE(hire.InPool());
    EXPECT_FALSE(Working(hire));
    EXPECT_FLOAT_EQ(CostumeManager::Instance().orderRequire_Costume, 1.f);
}

// The key V grants staff cat 2 in a test build only.
TEST_F(StaffJoinTest, TheKeyVGrantsStaffCat2InTestBuildsOnly)
{
    SetStage();
    Cats().CallMasterCat(int(kFloor), 1);
    for (const bool testBuild : {false, true}) {
        SCOPED_TRACE(testBuild);
        Global::OverrideProjectSetting("isTestingLogicEnabled", testBuild);
        Input::BeginFrame();
        Input::Feed({InputEvent::Kind::KeyDown, {}, 0, "V"});
        grid.Frame();
        Input::BeginFrame();
        EXPECT_EQ(Owned(), testBuild ? std::vector<int32_t>{2} : std::vector<int32_t>{});
    }
}

}  // namespace
}  // namespace tov
