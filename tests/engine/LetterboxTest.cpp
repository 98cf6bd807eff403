#include <gtest/gtest.h>
#include <glm/vec4.hpp>
#include "engine/core/Input.h"
#include "engine/render/Letterbox.h"

namespace tov {
namespace {

struct BoxCase {
    IntSize output;
    Rect view;  // where the 9:16 game view must land, output pixels
};

TEST(Letterbox, FitsTheGameViewAndMapsBothWays)
{
    const BoxCase cases[] = {
        {{540, 960}, {0, 0, 540, 960}},       // exactly 9:16
        {{1080, 960}, {270, 0, 540, 960}},    // too wide: bars left and right
        {{540, 1200}, {0, 120, 540, 960}},    // too tall: bars above and below
        {{1080, 1920}, {0, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output.w << "x" << c.output.h);
        const Letterbox box(c.output);
        EXPECT_EQ(box.view(), c.view);
        // Canvas corners (y up) land on the view's corners (y down).
        EXPECT_EQ(box.CanvasToOutput({0, 0}), glm::vec2(c.view.x, c.view.yMax()));
        EXPECT_EQ(box.CanvasToOutput({1080, 1920}), glm::vec2(c.view.xMax(), c.view.y));
        for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(123.5f, 1700), glm::vec2(1080, 1920)}) {
            const glm::vec2 out = box.CanvasToOutput(p);
            const glm::vec4 viaMatrix = box.CanvasToOutputMatrix() * glm::vec4(p, 0, 1);
            EXPECT_NEAR(viaMatrix.x, out.x, 1e-3f);
            EXPECT_NEAR(viaMatrix.y, out.y, 1e-3f);
            const glm::vec2 back = box.OutputToCanvas(out);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            // The input's own mapping agrees with the letterbox it was given.
            box.ApplyToInput();
            const glm::vec2 input = Input::OutputToCanvas(out);
            EXPECT_NEAR(input.x, p.x, 1e-3f);
            EXPECT_NEAR(input.y, p.y, 1e-3f);
        }
    }
}

TEST(Letterbox, PointerInABarFallsOutsideTheCanvas)
{
    const Letterbox box({1080, 960});
    const glm::vec2 leftBar = box.OutputToCanvas({100, 480});
    EXPECT_LT(leftBar.x, 0);
    const glm::vec2 middle = box.OutputToCanvas({540, 480});
    EXPECT_NEAR(middle.x, 540, 1e-3f);
    EXPECT_NEAR(middle.y, 960, 1e-3f);
}

}  // namespace
}  // namespace tov
