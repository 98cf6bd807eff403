#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "world/path/Block.h"
#include "world/path/LatticeIndex.h"
#include "world/path/Board.h"

namespace tov {

class BlockItem;
class GameObject;

/// Turns the stage's waypoints into the search graph at the stage build and answers the walkers'
/// path requests and the furniture's "which waypoint is mine" lookups until the stage ends.
class AStarManager : public MonoSingleton<AStarManager> {
public:
    /// Builds the waypoint list and the board from every active waypoint under the root, in
    /// hierarchy order (the root included); waits one frame.
    Routine Setting(GameObject& wayRoot);
    /// Forgets the waypoints, the root and the board.
    Routine Over();

    /// The waypoints from start to end, both included; empty when there is no board or no path.
    static std::vector<BlockItem*> PathFinding(const BlockItem& start, const BlockItem& end);
    static std::vector<BlockItem*> GetPathList(const std::vector<std::shared_ptr<Block>>& blocks);
    /// The waypoint whose node has this id, or null.
    static BlockItem* GetBlockItem(const Block& block);
    /// The first waypoint standing at this point (within 0.00001 in 3D), or null.
    static BlockItem* GetBlockItem(glm::vec3 position);

    const Board* board() const { return currentBoard ? &*currentBoard : nullptr; }
    const std::vector<std::shared_ptr<Block>>& blockList() const { return blocks; }
    /// The stage's waypoints in list order; entries turn null if an object goes early.
    const std::vector<Ref<BlockItem>>& itemList() const { return items; }
    GameObject* wayRoot() const { return root.get(); }

private:
    /// Builds everything at once; the routine only adds the frame's wait.
    void Build(GameObject& wayRoot);
    void Clear();
    BlockItem* FindByPosition(glm::vec3 position) const;

    std::optional<Board> currentBoard;
    std::vector<std::shared_ptr<Block>> blocks;
    std::vector<Ref<BlockItem>> items;
    Ref<GameObject> root;
    LatticeIndex cells;
};

}  // namespace tov
