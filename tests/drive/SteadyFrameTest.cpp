// A steady frame, drawn, allocates nothing: on the main screen and with a popup open. The driver's
// own counter counts the main thread's allocations over a few frames.
#include <gtest/gtest.h>
#include "drive/DriveTest.h"

namespace tov {
namespace {

using SteadyFrameTest = DriveTest;

TEST_F(SteadyFrameTest, TheMainScreenAndTheSettingsAllocateNothingAFrame)
{
    // Well clear of the save's half-minute check, which writes the save's text when it comes.
    Drive("wait 1");
    EXPECT_EQ(Drive("bench 1")["allocationsPerFrame"], 0) << "on the main screen";
    Drive("tap InGamePanel/settingButton");
    Drive("wait 1.2");
    EXPECT_EQ(Drive("bench 1")["allocationsPerFrame"], 0) << "with the settings open";
}

}  // namespace
}  // namespace tov
