#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "progression/costume/CostumeManager.h"
#include "service/cat/CatManager.h"
#include "service/cat/ChefCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/Guest.h"
#include "service/order/OrderManager.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "service/OneTableRoom.h"
#include "support_game/TestPools.h"
#include "support_game/GameAssets.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

using testing_world::WaypointGrid;

/// Counts the dishes the challenge is told of.
struct CountingChallenge : ChallengeEvent {
    int orders = 0;
    void SetValue(eChallengeType type, int value) override
    {
        if (type == eChallengeType::Order)
            orders += value;
    }
};

constexpr int kDirectMapType = 1;
constexpr int kPassMapType = 2;
/// Where the dining table's serving counter puts the cat, and the pass's kitchen side.
const glm::vec3 kCounter{4, 3, 0};
const glm::vec3 kPassKitchenSide{4, 1, 0};

/// A room of one dining table (its counters on (4, 3)) and, when asked, a pass of one spot on
/// (4, 0), laid down from (4, 1) and taken from (4, -1), straight below the table's counter; the
/// cats come from their real pools.
class CatJobsTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        grid.Fill(-6, -2, 8, 8);
        grid.Build();
        grid.Frame();
        MakeTestPools(grid.scene, {"templates/service/ChefCat", "templates/service/PartTimeCat"});
        CostumeManager::Instance().InitCostumeBuff();
        CatManager& cats = CatManager::Instance();
        cats.StartRoutine(cats.Setting({}, {}, {}, {}, nullptr, nullptr, nullptr));
        grid.Frame();
        challenge = &grid.scene.Create("Challenge").AddComponent<CountingChallenge>();
        EventManager::challengeEvent = challenge;
        Log::ClearErrors();
    }
    void TearDown() override
    {
        EventManager::challengeEvent = nullptr;
        OrderManager::Instance().Stop();
        Log::SetQuiet(false);
        Log::ClearErrors();
    }
    void Room(bool withPass)
    {
        std::optional<ServingTableJson> pass;
        if (withPass) {
            pass.emplace();
            pass->position = {4, 0};
            pass->servingList.push_back({{0, 0}, {}, {0, 1}, {0, -1}});
        }
        LayOneTableRoom(grid, pass);
        // The dispatcher finds the pass as the stage's set-up has it do.
        OrderManager& orders = OrderManager::Instance();
        orders.StartRoutine(orders.Setting());
        grid.Frame();
    }
    Guest& SeatedGuest() { return tov::SeatedGuest(grid); }
    template <class T>
    T& PlacedCat(StageAreaType area, float x, float y)
    {
        T* cat = PoolManager::Pop<T>({x, y, 0}, nullptr);
        EXPECT_NE(cat, nullptr);
        CatManager::Instance().readyCatDict[area].clear();
        CatManager::Instance().SettingCat(*cat, area, &grid.At(x, y));
        Cat* taken = nullptr;
        CatManager::Instance().CheckReadyCat(area, taken);
        EXPECT_EQ(taken, cat);
        return *cat;
    }
    Food& NewFood() { return grid.scene.Create("food").AddComponent<Food>(); }
    void Walk(int frames = 600)
    {
        for (int i = 0; i < frames; ++i)
            grid.Frame();
    }
    static bool Idle(const Cat& cat)
    {
        for (const Ref<Cat>& idle : CatManager::Instance().readyCatDict[cat.areaType])
            if (idle.get() == &cat)
                return true;
        return false;
    }

    WaypointGrid grid;
    CountingChallenge* challenge = nullptr;
};

