// The driver over the stage viewer: it is ready at once (it has no start-up of the game's), places
// the labels of its world-space canvas where they show, lists the stage's boxes as map paths, and a
// tap by such a path opens that box through the map's touch.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "Driver.h"
#include "app/game/AppOptions.h"
#include "app/game/GameApp.h"
#include "app/game/StageViewScene.h"
#include "engine/core/Time.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class StageViewDriveTest : public testing::Test {
protected:
    void SetUp() override
    {
        dataDir = std::filesystem::temp_directory_path() / ("tovaline-stageview-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        AppOptions options;
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.dataDir = dataDir.string();
        options.vsync = false;
        std::unique_ptr<GameApp> app =
            GameApp::Create(options, [](Scene& scene) { BuildStageViewScene(scene, 1, 2); });
        ASSERT_TRUE(app);
        driver = std::make_unique<Driver>(std::move(app), 60.f);
    }
    void TearDown() override
    {
        driver.reset();
        std::filesystem::remove_all(dataDir);
    }
    Json Drive(const std::string& line)
    {
        Json answer = driver->Run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    std::vector<std::string> MapPaths()
    {
        std::vector<std::string> paths;
        const Json listing = Drive("ui");
        for (const Json& item : listing["items"])
            if (const std::string path = item["path"]; path.starts_with("map/"))
                paths.push_back(path);
        return paths;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Driver> driver;
};

TEST_F(StageViewDriveTest, ReadyAtOnceWithItsIdsWhereTheyShowAndItsBoxesListedForTaps)
{
    const double before = Time::time();
    Drive("ready");
    EXPECT_LT(Time::time() - before, 1.0) << "the viewer has no start-up to wait for";
    // Area 1 stage 2 has a box for each cat still to come and one for the next tables; counted
    // from the top of the screen down.
    EXPECT_EQ(MapPaths(), (std::vector<std::string>{"map/CatBox[0]", "map/CatBox[1]", "map/CatBox[2]",
                                                    "map/CatBox[3]", "map/CatBox[4]", "map/TableBox[0]"}));
    // The waypoint ids stand in the world: their rectangles are where the camera shows them, an
    // id's label about 80 reference pixels wide (40 on this half-size screen).
    const Json listing = Drive("ui");
    int ids = 0;
    for (const Json& item : listing["items"])
        if (item["path"].get<std::string>().starts_with("WaypointIds/")) {
            ++ids;
            EXPECT_NEAR(item["rect"][2].get<double>(), 40, 2) << item.dump();
            EXPECT_NEAR(item["rect"][3].get<double>(), 15, 2) << item.dump();
        }
    EXPECT_GT(ids, 100);
    Drive("tap map/TableBox[0]");
    Drive("wait 1.5");
    Drive("tap map/CatBox[4]");
    Drive("wait 1.5");
    EXPECT_EQ(MapPaths(),
              (std::vector<std::string>{"map/CatBox[0]", "map/CatBox[1]", "map/CatBox[2]", "map/CatBox[3]"}));
}

}  // namespace
}  // namespace tov
