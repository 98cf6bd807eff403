#include <cstdio>
#include "app/game/GameApp.h"
#include "app/game/PictureShow.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace {
// World units are canvas units here: the camera sees the canvas's 1920 units of height.
constexpr float kHalfCanvasHeight = 960;
constexpr const char* kShownPicture = "title/title_logo";

void BuildScene(tov::Scene& scene)
{
    auto& camera = scene.Create("Main Camera").AddComponent<tov::Camera>();
    camera.orthographicSize = kHalfCanvasHeight;
    auto& picture = scene.Create("Picture").AddComponent<tov::PictureShow>();
    picture.picture = kShownPicture;
}
}  // namespace

int main(int argc, char** argv)
{
    tov::AppOptions options;
    std::string error;
    if (!tov::AppOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    auto app = tov::GameApp::Create(options, BuildScene);
    if (!app)
        return 1;
    return app->Play();
}
