/*
 * Runs the game under a script's control, taking commands from standard input and printing one
 * JSON answer for each. The arguments are checked and gathered into the options first.
 * GameApp::Create then receives those options with a callback that applies the --set overrides and
 * builds the chosen scene. The finished app is handed to a Driver, which runs each line until it
 * reports quitting or the input ends. The exit code is 2 for a value refused by the checks here, 1
 * when no app is created or a command's answer is not ok, and 0 otherwise.
 */
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <CLI/CLI.hpp>
#include "Driver.h"
#include "app/game/GameScene.h"
#include "app/game/CharactersScene.h"
#include "app/game/ShowcaseScene.h"
#include "app/game/StageViewScene.h"
#include "engine/core/Log.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"

namespace {

// The --fps help text and its error message spell out these bounds as well, so change all three
// together.
constexpr double kLeastFps = 1, kMostFps = 1000;

struct Setting {
    std::string key;
    std::string value;
};

bool ParseSetting(const std::string& text, Setting& out)
{
    // Only the first '=' splits, so "A=b=c" gives key "A" and value "b=c", and "A=" gives an empty
    // value. Text with no '=' or with nothing before it is refused and leaves out untouched.
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    out = {text.substr(0, eq), text.substr(eq + 1)};
    return true;
}

/// Applies one --set: a build flag to true or false, or a text setting such as the content
/// server's address; false when the key is neither.
bool Apply(const Setting& s)
{
    // The value alone picks the route: exactly "true" or "false" goes to the build flags, and
    // anything else, "True" included, goes to the text settings.
    if (s.value == "true" || s.value == "false")
        return tov::Global::OverrideProjectSetting(s.key, s.value == "true");
    return tov::GameSettings::Set(s.key, s.value);
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Plays Tovaline for scripts: one command a line on standard input, one JSON answer a line."};
    // Seed, fps and size stay text here so that the parsers below can check them and the error
    // messages can quote what was typed. The defaults pass through the same checks.
    std::string dataDir, now, locale, size = "540x960", assetDir, seed = "0", fps = "60";
    bool offline = false;
    std::vector<std::string> sets;
    std::string sceneName = "game";
    std::string viewStage = "1_1";
    cli.add_option("--data-dir", dataDir, "the persistent data folder")->required();
    cli.add_option("--seed", seed, "the random seed");
    cli.add_option("--now", now, "the wall clock at launch, e.g. 2026-03-06T12:00:00Z");
    cli.add_option("--locale", locale, "the device language, e.g. de or zh-TW");
    cli.add_flag("--offline", offline, "the device has no network");
    cli.add_option("--size", size, "the window size WxH");
    cli.add_option("--fps", fps, "frames per second of game time, from 1 to 1000");
    cli.add_option("--set", sets, "KEY=VALUE: overrides one setting");
    cli.add_option("--assets", assetDir, "the asset folder (default: beside the binary)");
    cli.add_option("--scene", sceneName,
                   "game, or in a test build showcase (skeletons, skins and tweens), characters (every cat "
                   "body, guest and car in every animation) or stageview (a stage's waypoints, paths, "
                   "boxes and day light)")
        ->check(CLI::IsMember({"game", "showcase", "characters", "stageview"}));
    cli.add_option("--stage", viewStage, "AREA_STAGE: the stage that --scene stageview shows first, e.g. 2_5");
    // The macro returns from main on a parse error or --help, so nothing below runs in those
    // cases.
    CLI11_PARSE(cli, argc, argv);

    const auto parsedSeed = tov::AppOptions::ParseSeed(seed);
    if (!parsedSeed) {
        std::fprintf(stderr, "--seed wants a whole number from 0 to 18446744073709551615, not %s\n", seed.c_str());
        return 2;
    }
    const auto parsedFps = tov::AppOptions::ParseNumber(fps, kLeastFps, kMostFps);
    if (!parsedFps) {
        std::fprintf(stderr, "--fps wants a number from 1 to 1000, not %s\n", fps.c_str());
        return 2;
    }
    tov::AppOptions options;
    options.dataDir = dataDir;
    options.locale = locale;
    options.seed = *parsedSeed;
    options.assetDir = assetDir;
    options.vsync = false;
    options.offline = offline;
    const auto parsedSize = tov::AppOptions::ParseSize(size);
    if (!parsedSize) {
        std::fprintf(stderr, "--size wants WxH, not %s\n", size.c_str());
        return 2;
    }
    options.size = *parsedSize;
    // The driver's clock is always virtual: it starts at --now, or at the real time.
    options.now = now.empty() ? std::optional<double>(double(std::time(nullptr)))
                              : tov::AppOptions::ParseInstant(now);
    if (!options.now) {
        std::fprintf(stderr, "--now wants YYYY-MM-DDTHH:MM:SSZ or seconds since 1970, within the years 1 to 9999, not %s\n",
                     now.c_str());
        return 2;
    }
    // The settings are applied once the assets are mounted, since the build's own record is
    // packaged with them, and before the scene is built, which reads them.
    const bool showcase = sceneName == "showcase";
    const bool stageView = sceneName == "stageview";
    const bool characters = sceneName == "characters";
    int viewArea = 1, viewStageNumber = 1;
    // "2_5" gives area 2 and stage 5. The check runs for every scene, so a malformed --stage ends
    // the run even when stageview was not chosen.
    if (std::sscanf(viewStage.c_str(), "%d_%d", &viewArea, &viewStageNumber) != 2) {
        std::fprintf(stderr, "--stage wants AREA_STAGE, not %s\n", viewStage.c_str());
        return 2;
    }
    // The callback returns nothing, so it reports a refusal through this captured variable, which
    // is read after Create returns.
    int refused = 0;
    auto build = [&](tov::Scene& scene) {
        // Overrides apply in command-line order and stop at the first refusal; those before it
        // stay applied, and no scene is built.
        for (const std::string& text : sets) {
            Setting s;
            if (!ParseSetting(text, s) || !Apply(s)) {
                std::fprintf(stderr, "--set %s: no such setting, or a flag not true/false\n", text.c_str());
                refused = 2;
                return;
            }
        }
        // Tested after the loop so that a --set isTestingLogicEnabled=true on the same command
        // line counts.
        const bool testScene = showcase || stageView || characters;
        if (testScene && !tov::Global::ProjectSettigData().isTestingLogicEnabled) {
            std::fprintf(stderr, "--scene %s is for test builds: add --set isTestingLogicEnabled=true\n",
                         sceneName.c_str());
            refused = 2;
            return;
        }
        if (stageView)
            tov::BuildStageViewScene(scene, viewArea, viewStageNumber);
        else if (characters)
            tov::BuildCharactersScene(scene);
        else
            (showcase ? tov::BuildShowcaseScene : tov::BuildGameScene)(scene);
    };
    auto app = tov::GameApp::Create(options, build);
    if (!app)
        return 1;
    if (refused)
        return refused;
    // Only the game scene gets this step, and it must come before the move below, which leaves app
    // empty.
    if (!showcase && !stageView && !characters)
        tov::ConnectGameScene(*app);
    tov::Driver driver(std::move(app), float(*parsedFps));
    bool allOk = true;
    // The quitting test comes before getline, so after a quit the loop ends without waiting for
    // another line.
    for (std::string line; !driver.quitting() && std::getline(std::cin, line);) {
        const auto answer = driver.Run(line);
        // One failed answer, or one without an "ok" field, keeps allOk false to the end, yet later
        // commands still run.
        allOk = allOk && answer.value("ok", false);
        // std::endl flushes each answer, so a script waiting on a pipe can read it before sending
        // its next command.
        std::cout << answer.dump() << std::endl;
    }
    return allOk ? 0 : 1;
}
