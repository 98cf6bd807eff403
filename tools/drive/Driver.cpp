#include "Driver.h"
#include "Allocations.h"
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>
#include <thread>
#include <fmt/format.h>
#include "app/game/AppOptions.h"
#include "app/game/StageViewer.h"
#include "commerce/ads/AdManager.h"
#include "engine/ads/CardAds.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/data/BigInt.h"
#include "foundation/data/JsonRecord.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "service/cooking/CookingTableManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kReadyLimitSeconds = 60;
constexpr double kTapSeconds = 0.05;
constexpr int kDragSteps = 12;

Json Ok() { return Json{{"ok", true}}; }

// Coins a second as decimal text with at most two decimals and no exponent ("0", "2.5", "1200").
std::string RateText(double perSecond)
{
    std::string text = fmt::format("{:.2f}", perSecond);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

Json Fail(std::string why)
{
    Json j{{"ok", false}};
    j["error"] = std::move(why);
    return j;
}

std::vector<std::string> Split(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A whole text that is a finite number: "inf" and "nan" are no amounts of anything.
bool ToNumber(const std::string& s, double& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

Json NameOrNull(const UIBase* screen) { return screen ? Json(screen->Key()) : Json(nullptr); }

}  // namespace

Driver::Driver(std::unique_ptr<GameApp> app, float fps)
    : game(std::move(app)), frameSeconds(1.f / fps), monkeyRandom(game->options().seed)
{
}

void Driver::Frame()
{
    game->RunFrame(frameSeconds, false);
    ++framesRun;
    // Game time runs far ahead of the wall clock here. While an answer from the network is due,
    // frames keep the wall clock's pace, so that a request has the time it would have on a device.
    if (const IHttp* http = Platform::Get().http; http != nullptr && http->Pending() > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
    if (game->quitRequested())
        quit = true;
}

void Driver::Frames(double seconds)
{
    // Clamped before the conversion: a count beyond an int's range has no value.
    const int count = int(std::clamp(seconds / frameSeconds + 0.5, 0.0, double(std::numeric_limits<int>::max())));
    for (int i = 0; i < count && !quit; ++i)
        Frame();
}

Json Driver::Run(const std::string& line)
{
    const Args words = Split(line);
    if (words.empty())
        return Ok();
    const std::string& cmd = words[0];
    const Args args(words.begin() + 1, words.end());
    double number = 0;
    const bool hasNumber = !args.empty() && ToNumber(args[0], number);
    if (cmd == "ready")
        return Ready();
    if (cmd == "wait")
        return hasNumber && number >= 0 ? Wait(number) : Fail("wait takes seconds");
    if (cmd == "state")
        return State();
    if (cmd == "ui")
        return Ui();
    if (cmd == "tap")
        return Tap(args);
    if (cmd == "hold")
        return Hold(args);
    if (cmd == "drag")
        return Drag(args);
    if (cmd == "key")
        return args.size() == 1 ? Key(args[0]) : Fail("key takes one key name");
    if (cmd == "type") {
        const size_t at = line.find("type") + 4;
        return Type(at < line.size() ? line.substr(at + 1) : std::string());
    }
    if (cmd == "away")
        return hasNumber ? Away(number) : Fail("away takes seconds");
    if (cmd == "shot")
        return args.size() == 1 ? Shot(args[0]) : Fail("shot takes a file name");
    if (cmd == "ad")
        return Ad(args);
    if (cmd == "play")
        return Play(args);
    if (cmd == "bench")
        return hasNumber && number > 0 && number / frameSeconds < std::numeric_limits<int>::max()
                   ? Bench(number)
                   : Fail("bench takes seconds, as many as an int counts frames");
    if (cmd == "monkey")
        return hasNumber && number > 0 && number / frameSeconds < double(std::numeric_limits<int64_t>::max())
                   ? Monkey(number)
                   : Fail("monkey takes seconds");
    if (cmd == "screens")
        return Screens();
    if (cmd == "show")
        return args.size() == 1 ? Show(args[0]) : Fail("show takes a screen's class");
    if (cmd == "sheet")
        return Sheet(args);
    if (cmd == "quit") {
        quit = true;
        return Ok();
    }
    return Fail("unknown command: " + cmd);
}

namespace {
bool IsStageViewer()
{
    const Scene* scene = Scene::Current();
    return scene != nullptr && scene->FindObjectOfType<StageViewer>() != nullptr;
}
}  // namespace

Json Driver::Ready()
{
    // Start-up has finished once the init sequence has run to its end (the main screen is up, play
    // runs and the stage's contents are open); a scene without the game's start-up (the showcase,
    // which has no data manager, and the stage viewer) is ready as it is.
    const double limit = Time::time() + kReadyLimitSeconds;
    while (Time::time() < limit && !quit) {
        if (!DataManager::HasInstance() || IsStageViewer())
            return Ok();
        const bool playing = GameManager::HasInstance() && GameManager::GetGameState() == GameState::Playing;
        // Once the title has given way, the main screen has come up, even when the player (or an
        // offer shown at the start) has moved on to another screen since.
        const UIPanel* panel = UIHandler::HasInstance() ? UIHandler::GetCurrentPanel() : nullptr;
        const bool pastTitle = UIHandler::CheckPanel<InGamePanel>() ||
                               (panel != nullptr && panel != UIHandler::GetPanel<TitlePanel>());
        if (DataManager::Instance().loadedJson() && playing && GameManager::IsStartUpFinished() && pastTitle)
            return Ok();
        Frame();
    }
    return Fail("start-up did not finish within 60 s of game time");
}

// Asks the ad layer for an ad, as the game's ad buttons will; the card then takes real input.
Json Driver::Ad(const Args& args)
{
    if (args.empty() || (args[0] != "rewarded" && args[0] != "interstitial"))
        return Fail("ad takes rewarded or interstitial, and a placement");
    const std::string placement = args.size() > 1 ? args[1] : "";
    if (args[0] == "rewarded")
        AdManager::Instance().ShowReward(placement, [] { Log::Info("drive: the reward was paid"); }, false);
    else
        AdManager::Instance().ShowInterstitial(placement, {});
    Frame();
    Json j = Ok();
    j["shown"] = game->adService().Card() != nullptr;
    return j;
}

Json Driver::Wait(double seconds)
{
    Frames(seconds);
    return Ok();
}

Json Driver::State()
{
    Json j = Ok();
    const bool screens = UIHandler::HasInstance();
    j["panel"] = screens ? NameOrNull(UIHandler::GetCurrentPanel()) : Json(nullptr);
    j["popup"] = screens ? NameOrNull(UIHandler::GetCurrentPopup()) : Json(nullptr);
    const SaveData& save = DataManager::GetSaveData();
    // The step the tutorial is at by its save: the one whose pointing arrow shows (it stays across
    // restarts until the step is done), or none.
    const int16_t arrowStep = save.tutorialSaveData.arrowTutoId;
    j["tutorialStep"] = arrowStep > 0 ? Json(arrowStep) : Json(nullptr);
    // The live figures, from the managers that own them rather than from the save record.
    const GameManager& game = GameManager::Instance();
    const StageManager& stages = StageManager::Instance();
    j["area"] = stages.currentAreaCount;
    j["stage"] = stages.currentStageCount;
    j["coins"] = ToDecimalText(game.money);
    j["gems"] = game.gem;
    j["moneyRate"] = game.moneyRate;
    // What the unlocked tables earn a second at the income rate; 0 on a stage without one.
    j["revenuePerSecond"] = RateText(game.moneyRate * CookingTableManager::Instance().GetRevenuePerSecond());
    j["gameSeconds"] = Time::time();
    j["adPlaying"] = AdManager::HasInstance() && AdManager::Instance().AdPlaying();
    j["rewardAdViews"] = save.bmSaveData.bmUserData.rewardAdViewCount;
    j["errors"] = Log::Errors();
    j["save"] = JsonRecord::Write(save);
    return j;
}

Json Driver::Ui()
{
    Json j = Ok();
    j["items"] = DescribeUi(*game);
    for (auto& item : DescribeMap(*game))
        j["items"].push_back(std::move(item));
    return j;
}

bool Driver::PointOf(const std::string& path, glm::vec2& out, std::string& error)
{
    if (IsMapPath(path)) {
        const bool found = MapPointOf(*game, path, out);
        if (!found)
            error = "no map object " + path;
        return found;
    }
    GameObject* o = FindByPath(path, error);
    if (o == nullptr)
        return false;
    auto* rt = dynamic_cast<RectTransform*>(&o->transform());
    if (rt == nullptr || !o->activeInHierarchy()) {
        error = path + " is not on screen";
        return false;
    }
    out = game->letterbox().CanvasToOutput(CanvasMiddle(*rt));
    return true;
}

void Driver::Press(glm::vec2 p)
{
    game->Inject({InputEvent::Kind::PointerMove, p});
    game->Inject({InputEvent::Kind::PointerDown, p});
    Frame();
}

void Driver::Release(glm::vec2 p)
{
    game->Inject({InputEvent::Kind::PointerUp, p});
    Frame();
}

Json Driver::Tap(const Args& args)
{
    glm::vec2 p;
    double x = 0, y = 0;
    if (args.size() == 2 && ToNumber(args[0], x) && ToNumber(args[1], y)) {
        p = {float(x), float(y)};
    } else if (args.size() == 1) {
        std::string error;
        if (!PointOf(args[0], p, error))
            return Fail(error);
    } else {
        return Fail("tap takes a path or x y");
    }
    Press(p);
    Frames(kTapSeconds);
    Release(p);
    return Ok();
}

Json Driver::Hold(const Args& args)
{
    double seconds = 0;
    glm::vec2 p;
    std::string error;
    if (args.size() != 2 || !ToNumber(args[1], seconds))
        return Fail("hold takes a path and seconds");
    if (!PointOf(args[0], p, error))
        return Fail(error);
    Press(p);
    Frames(seconds);
    Release(p);
    return Ok();
}

Json Driver::Drag(const Args& args)
{
    double v[5];
    if (args.size() != 5)
        return Fail("drag takes x1 y1 x2 y2 seconds");
    for (int i = 0; i < 5; ++i)
        if (!ToNumber(args[size_t(i)], v[i]))
            return Fail("drag takes x1 y1 x2 y2 seconds");
    const glm::vec2 from{float(v[0]), float(v[1])}, to{float(v[2]), float(v[3])};
    Press(from);
    for (int i = 1; i <= kDragSteps; ++i) {
        game->Inject({InputEvent::Kind::PointerMove, from + (to - from) * (float(i) / kDragSteps)});
        Frames(v[4] / kDragSteps);
        Frame();
    }
    Release(to);
    return Ok();
}

Json Driver::Key(const std::string& name)
{
    game->Inject({InputEvent::Kind::KeyDown, {}, 0, name});
    Frame();
    game->Inject({InputEvent::Kind::KeyUp, {}, 0, name});
    Frame();
    return Ok();
}

Json Driver::Type(const std::string& text)
{
    game->Inject({InputEvent::Kind::Text, {}, 0, text});
    Frame();
    return Ok();
}

Json Driver::Away(double seconds)
{
    // The clock must still stand for a date the save can hold when the game comes back.
    const IClock* clock = Platform::Get().clock;
    const double back = (clock ? clock->NowUtc() : 0) + seconds;
    if (back < AppOptions::earliestInstant || back > AppOptions::latestInstant)
        return Fail("away takes seconds that keep the clock within the years 1 to 9999");
    game->GoToBackground(seconds);
    Frame();
    return Ok();
}

Json Driver::Shot(const std::string& file)
{
    if (!game->Screenshot(file))
        return Fail("could not write " + file);
    Json j = Ok();
    j["file"] = file;
    return j;
}

Json Driver::Bench(double seconds)
{
    const int frames = std::max(1, int(seconds / frameSeconds + 0.5));
    const GameApp::BenchFigures f = game->Bench(frames, frameSeconds, ThreadAllocationCount);
    Json j = Ok();
    j["updateMs"] = f.updateMs;
    j["drawListMs"] = f.drawListMs;
    j["frameMsMedian"] = f.frameMs;
    j["frameMsP99"] = f.frameMsP99;
    j["floorMs"] = f.floorMs;
    j["floorOnceMs"] = f.floorOnceMs;
    j["drawCalls"] = f.drawCalls;
    j["allocationsPerFrame"] = f.allocationsPerFrame;
    j["rssMb"] = f.rssMb;
    return j;
}

}  // namespace tov
