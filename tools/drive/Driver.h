#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>
#include <nlohmann/json.hpp>
#include "app/game/GameApp.h"

namespace tov {

class Component;
class GameObject;
class RectTransform;
class Text;
class Letterbox;
class MonkeyRun;

/// Plays the real game for scripts: each command line is answered by one JSON object. Frames run
/// on a virtual clock, as fast as they can, and are drawn only for screenshots and benchmarks.
class Driver {
public:
    Driver(std::unique_ptr<GameApp> app, float fps);

    /// Runs one command line; the answer always has "ok".
    nlohmann::ordered_json Run(const std::string& line);
    bool quitting() const { return quit; }
    const GameApp& gameApp() const { return *game; }

private:
    friend class MonkeyRun;
    using Args = std::vector<std::string>;
    nlohmann::ordered_json Ready();
    nlohmann::ordered_json Wait(double seconds);
    nlohmann::ordered_json State();
    nlohmann::ordered_json Ui();
    nlohmann::ordered_json Tap(const Args& args);
    nlohmann::ordered_json Hold(const Args& args);
    nlohmann::ordered_json Drag(const Args& args);
    nlohmann::ordered_json Key(const std::string& name);
    nlohmann::ordered_json Type(const std::string& text);
    nlohmann::ordered_json Away(double seconds);
    nlohmann::ordered_json Shot(const std::string& file);
    nlohmann::ordered_json Bench(double seconds);
    nlohmann::ordered_json Ad(const Args& args);
    nlohmann::ordered_json Monkey(double seconds);
    nlohmann::ordered_json Screens();
    nlohmann::ordered_json Show(const std::string& key);
    nlohmann::ordered_json Sheet(const Args& args);
    /// `play AREA STAGE S` and `play end S`: the autoplayer (AutoPlayer.cpp).
    nlohmann::ordered_json Play(const Args& args);

    void Frames(double seconds);
    void Frame();
    /// The output pixel at the middle of a widget named by a path, or false.
    bool PointOf(const std::string& path, glm::vec2& out, std::string& error);
    void Press(glm::vec2 p);
    void Release(glm::vec2 p);

    std::unique_ptr<GameApp> game;
    float frameSeconds;
    bool quit = false;
    /// Frames run so far: the game seconds the driver has played are these times `frameSeconds`.
    int64_t framesRun = 0;
    /// The monkey's own random sequence, from --seed; a second run goes on where the first ended.
    uint64_t monkeyRandom;
};

/// One label or control of the screens and the path that names it and nothing else.
struct UiName {
    GameObject* object = nullptr;
    std::string path;
    /// Its label and what takes its taps (a button, switch, list or text field), either may be null.
    const Text* text = nullptr;
    const Component* control = nullptr;
};

/// Every label and control of the screens, shown or hidden, in hierarchy order, each with a path
/// of its own: the screen's class (or the name of a canvas that is no screen), the names of the
/// controls and list entries it sits in, then its own name ("SettingPopup/exitButton"). A name
/// shared there takes its index among the objects of that name, hidden ones counted
/// ("SettingPopup/onBtn[1]"); a label without a name takes its parent's path and an index.
/// Every path the driver reports or takes is made here. The paths are worked out again only after
/// the scene's tree has changed shape; the list stands until then.
const std::vector<UiName>& NameUi();
/// What the driver reports of the screens: every visible label and control, and where it is.
/// Without `textFacts` an item has only its path, rect, text and enabled, and no label is laid
/// out to say whether it is clipped, its size or where its text lies (what the autoplayer looks at).
nlohmann::ordered_json DescribeUi(const GameApp& app, bool textFacts = true);
/// The widget of exactly that path (as `ui` lists it), or null with the reason in `error`.
GameObject* FindByPath(const std::string& path, std::string& error);
/// The middle of a widget in canvas units; a widget on a canvas standing in the world (a cooking
/// table's panel) is placed there by the camera.
glm::vec2 CanvasMiddle(const RectTransform& rt);

/// The buttons that end the game (the quit question's yes, the outdated version notice's close),
/// which the monkey never presses.
std::unordered_set<const GameObject*> QuittingButtons();
/// Whether a finger at that output pixel, or a little beside it, reaches one of the buttons, by
/// the hit test itself: a button takes touches a margin beyond its face.
bool Reaches(const Letterbox& box, glm::vec2 outputPoint,
             const std::unordered_set<const GameObject*>& buttons);

/// The tappable objects of the stage, as "map/CLASS[i]" items of the same shape as the screens'.
nlohmann::ordered_json DescribeMap(const GameApp& app);
bool IsMapPath(const std::string& path);
/// The output pixel at the middle of a map object's tap box, or false when none has that path.
bool MapPointOf(const GameApp& app, const std::string& path, glm::vec2& out);

}  // namespace tov
