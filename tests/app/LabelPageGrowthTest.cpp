// A label atlas page that grows while a frame is listed leaves no label of that frame squeezed.
#include <gtest/gtest.h>
#include "engine/ui/LabelAtlas.h"
#include "foundation/ui/UIHandler.h"
#include "support_game/GameRunTest.h"

namespace tov {
namespace {

using LabelPageGrowthTest = GameRunTest;

TEST_F(LabelPageGrowthTest, AFrameThatGrowsAPageDrawsAsTheNextOne)
{
    Start();
    UIHandler::ShowPopup("SettingPopup");
    Run(1.2f);
    // Dropping the pages makes the next frame lay out every label again from one low page, which
    // grows several times while that frame is listed.
    LabelAtlas& atlas = LabelAtlas::Shared();
    atlas.Reset();
    const uint32_t growths = atlas.Growths();
    const Bitmap first = app->Capture();
    ASSERT_GT(atlas.Growths(), growths) << "the frame should have made a page taller";
    const uint32_t settled = atlas.Growths();
    const Bitmap second = app->Capture();
    EXPECT_EQ(atlas.Growths(), settled);
    ASSERT_EQ(first.rgba.size(), second.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.rgba.size(); ++i)
        differing += first.rgba[i] != second.rgba[i];
    EXPECT_EQ(differing, 0u) << "the labels listed before the page grew show another slice of it";
}

}  // namespace
}  // namespace tov
