// The monkey: a restless player who taps, holds, drags, presses back and leaves the game for a
// while, mostly on what takes input at the moment, to find what breaks when nobody plays nicely.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <fmt/format.h>
#include "Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

/// A small random sequence of its own (splitmix64), the same on every machine for one seed.
class Dice {
public:
    explicit Dice(uint64_t& state) : s(state) {}
    uint64_t Next()
    {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// From 0 up to 1, 1 excluded.
    double Unit() { return double(Next() >> 11) * 0x1.0p-53; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    size_t Below(size_t n) { return size_t(Next() % n); }

private:
    uint64_t& s;
};

/// The buttons that end the game: the quit question's yes, and the closing of the notice that
/// the version is too old. The monkey presses neither, nor anything inside them.
constexpr std::array<std::string_view, 2> kQuitting{"GameQuitPopup/quitButton", "UpdateNoticePopup/exitButton"};

bool Quits(std::string_view path)
{
    return std::ranges::any_of(kQuitting, [path](std::string_view q) {
        return path.starts_with(q) && (path.size() == q.size() || path[q.size()] == '/' || path[q.size()] == '[');
    });
}

struct Target {
    std::string path;
    Rect rect;  ///< output pixels, y down
};

Rect RectOf(const Json& item)
{
    const Json& r = item["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// What the monkey does, by its share of the throws out of 100.
enum class Move { Tap, TapMap, Hold, Drag, Back, TapAnywhere, Away };
struct Share {
    Move move;
    const char* name;
    double weight;
};
constexpr std::array<Share, 7> kShares{{
    {Move::Tap, "tap", 52},
    {Move::TapMap, "tapMap", 14},
    {Move::Hold, "hold", 7},
    {Move::Drag, "drag", 9},
    {Move::Back, "back", 7},
    {Move::TapAnywhere, "tapAnywhere", 7},
    {Move::Away, "away", 4},
}};

/// FNV-1a over the moves and their points: two runs of one seed give the same digest.
void Mix(uint64_t& digest, std::string_view what)
{
    for (const unsigned char c : what) {
        digest ^= c;
        digest *= 0x100000001B3ull;
    }
}

}  // namespace

Json Driver::Monkey(double seconds)
{
    Dice dice(monkeyRandom);
    // The testers' overlay is no part of the player's game: it is put away for the run.
    bool overlayHidden = false;
    if (Scene* scene = Scene::Current())
        if (CheatUI* overlay = scene->FindObjectOfType<CheatUI>(); overlay && overlay->gameObject().activeSelf()) {
            overlay->gameObject().SetActive(false);
            overlayHidden = true;
        }

    const size_t errorsBefore = Log::Errors().size();
    const int64_t start = framesRun;
    const int64_t end = framesRun + int64_t(seconds / frameSeconds + 0.5);
    // Runs frames for up to `s` seconds, never past the run's end.
    const auto play = [&](double s) {
        const int64_t left = end - framesRun;
        const int64_t count = std::min(left, int64_t(s / frameSeconds + 0.5));
        for (int64_t i = 0; i < count && !quit; ++i)
            Frame();
    };
    const Rect view = game->letterbox().view();
    std::map<std::string, int> moves;
    std::set<std::string> screens;
    uint64_t digest = 0xCBF29CE484222325ull;

    while (framesRun < end && !quit) {
        if (UIHandler::HasInstance()) {
            if (const UIBase* panel = UIHandler::GetCurrentPanel())
                screens.insert(panel->Key());
            if (const UIBase* popup = UIHandler::GetCurrentPopup())
                screens.insert(popup->Key());
        }
        std::vector<Target> controls, mapObjects;
        std::vector<Rect> forbidden;
        for (const Json& item : DescribeUi(*game)) {
            const std::string path = item["path"];
            if (Quits(path))
                forbidden.push_back(RectOf(item));
            else if (item["enabled"].get<bool>())
                controls.push_back({path, RectOf(item)});
        }
        for (const Json& item : DescribeMap(*game))
            if (item["enabled"].get<bool>())
                mapObjects.push_back({item["path"], RectOf(item)});
        const auto allowed = [&forbidden](glm::vec2 p) {
            return std::ranges::none_of(forbidden, [p](const Rect& r) { return r.Contains(p); });
        };
        // A point in the middle half of a target, or anywhere in the game's view; none on a quitting button.
        const auto pointIn = [&](const Rect& r, glm::vec2& p) {
            for (int tries = 0; tries < 8; ++tries) {
                p = {float(r.x + r.w * dice.Between(0.25, 0.75)), float(r.y + r.h * dice.Between(0.25, 0.75))};
                if (allowed(p))
                    return true;
            }
            return false;
        };
        const auto anywhere = [&](glm::vec2& p) {
            for (int tries = 0; tries < 8; ++tries) {
                p = {float(dice.Between(view.x, view.xMax())), float(dice.Between(view.y, view.yMax()))};
                if (allowed(p))
                    return true;
            }
            return false;
        };

        double throwAt = dice.Between(0, 100);
        Move move = Move::Tap;
        const char* name = "tap";
        for (const Share& s : kShares) {
            move = s.move;
            name = s.name;
            if ((throwAt -= s.weight) < 0)
                break;
        }
        // With nothing live to aim at, the finger lands anywhere.
        if ((move == Move::Tap || move == Move::Hold) && controls.empty())
            move = Move::TapAnywhere, name = "tapAnywhere";
        if (move == Move::TapMap && mapObjects.empty())
            move = Move::TapAnywhere, name = "tapAnywhere";

        glm::vec2 p{};
        bool done = false;
        std::string what = name;
        switch (move) {
        case Move::Tap:
        case Move::Hold: {
            const Target& t = controls[dice.Below(controls.size())];
            if (!pointIn(t.rect, p))
                break;
            what += " " + t.path;
            Press(p);
            play(move == Move::Tap ? 0.05 : dice.Between(0.3, 2.5));
            Release(p);
            done = true;
            break;
        }
        case Move::TapMap: {
            const Target& t = mapObjects[dice.Below(mapObjects.size())];
            if (!pointIn(t.rect, p))
                break;
            what += " " + t.path;
            Press(p);
            play(0.05);
            Release(p);
            done = true;
            break;
        }
        case Move::TapAnywhere:
            if (!anywhere(p))
                break;
            Press(p);
            play(0.05);
            Release(p);
            done = true;
            break;
        case Move::Drag: {
            // A swipe as a list is scrolled: mostly up or down, from a live control when there is one.
            glm::vec2 from{};
            if (!(controls.empty() ? anywhere(from) : pointIn(controls[dice.Below(controls.size())].rect, from)))
                break;
            const bool upright = dice.Unit() < 0.7;
            const float length = float(dice.Between(-0.45, 0.45) * (upright ? view.h : view.w));
            glm::vec2 to = from + (upright ? glm::vec2{0, length} : glm::vec2{length, 0});
            to = glm::clamp(to, glm::vec2{view.x, view.y}, glm::vec2{view.xMax() - 1, view.yMax() - 1});
            if (!allowed(to))
                break;
            const double took = dice.Between(0.1, 0.8);
            Press(from);
            constexpr int kSteps = 8;
            for (int i = 1; i <= kSteps; ++i) {
                game->Inject({InputEvent::Kind::PointerMove, from + (to - from) * (float(i) / kSteps)});
                play(took / kSteps);
                Frame();
            }
            Release(to);
            p = to;
            done = true;
            break;
        }
        case Move::Back:
            Key("Escape");
            done = true;
            break;
        case Move::Away: {
            // Mostly minutes, sometimes hours; now and then the device's clock is set back a little.
            const double roll = dice.Unit();
            const double s = roll < 0.85 ? dice.Between(5, 600) : roll < 0.95 ? dice.Between(600, 30000)
                                                                              : -dice.Between(1, 120);
            what += fmt::format(" {:.0f}", s);
            done = Away(std::round(s)).value("ok", false);
            break;
        }
        }
        if (done) {
            ++moves[name];
            Mix(digest, fmt::format("{} {:.0f} {:.0f};", what, p.x, p.y));
        }
        // A moment between moves, and now and then a longer look at the restaurant.
        play(dice.Unit() < 0.08 ? dice.Between(3, 20) : dice.Between(0.1, 1.2));
    }

    if (overlayHidden)
        if (Scene* scene = Scene::Current())
            if (CheatUI* overlay = scene->FindObjectOfType<CheatUI>(true))
                overlay->gameObject().SetActive(true);
    if (quit)
        return Json{{"ok", false}, {"error", "the game quit during the monkey's run"}};
    Json j{{"ok", true}};
    j["gameSeconds"] = double(framesRun - start) * frameSeconds;
    Json counted = Json::object();
    for (const Share& s : kShares)
        counted[s.name] = moves[s.name];
    j["moves"] = std::move(counted);
    j["screens"] = screens;
    const auto& errors = Log::Errors();
    j["errors"] = std::vector<std::string>(errors.begin() + long(std::min(errorsBefore, errors.size())), errors.end());
    j["digest"] = fmt::format("{:016x}", digest);
    return j;
}

}  // namespace tov
