#pragma once
// A fixture that starts the game as the driver does and steers it through the driver's commands.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Driver.h"
#include "support_game/GameRunTest.h"

namespace tov {

class DriveTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        Start();
        driver = std::make_unique<Driver>(std::move(app), 1 / kFrame);
        Drive("ready");
    }
    void TearDown() override
    {
        driver.reset();
        GameRunTest::TearDown();
    }
    /// Runs one command line; it must succeed.
    nlohmann::ordered_json Drive(const std::string& line)
    {
        nlohmann::ordered_json answer = driver->Run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }

    std::unique_ptr<Driver> driver;
};

}  // namespace tov
