#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "world/path/AStarManager.h"
#include "world/path/BlockItem.h"

namespace tov::testing_world {

/// A scene with a waypoint root to fill and a path grid built over it.
class WaypointGrid {
public:
    WaypointGrid() : root(scene.Create("WayRoot")) { Log::SetQuiet(true); }
    ~WaypointGrid() { Log::SetQuiet(false); }

    BlockItem& Add(float x, float y, bool seat = false)
    {
        GameObject& o = scene.Create(std::to_string(x) + "," + std::to_string(y), &root);
        o.transform().SetPosition({x, y, 0});
        auto& item = o.AddComponent<BlockItem>();
        item.seat = seat;
        return item;
    }
    /// Every waypoint of a rectangle of the lattice, row by row from the bottom.
    void Fill(int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Add(float(x), float(y));
    }
    void Build()
    {
        AStarManager& manager = AStarManager::Instance();
        manager.StartRoutine(manager.Setting(root));
    }
    BlockItem& At(float x, float y) { return *AStarManager::GetBlockItem(glm::vec3(x, y, 0)); }
    void Frame(float dt = 1.f / 60)
    {
        Time::Advance(dt);
        scene.Update();
    }

    Scene scene;
    GameObject& root;
};

/// "x,y" of each waypoint, for readable expectations.
inline std::vector<std::string> Names(const std::vector<BlockItem*>& path)
{
    std::vector<std::string> out;
    for (const BlockItem* item : path)
        out.push_back(item ? std::to_string(int(item->blockPosition.x)) + "," +
                                 std::to_string(int(item->blockPosition.y))
                           : "null");
    return out;
}

}  // namespace tov::testing_world
