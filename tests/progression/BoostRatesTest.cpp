#include <gtest/gtest.h>
#include "engine/core/Scene.h"
#include "foundation/save/DataManager.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/hire/HireSystem.h"

namespace tov {
namespace {

struct Timers {
    float booster, bigBooster, wings;
    float income, speed;
};

TEST(BoostRates, FollowTheRunningTimers)
{
    const Timers cases[] = {
        {0, 0, 0, 1, 1},   {60, 0, 0, 2, 1},   {0, 0.5f, 0, 5, 1},
        {60, 60, 0, 10, 1}, {0, 60, 0, 5, 1},  {0, 0, 0.1f, 1, 2},
        {-3, 0, -1, 1, 1},  {60, 60, 300, 10, 2},
    };
    Scene scene;
    const auto& boosts = EfficientSystem::Instance();
    auto& save = DataManager::GetSaveData().efficientSystemSaveData;
    for (const Timers& t : cases) {
        SCOPED_TRACE(testing::Message() << t.booster << " " << t.bigBooster << " " << t.wings);
        save.boosterTime = t.booster;
        save.bigBoosterTime = t.bigBooster;
        save.speedBuffTime = t.wings;
        EXPECT_EQ(boosts.GetTotalBoosterRate(), t.income);
        EXPECT_EQ(boosts.GetMakeSpeedRate(), t.speed);
        EXPECT_EQ(boosts.GetCatsMoveSpeedRate(), t.speed);
        EXPECT_EQ(boosts.GetGuestsMoveSpeedRate(), t.speed);
    }
}

TEST(BoostRates, UseTheSceneObjectsSettings)
{
    Scene scene;
    auto& boosts = EfficientSystem::Instance();
    boosts.guestsMoveSpeedRate = 1.5f;
    boosts.bigBoosterRate = 3;
    auto& save = DataManager::GetSaveData().efficientSystemSaveData;
    save.speedBuffTime = 10;
    save.bigBoosterTime = 10;
    EXPECT_EQ(boosts.GetGuestsMoveSpeedRate(), 1.5f);
    EXPECT_EQ(boosts.GetCatsMoveSpeedRate(), 2.f);
    EXPECT_EQ(boosts.GetTotalBoosterRate(), 3.f);
}

TEST(HireFlags, SavedTimeAloneHiresNobodyAndACoolDownBlocksTheNextHire)
{
    Scene scene;
    const auto& hire = HireSystem::Instance();
    auto& save = DataManager::GetSaveData().hireSystemSaveData;
    EXPECT_FALSE(hire.IsHiring());
    EXPECT_TRUE(hire.CanHire());
    save.remainHireTime = 120;  // no countdown runs between stages
    EXPECT_FALSE(hire.IsHiring());
    save.remainHireCoolTime = 30;
    EXPECT_FALSE(hire.CanHire());
}

}  // namespace
}  // namespace tov