// A kitchen dish goes over the pass only on stages with one; a dish of a floor table, a kitchen
// dish on a stage whose cooks serve, and a kitchen dish on a stage that has no pass are carried to
// the table by their cook, who then goes idle.
TEST_F(CatJobsTest, ACookCarriesItsDishToTheTableOrToThePass)
{
    struct Case {
        const char* name;
        int mapType;
        bool pass;
        StageAreaType table;
        bool laidOnPass;
    };
    const Case cases[] = {
        {"kitchen dish, pass stage", kPassMapType, true, StageAreaType::ChefArea, true},
        {"kitchen dish, cooks serve", kDirectMapType, true, StageAreaType::ChefArea, false},
        {"floor dish, pass stage", kPassMapType, true, StageAreaType::PartTimeArea, false},
        {"kitchen dish, no pass", kPassMapType, false, StageAreaType::ChefArea, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageManager::Instance().currentStageData.Map_Type = c.mapType;
        Room(c.pass);
        Guest& guest = SeatedGuest();
        ChefCat& cook = PlacedCat<ChefCat>(StageAreaType::ChefArea, -2, 6);
        cook.myGuest = &guest;
        Food& dish = NewFood();
        cook.GetFood(dish, c.table);
        EXPECT_EQ(cook.myFood.get(), &dish);
        EXPECT_TRUE(cook.foodUIObj->activeSelf());
        Walk();
        const glm::vec3 end = c.laidOnPass ? kPassKitchenSide : kCounter;
        EXPECT_EQ(cook.transform().position(), end);
        EXPECT_EQ(cook.myFood.get(), nullptr);
        EXPECT_FALSE(cook.foodUIObj->activeSelf());
        EXPECT_TRUE(Idle(cook));
        EXPECT_EQ(cook.CurrentAnimation(), "sleep");
        EXPECT_EQ(challenge->orders, 1) << "a dish counts once, carried to the table or laid on the pass";
        challenge->orders = 0;
        ServingTable* pass = GuestTableManager::Instance().servingTable.get();
        EXPECT_EQ(pass ? pass->servingDataList.size() : 0u, c.laidOnPass ? 1u : 0u);
        const bool passMissing = !c.pass && c.mapType != kDirectMapType && c.table == StageAreaType::ChefArea;
        EXPECT_EQ(std::ranges::count(Log::Errors(), std::string("서빙 테이블이 왜 없지..?")), passMissing ? 1 : 0);
        Log::ClearErrors();
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        grid.Frame();
    }
}

// A floor cat fetches a dish from the pass and carries it up to its guest's table: the dish rides
// behind the cat while it walks away from the viewer, in front of it otherwise.
TEST_F(CatJobsTest, AFloorCatServesADishFromThePass)
{
    StageManager::Instance().currentStageData.Map_Type = kPassMapType;
    Room(true);
    Guest& guest = SeatedGuest();
    ServingTable& pass = *GuestTableManager::Instance().servingTable;
    Food& dish = NewFood();
    pass.ServingDataSetting(guest, dish, nullptr, *pass.servingAreaList[0]);
    std::optional<ServingData> record = pass.GetServingData(std::vector<Guest*>{&guest});
    ASSERT_TRUE(record);

    PartTimeCat& server = PlacedCat<PartTimeCat>(StageAreaType::PartTimeArea, -4, 0);
    server.ReceiveServing(*record);
    for (int i = 0; i < 600 && !server.myFood; ++i)
        grid.Frame();
    ASSERT_EQ(server.myFood.get(), &dish) << "the cat has taken the dish";
    EXPECT_TRUE(pass.servingAreaList[0]->foodList.empty());
    int walkingFrames = 0;
    int backFrames = 0;
    int misplaced = 0;
    for (int i = 0; i < 600 && server.myFood; ++i) {
        grid.Frame();
        if (!server.myFood || !server.IsMoving())
            continue;
        ++walkingFrames;
        backFrames += server.isBack ? 1 : 0;
        const Transform* held = dish.transform().parent();
        if (held != (server.isBack ? server.foodBackTrm.get() : server.foodFrontTrm.get()))
            ++misplaced;
        const auto* picture = dish.GetComponent<SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sortingLayer, server.skeleton->sortingLayer) << "drawn with the body, not under it";
    }
    EXPECT_GT(backFrames, 10);
    EXPECT_GT(walkingFrames, backFrames);
    // The dish follows at the walk's next step: the first frames of the carry may lag.
    EXPECT_LE(misplaced, 2);
    EXPECT_EQ(server.transform().position(), kCounter);
    EXPECT_EQ(server.myFood.get(), nullptr);
    EXPECT_TRUE(Idle(server));
    EXPECT_EQ(challenge->orders, 0) << "a dish from the pass was counted when it was laid there";
}

}  // namespace
}  // namespace tov
