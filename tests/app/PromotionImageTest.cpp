/*
 * Downloads pictures into an Image through UIHandler::GetPromotionImage and checks what the Image
 * holds afterwards. The fixture builds a scene with just a canvas, the handler and one image, and
 * serves a small PNG and an HTML page from a local server. The outcome is looked for while the app
 * plays frames, so each test starts a download and then steps the frames itself. The successful
 * one stops as soon as a sprite is there; the failing ones have nothing to wait for and play a
 * fixed number of frames.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include "support/TestServers.h"
#include <chrono>
#include <cstdlib>
#include <thread>
#include "app/game/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Images.h"
#include "platform/Platform.h"

namespace tov {
namespace {

/// A promotion picture served from 127.0.0.1, and one address that has none.
class PromotionImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppOptions options;
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.vsync = false;
        app = GameApp::Create(options, [this](Scene& scene) {
            GameObject& ui = scene.Create("Canvas", nullptr, true);
            handler = &ui.AddComponent<UIHandler>();
            image = &scene.Create("icon", &ui, true).AddComponent<Image>();
        });
        ASSERT_TRUE(app);
        // A 3 × 2 picture, written the way the game writes its screenshots, then served.
        Bitmap picture{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
        // A file of this test's own: ctest runs the tests of this file side by side.
        const std::string file = ::testing::TempDir() + "promo-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                 std::to_string(getpid()) + ".png";
        ASSERT_TRUE(Platform::Get().images->SavePng(picture, file));
        std::string png;
        std::FILE* f = std::fopen(file.c_str(), "rb");
        // c is an int, so that a byte of 0xFF in the picture is not taken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;)
            png.push_back(char(c));
        std::fclose(f);
        std::remove(file.c_str());
        // The bytes are captured by value, because the server answers after SetUp and its local
        // string are gone.
        web.server.Get("/promo.png", [png](const httplib::Request&, httplib::Response& r) {
            r.set_content(png, "image/png");
        });
        // A successful answer whose body is no picture, unlike /missing.png, for which the server
        // has no handler.
        web.server.Get("/page.html", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html>not a picture</html>", "text/html");
        });
        web.Start();
    }
    void TearDown() override
    {
        // The app goes first, so that the client side is gone before the server stops.
        app.reset();
        web.Stop();
    }
    // Waits at most ten seconds of real time, while each frame is told that 1/60 s has passed. It
    // does not say whether the condition was met, so the caller has to check it again.
    void RunUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end)
            app->RunFrame(1.f / 60, false);
    }
    std::string Url(const std::string& path) const { return web.Url(path); }

    std::unique_ptr<GameApp> app;
    // Set by the scene builder and owned by the app's scene, as image is; both are invalid once
    // the app is reset.
    UIHandler* handler = nullptr;
    Image* image = nullptr;
    LocalServer web;
};

TEST_F(PromotionImageTest, ADownloadedPictureShowsAtItsOwnSize)
{
    // The picture is 3 × 2 and the call names 500 × 500; the sprite has to keep the picture's own
    // size.
    handler->GetPromotionImage(image, Url("/promo.png"), 500, 500);
    RunUntil([this] { return image->sprite() != nullptr; });
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->size, glm::vec2(3, 2));
    EXPECT_EQ(image->sprite()->pivot, glm::vec2(0, 0));
    EXPECT_NE(image->sprite()->texture, kNoTexture);
}

TEST_F(PromotionImageTest, AFailedDownloadLeavesThePictureAsItWas)
{
    // Compared by count, so errors logged before the download do not matter.
    const size_t errorsBefore = Log::Errors().size();
    handler->GetPromotionImage(image, Url("/missing.png"), 500, 500);
    // Sixty frames with a pause of 5 ms each give the answer at least 300 ms of real time to
    // arrive.
    for (int i = 0; i < 60; ++i) {
        app->RunFrame(1.f / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(Log::Errors().size(), errorsBefore);  // only logged as a warning
}

TEST_F(PromotionImageTest, AnAnswerThatIsNotAPictureIsReportedAndChangesNothing)
{
    ::testing::internal::CaptureStderr();
    handler->GetPromotionImage(image, Url("/page.html"), 500, 500);
    for (int i = 0; i < 60; ++i) {
        app->RunFrame(1.f / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The capture ends only after the loop, since the message is written while the frames run.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_NE(log.find("/page.html is not a picture"), std::string::npos) << log;
}

}  // namespace
}  // namespace tov
