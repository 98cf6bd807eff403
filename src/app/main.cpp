/*
 * Runs the game from the command line: unreadable options end it with exit code 2, an app that
 * cannot be created with 1, else Play's result is returned.
 */
#include <cstdio>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "app/game/SettingsFile.h"

int main(int argc, char** argv)
{
    tov::AppOptions options;
    std::string error;
    if (!tov::AppOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    options.player = true;
    tov::SettingsFile::Load();
    auto app = tov::GameApp::Create(options, tov::BuildGameScene);
    if (!app)
        return 1;
    tov::ConnectGameScene(*app);
    return app->Play();
}
