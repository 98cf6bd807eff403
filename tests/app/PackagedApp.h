#pragma once
// For tests that draw the game's own pictures: the app over the built assets, without a window's
// rhythm, its scene made by the test.
#include <cstdlib>
#include <memory>
#include <string>
#include "app/game/GameApp.h"

namespace tov {

/// The built assets the tests run on (TOVALINE_ASSETS), or none.
inline std::string PackagedAssetDir()
{
    const char* dir = std::getenv("TOVALINE_ASSETS");
    return dir ? dir : "";
}

/// The app over the built assets; `build` makes its scene.
inline std::unique_ptr<GameApp> MakePackagedApp(const GameApp::SceneBuilder& build)
{
    AppOptions options;
    options.assetDir = PackagedAssetDir();
    options.vsync = false;
    return GameApp::Create(options, build);
}

}  // namespace tov
