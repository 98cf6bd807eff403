#include <gtest/gtest.h>
#include "foundation/data/Global.h"

namespace {

/// Every test program of the game is a test build: the debug tools and test-only logic are on.
class TestBuild : public ::testing::Environment {
public:
    void SetUp() override { tov::Global::OverrideProjectSetting("isTestingLogicEnabled", true); }
};

[[maybe_unused]] const auto* const kTestBuild = ::testing::AddGlobalTestEnvironment(new TestBuild);

}  // namespace
