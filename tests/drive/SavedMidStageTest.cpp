// A stage left in its middle comes back as it was. The autoplayer plays a fresh game into the
// kitchen's first stage (tables opened and levelled, upgrades bought, their cats and tables out
// of their boxes, a staff cat joined through an add-cat upgrade); the game is quit, or killed after
// its periodic write; a new game on the same folder must stand in the same restaurant (stage, table
// levels, bought upgrades replayed with their cats, tables, prices and speeds), hold the coins the
// file allows, and play on to the next stage with no error line.
#include "Driver.h"
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "service/cat/CatManager.h"
#include "support_game/GameRunTest.h"
#include "service/cat/ChefCat.h"
#include "service/cat/HireCat.h"
#include "service/cat/MasterCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Table.h"
#include "service/guest/GuestManager.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradeRows.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tov {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr float kFps = 60;
/// A Tuesday in 2023, away from the weekend's live events.
constexpr double kStart = 1.7e9;
constexpr uint64_t kSeed = 11;
/// The stage played into: the kitchen's first, with chefs and floor cats, boxes of both and the pass.
constexpr int kArea = 1, kStage = 3;
/// Long enough for a stage change: the next-stage screen, the build and its frames.
constexpr const char* kStageChangeWait = "wait 4";
/// The autoplayer plays on in steps this long until the restaurant has grown far enough.
constexpr double kPlayStep = 5;
constexpr int kMostSteps = 120;
/// The longest wait for the periodic write, and the play after it until the kill.
constexpr double kLongestWriteWait = DataManager::autoSaveSeconds + 5;
constexpr double kPlayAfterWrite = 10;
/// Game seconds to go on from the stage to the next one after the restart.
constexpr int kPlayOnSeconds = 3600;

std::string Fixed(double value)
{
    return fmt::format("{:.4f}", value);
}

const char* CatKind(const Cat& cat)
{
    if (dynamic_cast<const MasterCat*>(&cat))
        return "master";
    if (dynamic_cast<const StaffCat*>(&cat))
        return "staff";
    if (dynamic_cast<const tov::HireCat*>(&cat))
        return "hired";
    if (dynamic_cast<const ChefCat*>(&cat))
        return "chef";
    if (dynamic_cast<const PartTimeCat*>(&cat))
        return "floor";
    return "cat";
}

/// What a player sees of the running restaurant, each part as text so that two can be compared as a
/// whole: the stage, each cooking table (level, price, next level's price, cooking time, spots), the
/// upgrades (bought flags, prices), every working cat (area, kind, staff index, speeds), the areas'
/// walking speeds, the guests at once, the dining tables on and the staff cats' places. Coins apart.
Json Restaurant()
{
    Json r;
    const StageManager& stages = StageManager::Instance();
    r["stage"] = fmt::format("{}-{}", stages.currentAreaCount, stages.currentStageCount);
    Json tables = Json::array();
    for (const Ref<CookingTable>& table : CookingTableManager::Instance().GetCookingTableList()) {
        if (!table)
            continue;
        tables.push_back(fmt::format("level {}, sells for {}, next level {}, cooks in {} s, {} spots",
            table->GetCurrentLevel(), ToDecimalText(table->GetCurrentRevenue()),
            ToDecimalText(table->GetCurrentUpgradeCost()), Fixed(table->GetCurrentMakingTime()),
            table->GetCurrentCookingList().size()));
    }
    r["cookingTables"] = tables;
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    r["bought"] = DataManager::GetSaveData().gameSaveData.myPantrelCompleteList;
    Json prices = Json::array();
    for (const BarUpdateData& row : upgrades.barUpdateList)
        prices.push_back(ToDecimalText(upgrades.GetPrice(row)));
    r["upgradePrices"] = prices;
    std::multiset<std::string> cats;
    for (const Ref<Cat>& cat : CatManager::Instance().catTotalList)
        if (cat && cat->gameObject().activeInHierarchy()) {
            const auto* dressed = dynamic_cast<const CostumeCat*>(cat.get());
            cats.insert(fmt::format("{} in area {} (wears {}), walks {}, cooks x{}", CatKind(*cat),
                int(cat->areaType), dressed ? dressed->index : 0, Fixed(cat->moveSpeed),
                Fixed(cat->makingSpeed)));
        }
    r["cats"] = Json(std::vector<std::string>(cats.begin(), cats.end()));
    const CatManager& catManager = CatManager::Instance();
    r["floorSpeed"] = Fixed(catManager.GetMoveSpeed(StageAreaType::PartTimeArea));
    r["kitchenSpeed"] = Fixed(catManager.GetMoveSpeed(StageAreaType::ChefArea));
    r["guestsAtOnce"] = GuestManager::Instance().totalGuestCount;
    int tablesOn = 0;
    Scene::Current()->ForEach([&tablesOn](GameObject& o) { tablesOn += o.GetComponent<Table>() != nullptr; });
    r["diningTablesOn"] = tablesOn;
    Json staff = Json::array();
    for (const StaffData& s : DataManager::GetSaveData().catSaveData.staffList)
        staff.push_back(fmt::format("staff cat {} joined as {}", s.staffIndex, int(s.enterType)));
    r["staff"] = staff;
    return r;
}

