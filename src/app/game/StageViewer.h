#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace tov {

class AddBox;
class BlockItem;
class GameObject;
class StageViewWalker;
struct StageFileJson;
struct StageJsonData;

/// The stage viewer of test builds: one stage's floor and scenery with every waypoint marked and
/// numbered, a cat walking the path search's routes from standing spot to standing spot (its path
/// ringed), the stage's unlock boxes and its day-light zones. The arrow keys go to the next or the
/// previous stage, up and down scroll the view.
class StageViewer : public Component {
public:
    static constexpr int kAreas = 3;
    static constexpr int kStagesPerArea = 7;

    /// Shows a stage; one whose files cannot be read logs what is wrong and shows nothing.
    void Show(int area, int stage);
    int area() const { return shownArea; }
    int stage() const { return shownStage; }

protected:
    void Update() override;

private:
    void Clear();
    void Build(const StageFileJson& file, const StageJsonData& layout);
    void BuildScenery(const StageFileJson& file);
    void BuildWaypoints(const StageFileJson& file, GameObject& wayRoot);
    void BuildZones(const StageFileJson& file);
    void BuildBoxes(const StageFileJson& file, const StageJsonData& layout);
    void CollectTargets(BlockItem* start, BlockItem* end);
    void ShowPath(const std::vector<BlockItem*>& path);
    Routine WalkCo();

    int shownArea = 1;
    int shownStage = 1;
    Ref<GameObject> root;
    Ref<StageViewWalker> walker;
    std::vector<Ref<AddBox>> boxes;
    std::vector<Ref<GameObject>> pathDots;
    std::vector<Ref<BlockItem>> targets;
    RoutineHandle walking;
    int arrivals = 0;  ///< walks the walker has finished
};

}  // namespace tov
