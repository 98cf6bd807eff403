// The stage's tappable objects in the game itself: `ui` lists them as map paths, a tap by such a
// path reaches the object through the game's own touch of the map, and what stands in the world
// costs a steady frame nothing.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "drive/DriveTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "service/dining/GuestTable.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Table.h"
#include "world/box/AddBox.h"
#include "world/daylight/DayLight.h"
#include "world/daylight/DayLightAction.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class MapPathsTest : public DriveTest {
protected:
    /// The map entries of the listing, by path.
    /// The listed map objects of one class (the cooking tables are tappable too).
    std::vector<Json> MapItems(const std::string& kind = "map/TableBox[")
    {
        std::vector<Json> found;
        const Json listing = Drive("ui");
        for (const Json& item : listing["items"])
            if (item["path"].get<std::string>().starts_with(kind))
                found.push_back(item);
        return found;
    }
    static std::vector<Table*> TablesOf(int index)
    {
        std::vector<Table*> tables;
        for (GuestTable* group : GuestTableManager::Instance().guestTableList)
            for (Table* table : group->GetTables())
                if (table->TableIndex() == index)
                    tables.push_back(table);
        return tables;
    }
};

// The first stage's dining room places a box for its next tables: the listing names it, a tap by
// that name opens it, its tables appear and its action runs once; then the listing has it no more.
TEST_F(MapPathsTest, ATableBoxOfTheDiningRoomIsListedAndATapByItsPathOpensItsTables)
{
    Drive("wait 1");
    const std::vector<Table*> tables = TablesOf(1);
    ASSERT_FALSE(tables.empty()) << "the first stage's room has tables to unlock";
    for (const Table* table : tables)
        EXPECT_FALSE(table->gameObject().activeSelf());
    EXPECT_TRUE(MapItems().empty()) << "no table box before one is placed";

    int opened = 0;
    GuestTableManager::Instance().InitTable(1, [&opened] { ++opened; });
    Drive("wait 0.3");
    const std::vector<Json> items = MapItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["path"], "map/TableBox[0]");
    EXPECT_EQ(items[0]["enabled"], true);
    EXPECT_TRUE(items[0]["text"].is_null());
    // Once its sparkles are all out, the box and its bobbing arrow cost a steady frame nothing.
    Drive("wait 2");
    EXPECT_EQ(Drive("bench 1")["allocationsPerFrame"], 0);

    Drive("tap map/TableBox[0]");
    Drive("tap map/TableBox[0]");  // a second tap while it opens asks for nothing more
    Drive("wait 1.5");
    EXPECT_EQ(opened, 1);
    for (const Table* table : tables)
        EXPECT_TRUE(table->gameObject().activeSelf());
    EXPECT_TRUE(MapItems().empty());
    EXPECT_TRUE(GuestTableManager::Instance().tableBoxList.empty());
    EXPECT_FALSE(driver->Run("tap map/TableBox[0]").value("ok", true)) << "no box is left to tap";
}

// A car standing in a dimming zone of the stage is dimmed once on entry, and the zone's overlap
// test every frame afterwards allocates nothing.
TEST_F(MapPathsTest, SomethingStandingInTheDayLightCostsAFrameNothing)
{
    Drive("wait 1");
    const DayLightAction* dimming = nullptr;
    Scene::Current()->ForEach([&dimming](GameObject& o) {
        if (const DayLightAction* zone = o.GetComponent<DayLightAction>(); zone && !dimming && !zone->isLightON)
            dimming = zone;
    });
    ASSERT_NE(dimming, nullptr) << "the first stage has a dimming zone";
    GameObject& car = Scene::Current()->Create("car");
    car.transform().SetPosition(dimming->transform().position());
    car.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    car.AddComponent<SpriteRenderer>();
    DayLightSprite& light = car.AddComponent<DayLightSprite>();
    Drive("wait 0.2");
    EXPECT_FALSE(light.light.curIsLight);
    EXPECT_EQ(Drive("bench 1")["allocationsPerFrame"], 0);
    EXPECT_FALSE(light.light.curIsLight);
}

}  // namespace
}  // namespace tov
