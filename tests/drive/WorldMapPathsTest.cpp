// The world map's cards are the entries of its list: the driver names them by the list's field,
// stage 1's card first, and each card's next button by its own name below it.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include "drive/DriveTest.h"
#include "foundation/data/Global.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class WorldMapPathsTest : public DriveTest {};

TEST_F(WorldMapPathsTest, TheCardsAreListedByTheListsFieldFromStageOne)
{
    Drive("tap InGamePanel/expandButton");
    Drive("wait 1.2");
    std::map<std::string, Json> byPath;
    const Json listing = Drive("ui");
    for (const Json& item : listing["items"])
        byPath[item["path"]] = item;
    const auto& rows = StageManager::Instance().currentAreaStageDataList;
    ASSERT_EQ(rows.size(), 7u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string card = "WorldPanel/stageUIList[" + std::to_string(i) + "]";
        SCOPED_TRACE(card);
        ASSERT_TRUE(byPath.contains(card + "/nextButton"));
        ASSERT_TRUE(byPath.contains(card + "/stageNameText"));
        EXPECT_EQ(byPath[card + "/stageNameText"]["text"], Global::GetLocalData(rows[i].Stage_Name));
        // No card's button takes a tap yet: the open card's gauge is empty, the others lie ahead.
        EXPECT_FALSE(byPath[card + "/nextButton"]["enabled"]);
    }
    // Stage 1 is at the bottom of the list, with stage 2 above it.
    EXPECT_GT(byPath["WorldPanel/stageUIList[0]/nextButton"]["rect"][1].get<double>(),
              byPath["WorldPanel/stageUIList[1]/nextButton"]["rect"][1].get<double>());
    Drive("tap WorldPanel/stageUIList[0]/nextButton");
    EXPECT_EQ(Drive("state")["panel"], "WorldPanel") << "the lock mark took the tap";
}

}  // namespace
}  // namespace tov
