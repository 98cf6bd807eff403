#pragma once
#include "foundation/data/BigInt.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tov {

class Driver;
class CookingTable;
class Component;
class GameObject;
class Scene;

/// Plays the game as an attentive player would, through the driver's own taps, holds and drags:
/// it reads the game's state to choose, and changes it only by input. It opens and levels the
/// cooking tables, opens boxes, picks up tips, buys the stage's upgrades, scrolls to what it needs,
/// and moves on once the stage's gauge is full. It takes no paid offer and no optional ad.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver)
        : driver(driver)
    {
    }

    /// Plays until the stage is reached (area 0: until the last stage is cleared), or fails once
    /// `limit` game seconds have gone. The answer lists the game seconds each stage took.
    nlohmann::ordered_json Play(int area, int stage, double limit);

private:
    struct Item {
        std::string path;
        float x = 0, y = 0, w = 0, h = 0;
        bool enabled = false;
        float midX() const { return x + w / 2; }
        float midY() const { return y + h / 2; }
    };
    /// Something to spend coins on, with what it costs.
    struct Buy {
        enum class Kind { None, Unlock, Level, Upgrade } kind = Kind::None;
        CookingTable* table = nullptr;
        BigInt cost = 0;
    };

    bool Reached(int area, int stage) const;
    void Look();
    void LookAtMap();
    void Add(const nlohmann::ordered_json& entry);
    const Item* Find(const std::string& path) const;
    const Item* FirstEnabled(const std::string& prefix, const std::string& suffix) const;
    bool Tap(const std::string& path);
    nlohmann::ordered_json Do(const std::string& line);
    void Wait(double seconds);

    /// One look and at most one deed; false when there was nothing to do.
    bool Step();
    bool CloseCovers();
    bool MoveOn();
    bool PickUp();
    Buy Cheapest(bool* anythingInHand = nullptr) const;
    double IdleSeconds() const;
    bool Spend(const Buy& buy);
    bool WorkTable(CookingTable& table, bool unlock);
    bool BuyUpgrade();
    /// The map item of a table, scrolling the camera to it when it is off screen; null if none.
    std::string ShowTable(const CookingTable& table);
    void RecordStage();
    void NoteDry(bool anythingInHand);
    nlohmann::ordered_json StageEntry() const;
    glm::vec2 OnScreen(glm::vec3 world) const;
    static glm::vec3 TapMiddle(const GameObject& o);
    bool ScrollTo(glm::vec3 world);
    const GameObject* FindOffScreenPickUp(glm::vec3& world);
    const std::vector<std::pair<const GameObject*, const Component*>>& PickUps(Scene& scene);

    Driver& driver;
    std::vector<Item> items;
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    int shownArea = 0, shownStage = 0;
    double stageStart = 0;
    // The stage's dry stretches, in which nothing on offer could be paid for: when the one going
    // on began (negative while something can be bought), and the longest.
    double dryStart = -1;
    double longestDry = 0;
    double quietUntil = 0;
    double nextFullLook = 0;
    std::map<const GameObject*, double> unreachable;
    uint64_t pickUpsShape = 0;
    std::vector<std::pair<const GameObject*, const Component*>> pickUps;
};

} // namespace tov
