/*
 * Checks how the stage manager compares the current position with an asked one, where a new save
 * begins, and that the shop makes no offers without its rows.
 */
#include <gtest/gtest.h>
#include "commerce/shop/BMManager.h"
#include "engine/core/Scene.h"
#include "foundation/save/DataManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

struct Gate {
    int area, stage;  // the saved position
    int askArea, askStage;
    // Expected answers of CheckStage, CheckMoreStage and CheckLessStage, in that order.
    bool same, atOrAfter, each;
};

TEST(StageGates, AnswerFromTheCurrentPosition)
{
    // CheckMoreStage compares area first, so 2-1 is past 1-5. CheckLessStage compares area and
    // stage separately: at 1-5, asking 2-3 gives false, since 5 > 3 although the area is lower.
    const Gate cases[] = {
        {1, 1, 1, 1, true, true, true},   {1, 1, 1, 2, false, false, true},
        {2, 1, 1, 5, false, true, false}, {2, 1, 1, 2, false, true, false},
        {2, 1, 3, 1, false, false, true}, {1, 5, 2, 3, false, false, false},
        {3, 4, 3, 4, true, true, true},   {3, 4, 3, 5, false, false, true},
    };
    Scene scene;
    auto& stages = StageManager::Instance();
    for (const Gate& g : cases) {
        SCOPED_TRACE(testing::Message() << "at " << g.area << "-" << g.stage << ", asking " << g.askArea
                                        << "-" << g.askStage);
        stages.currentAreaCount = g.area;
        stages.currentStageCount = g.stage;
        EXPECT_EQ(stages.CheckStage(g.askArea, g.askStage), g.same);
        EXPECT_EQ(stages.CheckMoreStage(g.askArea, g.askStage), g.atOrAfter);
        EXPECT_EQ(stages.CheckLessStage(g.askArea, g.askStage), g.each);
    }
}

TEST(StageGates, ANewSaveStandsAtTheFirstStage)
{
    // Nothing sets the position here, so the answer comes from the starting values.
    Scene scene;
    EXPECT_TRUE(StageManager::Instance().CheckStage(1, 1));
}

TEST(PackageOffers, WithoutShopRowsNoOfferIsMade)
{
    Scene scene;
    auto& shop = BMManager::Instance();
    EXPECT_FALSE(shop.CheckPackage_First("starter_package", true));
    EXPECT_FALSE(shop.CheckPackage_AutoShow("starter_package", true, 0));
    EXPECT_FALSE(shop.CheckPackage_AutoShow("x2_all_revenue", true, 1));
}

}  // namespace
}  // namespace tov
