#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/stage/StageData.h"

namespace tov {

class BlockItem;
class Canvas;
class CookingTablePreviewUI;
class GameObject;
class Text;
class Transform;
struct StageJsonData;

/// One stage of an area as the scene holds it: its layout, its waypoints and spots, the roots of its
/// waypoints and scenery, where the camera starts and how far it scrolls, and its tutorial marks.
/// Every stage is in the scene; only the one being played is active.
class Stage : public Component {
public:
    Stage();
    ~Stage() override;

    /// Reads the stage's layout file (area `index`, stage `index`) into `jsonData`.
    void Load();
    /// Shows or hides the staff-offer cat's spot.
    void SetIAPTrm(bool active);
    /// The number of the area that holds this stage (0 when it lies under none).
    int AreaIndex() const;

    /// The stage's layout: an empty record until `Load`.
    std::unique_ptr<StageJsonData> jsonData;
    /// The stage's number within its area, as in the layout file's name.
    int index = 0;
    /// Where guests appear and where they walk off.
    Ref<BlockItem> StartBlock;
    Ref<BlockItem> EndBlock;
    /// Where the unlock boxes of new floor and kitchen cats appear.
    std::vector<Ref<BlockItem>> partTimeCat_BoxCreateBlockList;
    std::vector<Ref<BlockItem>> chefCat_BoxCreateBlockList;
    /// Where idle floor and kitchen cats stand.
    std::vector<Ref<BlockItem>> partTimeCatStandingBlockList;
    std::vector<Ref<BlockItem>> chefCatStandingBlockList;
    /// Where the hired cat stands.
    Ref<BlockItem> hireCatStandingBlock;
    /// The parents of the waypoints and of the scenery.
    Ref<GameObject> WayRoot;
    Ref<GameObject> PropRoot;
    /// The camera's start and the map's height, the camera's scroll bound.
    Ref<Transform> cameraTrm;
    float mapSize = 0;
    /// Tutorial funnel steps: the stage entered, the map opened with a full gauge, next stage pressed.
    int16_t enterFunnel = 0;
    int16_t nextStageBtnFunnel = 0;
    int16_t nextStageStartBtnFunnel = 0;
    /// The tutorial's goal caption on the map.
    Ref<Canvas> guideCvs;
    Ref<Text> guideText;
    /// The preview of the next cooking table.
    Ref<CookingTablePreviewUI> cookingTablePreviewUI;
    /// The stage's row, set when the stage is built.
    StageData stageData;
    /// Its file's furniture and waypoints are in the scene (built when it is first played).
    bool furnished = false;
    /// The staff-offer cat's spot and the door-to-door seller's.
    Ref<Transform> tempIapTrm;
    Ref<Transform> visitCatTrm;
};

}  // namespace tov
