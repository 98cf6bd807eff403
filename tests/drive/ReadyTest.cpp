// `ready` waits for the game's start-up, and once that is over it answers at once, on whatever
// screen the player has gone to since.
#include <gtest/gtest.h>
#include <string>
#include "drive/DriveTest.h"

namespace tov {
namespace {

class ReadyTest : public DriveTest {};

TEST_F(ReadyTest, AnswersAtOnceOnAnyScreenOnceStartUpIsOver)
{
    for (const char* screen : {"WorldPanel", "ShopPanel", "CostumePanel", "InGamePanel"}) {
        SCOPED_TRACE(screen);
        Drive(std::string("show ") + screen);
        Drive("wait 1.2");
        const double before = Drive("state")["gameSeconds"];
        Drive("ready");
        EXPECT_LT(Drive("state")["gameSeconds"].get<double>() - before, 0.1);
    }
}

}  // namespace
}  // namespace tov