/// Boxes standing unopened: a cat box, a box of dining tables or a cooking spot's box.
size_t BoxesWaiting()
{
    size_t boxes
        = CatManager::Instance().catBoxList.size() + GuestTableManager::Instance().tableBoxList.size();
    for (const Ref<CookingTable>& table : CookingTableManager::Instance().GetCookingTableList())
        if (table)
            boxes += table->PendingOpenings();
    return boxes;
}

/// The restaurant has grown far enough once a row of each kind that leaves a mark has been bought
/// with coins (cats from a box, dining tables from a box, a shorter cooking time, a dearer dish and
/// faster walking), a staff cat has taken its row, and no box waits to be opened.
bool GrownEnough(std::string& missing)
{
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    const std::vector<bool>& bought = DataManager::GetSaveData().gameSaveData.myPantrelCompleteList;
    std::set<std::string> kinds;
    for (size_t i = 0; i < upgrades.barUpdateList.size() && i < bought.size(); ++i) {
        if (!bought[i])
            continue;
        const BarUpdateData& row = upgrades.barUpdateList[i];
        switch (PantrelType(row.Type)) {
        case PantrelType::Add_Staff:
        case PantrelType::Add_Cheif:
            kinds.insert("cats");
            break;
        case PantrelType::Guest:
            if (row.Value1 != 0)
                kinds.insert("tables");
            break;
        case PantrelType::Cook_MakingTime:
            kinds.insert("time");
            break;
        case PantrelType::Cook_SellCoin:
        case PantrelType::AllCook_SellCoin:
            kinds.insert("price");
            break;
        case PantrelType::StaffMoving:
        case PantrelType::CheifMoving:
            kinds.insert("speed");
            break;
        default:
            break;
        }
    }
    missing.clear();
    for (const char* kind : { "cats", "tables", "time", "price", "speed" })
        if (!kinds.contains(kind))
            missing += std::string(missing.empty() ? "" : ", ") + kind;
    const auto& staff = DataManager::GetSaveData().catSaveData.staffList;
    if (staff.empty() || staff.front().enterType == StaffData::StaffType::None)
        missing += std::string(missing.empty() ? "" : ", ") + "a joined staff cat";
    if (BoxesWaiting() > 0)
        missing += std::string(missing.empty() ? "" : ", ") + "boxes opened";
    return missing.empty();
}

/// The game as the driver starts it, a test build (its key V grants a staff cat), on the data folder.
std::unique_ptr<Driver> StartDriver(const fs::path& dataDir, double now)
{
    Log::ClearErrors();
    AppOptions options = TestGameOptions(dataDir, now);
    options.seed = kSeed;
    auto app = GameApp::Create(options, [](Scene& scene) {
        Global::OverrideProjectSetting("isTestingLogicEnabled", true);
        BuildGameScene(scene);
    });
    if (!app)
        return nullptr;
    ConnectGameScene(*app);
    return std::make_unique<Driver>(std::move(app), kFps);
}

