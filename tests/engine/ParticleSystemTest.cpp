/*
 * Steps particle systems through simulated time and checks how many particles live at chosen
 * moments, then draws one to check its look. Time stands still unless the fixture advances it, so
 * results do not depend on the speed of the machine. Time is global and is reset before each test,
 * while the scene belongs to the fixture.
 */
#include <gtest/gtest.h>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/world/ParticleSystem.h"
#include "support/RecordingRenderer.h"
#include "support/TestPictures.h"

namespace tov {
namespace {

constexpr float kFrame = 0.05f;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Run(float seconds)
    {
        // Half a frame of slack keeps rounding in the summed floats from adding or losing a step:
        // Run(0.5f) stops below 0.475 and so takes 10 steps. The clock moves before the scene, so
        // each update sees the new time.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            Time::Advance(kFrame);
            scene.Update();
        }
    }
    ParticleSystem& Make(GameObject* parent = nullptr)
    {
        return scene.Create("fx", parent).AddComponent<ParticleSystem>();
    }
    Scene scene;
};

TEST_F(ParticleSystemTest, BurstOnceLivesItsLifetime)
{
    ParticleSystem& fx = Make();
    fx.burst = 10;
    fx.lifetime = 1;
    Run(1);
    EXPECT_EQ(fx.ParticleCount(), 0);  // nothing happens before Play
    fx.Play();
    EXPECT_EQ(fx.ParticleCount(), 10);
    Run(0.5f);
    EXPECT_EQ(fx.ParticleCount(), 10);
    // 1.1 seconds after Play, past the lifetime of 1. Without a loop the system then stops playing
    // by itself.
    Run(0.6f);
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleSystemTest, RateFillsUpToASteadyCountAndStopLetsThemLiveOut)
{
    ParticleSystem& fx = Make();
    fx.rate = 20;
    fx.loop = true;
    fx.lifetime = 1;
    fx.Play();
    Run(0.5f);
    // 20 a second for half a second gives 10; one either way is allowed for where a frame falls.
    EXPECT_NEAR(fx.ParticleCount(), 10, 1);
    Run(3);
    // The steady count is rate times lifetime, 20 * 1, as births then balance deaths.
    EXPECT_NEAR(fx.ParticleCount(), 20, 1);
    fx.Stop();
    Run(0.5f);
    // Stop ends the births only: half a second later the younger half is left, and the system
    // counts as playing while they live.
    EXPECT_NEAR(fx.ParticleCount(), 10, 1);
    EXPECT_TRUE(fx.IsPlaying());
    Run(0.6f);
    EXPECT_EQ(fx.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingBurstsChildrenAndTheCap)
{
    ParticleSystem& fx = Make();
    fx.burst = 50;
    fx.maxParticles = 20;
    fx.duration = 0.5f;
    fx.lifetime = 0.3f;
    fx.loop = true;
    ParticleSystem& child = Make(&fx.gameObject());
    child.burst = 3;
    fx.Play();
    // The cap cuts the burst of 50 to 20, and playing the parent starts the child too.
    EXPECT_EQ(fx.ParticleCount(), 20);
    EXPECT_EQ(child.ParticleCount(), 3);
    Run(0.4f);
    // The burst dies at 0.3 and the next round starts at 0.5, so 0.4 falls in the gap and 0.6
    // finds fresh particles.
    EXPECT_EQ(fx.ParticleCount(), 0);  // between rounds
    Run(0.2f);
    EXPECT_EQ(fx.ParticleCount(), 20);  // the next round's burst
    fx.Stop(false);
    // Passing false stops the parent alone.
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverLife)
{
    test::TestPictures pictures;
    ParticleSystem& fx = Make();
    fx.SetSprite(pictures.Get("spark"));
    fx.burst = 1;
    fx.lifetime = 1;
    fx.speed = {0, 0};
    fx.startSize = 1;
    fx.endSize = 0;
    fx.startColor = Color{1, 1, 1, 1};
    fx.endColor = Color{0, 0, 0, 0};
    fx.Play();
    Run(0.5f);
    test::RecordingRenderer out;
    DrawList list;
    fx.Draw(list);
    list.Flush(out);
    ASSERT_EQ(out.calls.size(), 1u);
    const auto& corners = out.calls[0].corners;
    // Corners 0 and 2 lie on opposite sides of the quad, so their distance in x is its width:
    // halfway from 1 to 0.
    EXPECT_NEAR(corners[2].position.x - corners[0].position.x, 0.5f, 1e-3f);
    EXPECT_NEAR(corners[0].color.a, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace tov
