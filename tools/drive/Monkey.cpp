// The monkey: a restless player who taps, holds, drags, presses back and leaves the game for a
// while, mostly on what takes input at the moment, to find what breaks when nobody plays nicely.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <fmt/format.h>
#include "Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/UIPopup.h"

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
constexpr std::array<std::string_view, 2> kQuitting{"GameQuitPopup/quitButton",
                                                    "UpdateNoticePopup/exitButton"};

bool QuitsByPath(std::string_view path)
{
    return std::ranges::any_of(kQuitting, [path](std::string_view q) {
        if (!path.starts_with(q))
            return false;
        return path.size() == q.size() || path[q.size()] == '/' || path[q.size()] == '[';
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

std::unordered_set<const GameObject*> QuittingButtons()
{
    std::unordered_set<const GameObject*> found;
    for (const UiName& n : NameUi())
        if (QuitsByPath(n.path))
            found.insert(n.object);
    return found;
}

bool Reaches(const Letterbox& box, glm::vec2 outputPoint, const std::unordered_set<const GameObject*>& buttons)
{
    if (buttons.empty())
        return false;
    // How far beside the finger, in canvas units, it must be clear too.
    constexpr float kMargin = 24;
    for (const glm::vec2 step : {glm::vec2{0, 0}, {-kMargin, 0}, {kMargin, 0}, {0, -kMargin}, {0, kMargin}}) {
        const Graphic* hit = EventSystem::Raycast(box.OutputToCanvas(outputPoint + step * box.scale()));
        for (const GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parent())
            if (buttons.contains(g))
                return true;
    }
    return false;
}

/// One run of the monkey: it looks at the screen, throws the dice for a move, makes it through the
/// driver's own input, waits a moment, and again, until its game time is up.
class MonkeyRun {
public:
    MonkeyRun(Driver& driver, double seconds)
        : d(driver), dice(driver.monkeyRandom), start(driver.framesRun),
          end(driver.framesRun + int64_t(seconds / driver.frameSeconds + 0.5)),
          view(driver.game->letterbox().view()), errorsBefore(Log::Errors().size())
    {
    }

    Json Run()
    {
        const bool overlayHidden = HideOverlay();
        while (d.framesRun < end && !d.quit) {
            Settle();
            Look();
            Move move = Move::Tap;
            const std::string name = Throw(move);
            glm::vec2 p{};
            std::string what = name;
            if (Make(move, what, p)) {
                ++moves[name];
                const std::string move = fmt::format("{} {:.0f} {:.0f}", what, p.x, p.y);
                // In the log, so that a run that found something can be followed move by move.
                Log::Info("monkey: {:.2f} s: {}", double(d.framesRun - start) * d.frameSeconds, move);
                Mix(digest, move + ";");
            }
            // A moment between moves, and now and then a longer look at the restaurant.
            Play(dice.Unit() < 0.08 ? dice.Between(3, 20) : dice.Between(0.1, 1.2));
        }
        if (overlayHidden)
            if (Scene* scene = Scene::Current())
                if (CheatUI* overlay = scene->FindObjectOfType<CheatUI>(true))
                    overlay->gameObject().SetActive(true);
        return Answer();
    }

private:
    /// The testers' overlay is no part of the player's game: it is put away for the run.
    static bool HideOverlay()
    {
        Scene* scene = Scene::Current();
        CheatUI* overlay = scene ? scene->FindObjectOfType<CheatUI>() : nullptr;
        if (overlay == nullptr || !overlay->gameObject().activeSelf())
            return false;
        overlay->gameObject().SetActive(false);
        return true;
    }

    /// Lets a popup finish opening or closing before the monkey aims: under a moving window, a
    /// finger put down by what was there a frame before lands somewhere else.
    void Settle()
    {
        const int64_t until = std::min(end, d.framesRun + int64_t(kSettleSeconds / d.frameSeconds));
        while (d.framesRun < until && !d.quit && UIHandler::HasInstance()) {
            const UIPopup* popup = UIHandler::GetCurrentPopup();
            if (popup == nullptr || !popup->isAnimPlaying())
                return;
            d.Frame();
        }
    }

    /// What is on screen now: the screens, the live controls and map objects, the quitting buttons.
    void Look()
    {
        if (UIHandler::HasInstance()) {
            if (const UIBase* panel = UIHandler::GetCurrentPanel())
                screens.insert(panel->Key());
            if (const UIBase* popup = UIHandler::GetCurrentPopup())
                screens.insert(popup->Key());
        }
        controls.clear();
        mapObjects.clear();
        quitting = QuittingButtons();
        for (const Json& item : DescribeUi(*d.game)) {
            const std::string path = item["path"];
            if (!QuitsByPath(path) && item["enabled"].get<bool>())
                controls.push_back({path, RectOf(item)});
        }
        for (const Json& item : DescribeMap(*d.game))
            if (item["enabled"].get<bool>())
                mapObjects.push_back({item["path"], RectOf(item)});
    }

    /// The move the dice give; with nothing live to aim at, the finger lands anywhere.
    std::string Throw(Move& move)
    {
        double throwAt = dice.Between(0, 100);
        std::string name;
        for (const Share& s : kShares) {
            move = s.move;
            name = s.name;
            if ((throwAt -= s.weight) < 0)
                break;
        }
        const bool aimless = ((move == Move::Tap || move == Move::Hold) && controls.empty()) ||
                             (move == Move::TapMap && mapObjects.empty());
        if (aimless) {
            move = Move::TapAnywhere;
            name = "tapAnywhere";
        }
        return name;
    }

    bool Make(Move move, std::string& what, glm::vec2& p)
    {
        switch (move) {
        case Move::Tap:
            return Touch(Fresh(), false, what, p);
        case Move::Hold:
            return Touch(controls[dice.Below(controls.size())], true, what, p);
        case Move::TapMap:
            return Touch(mapObjects[dice.Below(mapObjects.size())], false, what, p);
        case Move::TapAnywhere:
            if (!Anywhere(p))
                return false;
            Tap(p, kTapSeconds);
            return true;
        case Move::Drag:
            return Swipe(p);
        case Move::Back:
            d.Key("Escape");
            return true;
        case Move::Away:
            return Leave(what);
        }
        return false;
    }

    /// A live control, those tapped less often the likelier: the monkey wanders off the few
    /// buttons of the main screen into what they open.
    const Target& Fresh()
    {
        double total = 0;
        for (const Target& t : controls)
            total += 1.0 / (1 + tapped[t.path]);
        double at = dice.Between(0, total);
        for (const Target& t : controls)
            if ((at -= 1.0 / (1 + tapped[t.path])) < 0)
                return t;
        return controls.back();
    }

    /// A tap, or a hold of 0.3 to 2.5 s, at a point in the middle half of a target.
    bool Touch(const Target& t, bool hold, std::string& what, glm::vec2& p)
    {
        if (!PointIn(t.rect, p))
            return false;
        what += " " + t.path;
        ++tapped[t.path];
        Tap(p, hold ? dice.Between(0.3, 2.5) : kTapSeconds);
        return true;
    }

    void Tap(glm::vec2 p, double seconds)
    {
        d.Press(p);
        Play(seconds);
        d.Release(p);
    }

    /// A swipe as a list is scrolled: mostly up or down, from a live control when there is one.
    bool Swipe(glm::vec2& p)
    {
        glm::vec2 from{};
        if (!(controls.empty() ? Anywhere(from) : PointIn(controls[dice.Below(controls.size())].rect, from)))
            return false;
        const bool upright = dice.Unit() < 0.7;
        const float length = float(dice.Between(-0.45, 0.45) * (upright ? view.h : view.w));
        glm::vec2 to = from + (upright ? glm::vec2{0, length} : glm::vec2{length, 0});
        to = glm::clamp(to, glm::vec2{view.x, view.y}, glm::vec2{view.xMax() - 1, view.yMax() - 1});
        if (!Allowed(to))
            return false;
        const double took = dice.Between(0.1, 0.8);
        d.Press(from);
        for (int i = 1; i <= kSwipeSteps; ++i) {
            d.game->Inject({InputEvent::Kind::PointerMove, from + (to - from) * (float(i) / kSwipeSteps)});
            Play(took / kSwipeSteps);
            d.Frame();
        }
        d.Release(to);
        p = to;
        return true;
    }

    /// Away for mostly minutes, sometimes hours; now and then the device's clock is set back a little.
    bool Leave(std::string& what)
    {
        const double roll = dice.Unit();
        const double s = roll < 0.85   ? dice.Between(5, 600)
                         : roll < 0.95 ? dice.Between(600, 30000)
                                       : -dice.Between(1, 120);
        what += fmt::format(" {:.0f}", s);
        return d.Away(std::round(s)).value("ok", false);
    }

    bool Allowed(glm::vec2 p) const { return !Reaches(d.game->letterbox(), p, quitting); }

    /// A point in the middle half of a target, none on a quitting button.
    bool PointIn(const Rect& r, glm::vec2& p)
    {
        for (int tries = 0; tries < kTries; ++tries) {
            p = {float(r.x + r.w * dice.Between(0.25, 0.75)), float(r.y + r.h * dice.Between(0.25, 0.75))};
            if (Allowed(p))
                return true;
        }
        return false;
    }

    /// A point anywhere in the game's view, none on a quitting button.
    bool Anywhere(glm::vec2& p)
    {
        for (int tries = 0; tries < kTries; ++tries) {
            p = {float(dice.Between(view.x, view.xMax())), float(dice.Between(view.y, view.yMax()))};
            if (Allowed(p))
                return true;
        }
        return false;
    }

    /// Runs frames for up to `s` seconds, never past the run's end.
    void Play(double s)
    {
        const int64_t count = std::min(end - d.framesRun, int64_t(s / d.frameSeconds + 0.5));
        for (int64_t i = 0; i < count && !d.quit; ++i)
            d.Frame();
    }

    Json Answer() const
    {
        if (d.quit)
            return Json{{"ok", false}, {"error", "the game quit during the monkey's run"}};
        Json j{{"ok", true}};
        j["gameSeconds"] = double(d.framesRun - start) * d.frameSeconds;
        Json counted = Json::object();
        for (const Share& s : kShares) {
            const auto it = moves.find(s.name);
            counted[s.name] = it == moves.end() ? 0 : it->second;
        }
        j["moves"] = std::move(counted);
        j["screens"] = screens;
        const auto& errors = Log::Errors();
        j["errors"] = std::vector<std::string>(
            errors.begin() + long(std::min(errorsBefore, errors.size())), errors.end());
        j["digest"] = fmt::format("{:016x}", digest);
        return j;
    }

    static constexpr double kTapSeconds = 0.05;
    static constexpr int kSwipeSteps = 8;
    static constexpr int kTries = 8;
    static constexpr double kSettleSeconds = 2;

    Driver& d;
    Dice dice;
    const int64_t start;
    const int64_t end;
    const Rect view;
    const size_t errorsBefore;
    std::vector<Target> controls, mapObjects;
    std::unordered_set<const GameObject*> quitting;
    std::map<std::string, int> moves;
    std::unordered_map<std::string, int> tapped;
    std::set<std::string> screens;
    uint64_t digest = 0xCBF29CE484222325ull;
};

Json Driver::Monkey(double seconds)
{
    return MonkeyRun(*this, seconds).Run();
}

}  // namespace tov