/// The first run, in a process of its own: plays into the stage and tells the parent, one JSON line
/// on `out`, what the restaurant looks like (or what went wrong). With `kill`, it waits for the
/// periodic write, plays on a little, tells, and then plays on until it is killed; otherwise it quits
/// as the player would, which writes the save, and tells after that.
[[noreturn]] void FirstRun(const fs::path& dataDir, bool kill, int out)
{
    const auto tell = [out](const Json& what) {
        const std::string line = what.dump() + "\n";
        for (size_t done = 0; done < line.size();) {
            const ssize_t n = ::write(out, line.data() + done, line.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
    };
    const auto fail = [&tell](const std::string& why) {
        tell(Json { { "error", why } });
        ::_exit(1);
    };
    std::unique_ptr<Driver> driver = StartDriver(dataDir, kStart);
    if (!driver)
        fail("the game did not start");
    const auto run = [&driver](const std::string& line) { return driver->Run(line); };
    if (!run("ready")["ok"].get<bool>())
        fail("start-up did not finish");
    // The test build's overlay clears the stages before it (the autoplayer's own way there has a
    // test of its own); the autoplayer plays this one from its start.
    run("tap CheatUI/popupController");
    for (int stage = 1; stage < kStage; ++stage) {
        run("tap CheatUI/clearStageBtn");
        run(kStageChangeWait);
    }
    run("tap CheatUI/popupController");
    const StageManager& stages = StageManager::Instance();
    if (stages.currentAreaCount != kArea || stages.currentStageCount != kStage)
        fail(fmt::format(
            "the overlay's clears led to stage {}-{}", stages.currentAreaCount, stages.currentStageCount));
    // A staff cat granted at the stage's start joins through the first add-cat row of the kitchen.
    run("key V");
    std::string missing;
    for (int step = 0; !GrownEnough(missing); ++step) {
        if (step == kMostSteps)
            fail("the restaurant did not grow far enough; missing: " + missing);
        run(fmt::format("play {} {} {}", kArea, kStage + 1, kPlayStep));
        if (stages.currentAreaCount != kArea || stages.currentStageCount != kStage)
            fail("the stage was cleared before the restaurant had grown; missing: " + missing);
    }
    Json told { { "restaurant", Restaurant() }, { "state", run("state") } };
    told["state"].erase("save");
    if (!kill) {
        run("quit");
        driver.reset();
        tell(told);
        ::_exit(0);
    }
    const fs::path save = dataDir / DataManager::savePath;
    const auto writtenAt = fs::last_write_time(save);
    told["coinsBeforeWrite"] = run("state")["coins"];
    const std::string oneFrame = fmt::format("wait {}", 1 / kFps);
    double waited = 0;
    for (; fs::last_write_time(save) == writtenAt; waited += 1 / kFps)
        if (waited > kLongestWriteWait)
            fail("no periodic write came");
        else
            run(oneFrame);
    told["restaurant"] = Restaurant();
    run(fmt::format("wait {}", kPlayAfterWrite));
    const Json atKill = run("state");
    told["coinsAtKill"] = atKill["coins"];
    told["secondsAfterWrite"] = kPlayAfterWrite;
    told["state"]["gameSeconds"] = atKill["gameSeconds"];
    tell(told);
    while (true)
        run("wait 1");
}

class SavedMidStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = fs::temp_directory_path()
            / ("tovaline-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
    }
    void TearDown() override
    {
        driver.reset();
        fs::remove_all(dataDir);
    }

    /// Runs the first game in a child process and returns what it told.
    Json PlayIntoTheStage(bool kill)
    {
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            FirstRun(dataDir, kill, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::string line;
        char c = 0;
        while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(pipeFds[0]);
        if (kill)
            ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Json told = Json::parse(line, nullptr, false);
        EXPECT_TRUE(told.is_object()) << "the first run told nothing; it ended with status " << status;
        if (!kill)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return told.is_object() ? told : Json::object();
    }

    /// The second game on the same folder, the clock going on from where the first one stood.
    void Restart(const Json& told)
    {
        const double played = told["state"].value("gameSeconds", 0.0);
        driver = StartDriver(dataDir, kStart + played + 1);
        ASSERT_TRUE(driver);
        const Json ready = driver->Run("ready");
        ASSERT_TRUE(ready["ok"].get<bool>()) << ready.dump();
    }

    /// The restaurant is the one left, and plays on to the next stage with no error line.
    void ExpectTheSameRestaurantThatPlaysOn(const Json& before)
    {
        const Json after = Restaurant();
        for (const auto& [part, value] : before.items())
            EXPECT_EQ(after[part], value) << part;
        const Json state = driver->Run("state");
        EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
        const Json played = driver->Run(fmt::format("play {} {} {}", kArea, kStage + 1, kPlayOnSeconds));
        EXPECT_TRUE(played["ok"].get<bool>()) << played.dump();
        const Json next = driver->Run("state");
        EXPECT_EQ(next["stage"], kStage + 1);
        EXPECT_TRUE(next["errors"].empty()) << next["errors"].dump();
    }

    fs::path dataDir;
    std::unique_ptr<Driver> driver;
};

TEST_F(SavedMidStageTest, AQuitInTheMiddleOfAStageComesBackToTheSameRestaurantAndPlaysOn)
{
    const Json told = PlayIntoTheStage(false);
    ASSERT_FALSE(told.contains("error")) << told.dump();
    ASSERT_TRUE(told.contains("restaurant")) << told.dump();
    const Json& before = told["restaurant"];
    EXPECT_TRUE(told["state"]["errors"].empty()) << told["state"]["errors"].dump();

    Restart(told);
    // Quitting wrote the record as it stood: not a coin is lost.
    EXPECT_EQ(driver->Run("state")["coins"], told["state"]["coins"]);
    ExpectTheSameRestaurantThatPlaysOn(before);
}

TEST_F(SavedMidStageTest, AKillAfterThePeriodicWriteComesBackToTheWrittenRestaurantAndPlaysOn)
{
    const Json told = PlayIntoTheStage(true);
    ASSERT_FALSE(told.contains("error")) << told.dump();
    ASSERT_TRUE(told.contains("restaurant")) << told.dump();
    std::ifstream in(dataDir / DataManager::savePath);
    std::stringstream text;
    text << in.rdbuf();
    const Json file = Json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(file.is_object()) << "the killed game's save does not parse";
    const BigInt written = *ParseBigInt(file["gameSaveData"]["myMoney"].get<std::string>());

    Restart(told);
    const BigInt loaded = *ParseBigInt(driver->Run("state")["coins"].get<std::string>());
    // The coins of the periodic write: no fewer than before it, no more than at the kill, which came
    // well within the half minute to the next write.
    EXPECT_EQ(loaded, written);
    EXPECT_GE(loaded, *ParseBigInt(told["coinsBeforeWrite"].get<std::string>()));
    EXPECT_LE(loaded, *ParseBigInt(told["coinsAtKill"].get<std::string>()));
    EXPECT_LT(told["secondsAfterWrite"].get<double>(), DataManager::autoSaveSeconds);
    ExpectTheSameRestaurantThatPlaysOn(told["restaurant"]);
}

} // namespace
} // namespace tov
