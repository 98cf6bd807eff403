// What the gallery takes from the driver: the list of screens, one opened by its class, where each
// label's text shows and at what size, and the contact sheet of the screenshots.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include "drive/DriveTest.h"
#include "platform/Images.h"
#include "platform/Platform.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class GalleryCommandsTest : public DriveTest {};

bool Has(const Json& list, const std::string& key)
{
    return std::ranges::find(list, Json(key)) != list.end();
}

TEST_F(GalleryCommandsTest, EveryListedScreenOpensByItsClass)
{
    const Json screens = Drive("screens");
    EXPECT_TRUE(Has(screens["panels"], "InGamePanel"));
    EXPECT_TRUE(Has(screens["panels"], "ShopPanel"));
    EXPECT_TRUE(Has(screens["popups"], "SettingPopup"));
    EXPECT_FALSE(Has(screens["panels"], "SettingPopup"));
    for (const Json& key : screens["panels"]) {
        Drive("show " + key.get<std::string>());
        Drive("wait 1.2");
        EXPECT_EQ(Drive("state")["panel"], key);
    }
    // A popup opens alone, over the main screen.
    Drive("show SettingPopup");
    Drive("show ReviewPopup");
    Drive("wait 1.2");
    const Json state = Drive("state");
    EXPECT_EQ(state["panel"], "InGamePanel");
    EXPECT_EQ(state["popup"], "ReviewPopup");
    EXPECT_FALSE(driver->Run("show NoSuchPopup").value("ok", true));
    EXPECT_FALSE(driver->Run("show").value("ok", true));
}

TEST_F(GalleryCommandsTest, LabelsSayWhereTheirTextShowsAndHowLarge)
{
    Drive("show SettingPopup");
    Drive("wait 1.2");
    int labels = 0;
    const Json items = Drive("ui")["items"];
    for (const Json& item : items) {
        SCOPED_TRACE(item.dump());
        if (!item["text"].is_string() || item["text"].get<std::string>().empty()) {
            EXPECT_TRUE(item["size"].is_null());
            continue;
        }
        ++labels;
        EXPECT_GT(item["size"].get<double>(), 0);
        if (item["textRect"].is_null() || item["clipped"].get<bool>())
            continue;
        // Text that fits lies inside its label's rectangle (give or take the rounding to pixels).
        const Json& r = item["rect"];
        const Json& t = item["textRect"];
        EXPECT_GE(t[0].get<double>(), r[0].get<double>() - 1);
        EXPECT_GE(t[1].get<double>(), r[1].get<double>() - 1);
        EXPECT_LE(t[0].get<double>() + t[2].get<double>(), r[0].get<double>() + r[2].get<double>() + 1);
        EXPECT_LE(t[1].get<double>() + t[3].get<double>(), r[1].get<double>() + r[3].get<double>() + 1);
        EXPECT_GT(t[2].get<double>(), 0);
    }
    EXPECT_GT(labels, 5);
}

TEST_F(GalleryCommandsTest, TheSheetLaysTheShotsOutInRows)
{
    const std::filesystem::path dir = dataDir / "sheet";
    std::filesystem::create_directories(dir);
    std::string files;
    for (const char* screen : {"SettingPopup", "ShopPanel", "GameQuitPopup"}) {
        const std::string file = (dir / (std::string(screen) + ".png")).string();
        Drive(std::string("show ") + screen);
        Drive("wait 1.2");
        Drive("shot " + file);
        files += " " + file;
    }
    const std::string sheet = (dir / "sheet.png").string();
    const Json two = Drive("sheet " + sheet + " 2 180" + files);
    const Json three = Drive("sheet " + sheet + " 3 180" + files);
    // Two columns make two rows of three shots, three columns one row.
    EXPECT_LT(two["width"].get<int>(), three["width"].get<int>());
    EXPECT_GT(two["height"].get<int>(), three["height"].get<int>());
    const std::optional<Bitmap> read = Platform::Get().images->Load(sheet);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, three["width"].get<int>());
    // Each picture keeps its shape at the width asked for.
    const Json small = Drive("sheet " + sheet + " 3 90" + files);
    EXPECT_LT(small["width"].get<int>(), three["width"].get<int>() * 2 / 3);
    const std::string missing = (dir / "missing.png").string();
    EXPECT_FALSE(driver->Run("sheet " + sheet + " 2 180 " + missing).value("ok", true));
    for (const char* shape : {" 0 180", " 2 0", " 2 5000", " 2"})
        EXPECT_FALSE(driver->Run("sheet " + sheet + shape + files).value("ok", true)) << shape;
}

}  // namespace
}  // namespace tov
