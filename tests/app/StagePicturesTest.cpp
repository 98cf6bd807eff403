// The stage world's pictures as the stage files, layouts and tables name them: each one baked, the
// tiles at the sizes the layouts lay them out by, the box's frames on one canvas.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/render/Sprite.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/DataTableManager.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"

namespace tov {
namespace {

// Both area loops count from 1 up to and including this number. A further area needs it raised, or
// that area's tiles, props and dishes go unchecked; only the table test at the end follows the
// rows themselves.
constexpr int kAreas = 3;

// Puts the area number in place of the first "{a}" and adds the common folder:
// "GuestTable/table_double_{a}_1" with area 2 gives "StageResources/GuestTable/table_double_2_1".
// The pattern must contain "{a}", because replace throws std::out_of_range when find returns npos.
std::string Area(const char* pattern, int area)
{
    std::string name = pattern;
    name.replace(name.find("{a}"), 3, std::to_string(area));
    return "StageResources/" + name;
}

class StagePicturesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The null test comes first so that Mount is not handed a null path. A skip raised in
        // SetUp also keeps the test body from running, so no picture is looked up without mounted
        // assets.
        const char* assets = std::getenv("TOVALINE_ASSETS");
        if (assets == nullptr || !Resources::Mount(assets))
            GTEST_SKIP() << "TOVALINE_ASSETS is not set";
    }
    static void ExpectBaked(const std::string& name)
    {
        // Expectations rather than assertions, so one run lists every missing picture. The name is
        // printed because the failing line is the same for all callers.
        EXPECT_TRUE(Resources::HasSprite(name)) << name;
        EXPECT_FALSE(Resources::GetSprite(name).placeholder) << name;
    }
};

TEST_F(StagePicturesTest, EveryAreaHasEveryPictureTheStagesNameAndItsDishes)
{
    const char* perArea[] = {
        "AreaIcon/area_{a}", "AreaBackground/area_{a}",
        "Room/floor_{a}", "Room/kitchen_floor_{a}", "Room/wall_{a}", "Room/window_{a}", "Room/door_{a}",
        "Room/road_{a}", "Room/drive_window_{a}", "Room/kitchen_wall_{a}",
        "Props/plant_{a}", "Props/shelf_{a}", "Props/lamp_{a}", "Props/rug_{a}", "Props/sign_{a}",
        "Props/crate_{a}", "Props/menu_board_{a}", "Props/frame_{a}",
        "GuestTable/table_{a}", "GuestTable/table_double_{a}_1", "GuestTable/table_double_{a}_2",
        "Seat/chair_{a}", "Seat/order_mat_{a}", "Seat/counter_{a}", "Seat/car_slot_{a}",
        "CookingTable/stand_{a}", "CookingTable/spot_{a}", "CookingTable/part_pot_{a}",
        "CookingTable/part_board_{a}", "CookingTable/part_jar_{a}",
        "ServingTable/pass_{a}", "ServingTable/pass_spot_{a}", "ServingTable/part_bell_{a}",
        "ServingTable/part_lamp_{a}", "DayLight/light_{a}",
    };
    for (int area = 1; area <= kAreas; ++area) {
        for (const char* pattern : perArea)
            ExpectBaked(Area(pattern, area));
        for (int stage = 1; stage <= 7; ++stage)
            ExpectBaked("StageResources/StageIcon/stage_" + std::to_string(area) + "_" + std::to_string(stage));
        // Dish icons lie outside StageResources, so their names are built here and not through
        // Area, which would add that folder.
        for (int dish = 1; dish <= 5; ++dish)
            ExpectBaked("FoodIconFolder/food_" + std::to_string(area) + "_" + std::to_string(dish));
    }
    for (const char* shared : {"Box/box", "Box/box_open_1", "Box/box_open_2", "Box/box_open_3", "Box/box_open_4",
                               "Box/box_shadow", "Box/box_spark", "Box/box_arrow"})
        ExpectBaked(std::string("StageResources/") + shared);
}

TEST_F(StagePicturesTest, TilesHaveTheSizesTheLayoutsLayThemOutBy)
{
    struct Case {
        const char* pattern;
        float w, h;
    };
    const Case cases[] = {
        {"Room/floor_{a}", 200, 200}, {"Room/kitchen_floor_{a}", 200, 200}, {"Room/road_{a}", 200, 200},
        {"Room/wall_{a}", 400, 300}, {"Room/kitchen_wall_{a}", 200, 120}, {"ServingTable/pass_{a}", 300, 160},
        {"AreaBackground/area_{a}", 1080, 1920},
    };
    for (int area = 1; area <= kAreas; ++area)
        for (const Case& c : cases) {
            const std::string name = Area(c.pattern, area);
            // Compared without a tolerance: the sizes are whole numbers that a float holds
            // exactly, so a tile one pixel off fails.
            EXPECT_EQ(Resources::GetSprite(name).size, glm::vec2(c.w, c.h)) << name;
        }
}

TEST_F(StagePicturesTest, TheBoxOpensOnItsOwnCanvasWithoutJumping)
{
    // Size and pivot together fix where a sprite is drawn, so frames that share both can be
    // swapped in place without the box shifting.
    const Sprite& closed = Resources::GetSprite("StageResources/Box/box");
    for (int frame = 1; frame <= 4; ++frame) {
        const Sprite& open = Resources::GetSprite("StageResources/Box/box_open_" + std::to_string(frame));
        EXPECT_EQ(open.size, closed.size) << frame;
        EXPECT_EQ(open.pivot, closed.pivot) << frame;
    }
}

TEST_F(StagePicturesTest, EveryStageAndAreaRowNamesABakedPicture)
{
    // A stage row must give the full resource name through GetStageIcon, whereas an area row holds
    // bare names that get their folder here.
    for (const StageData& row : DataTableManager::DBLoad<StageData>("Stage"))
        ExpectBaked(row.GetStageIcon());
    for (const AreaData& row : DataTableManager::DBLoad<AreaData>("Area")) {
        ExpectBaked("StageResources/AreaIcon/" + row.Icon);
        ExpectBaked("StageResources/AreaBackground/" + row.Background);
    }
}

}  // namespace
}  // namespace tov
