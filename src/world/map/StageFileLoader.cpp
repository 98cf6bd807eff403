/*
 * Turns a stage file's record into live scene objects under a Stage and fills in the Stage's own
 * fields. Load reads the file and hands the record to Build, which runs one Builder through
 * waypoints, scenery, light zones and finally the stage's values. Waypoints must come first,
 * because the later spots are given as positions and looked up among the waypoints just made. A
 * bad entry does not stop the work: it is logged, added to the builder's error list and left out
 * or left null, and the rest is still built.
 */
#include "world/map/StageFileLoader.h"
#include <fmt/format.h>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/data/Global.h"
#include "foundation/main/CookingTablePreviewUI.h"
#include "world/daylight/DayLightAction.h"
#include "world/map/MapManager.h"
#include "world/map/MapSaverUtility.h"
#include "world/path/BlockItem.h"
#include "world/stage/Stage.h"

namespace tov {

namespace {

/// Finds the waypoints just made by their exact lattice position.
class Waypoints {
public:
    // Keeps the position from the record, not from the transform, so a lookup compares file values
    // with file values and no rounding in the scene can break the match.
    void Add(const BlockJson& record, BlockItem& item) { items.push_back({record.blockPosition, &item}); }
    BlockItem* At(const PointJson& p) const
    {
        // A linear search with no tolerance: a spot at (1.5, 2) does not find a waypoint at (1.5,
        // 2.01). If two records share a position, the one listed first wins.
        for (const auto& [where, item] : items)
            if (where == p)
                return item;
        return nullptr;
    }

private:
    std::vector<std::pair<PointJson, BlockItem*>> items;
};

// Holds the state of a single Build call. The lookup covers only waypoints made by this builder,
// not ones the stage already had.
class Builder {
public:
    Builder(Stage& stage, const std::string& name) : stage(stage), scene(stage.gameObject().scene()), name(name) {}

    // Creates the root only when the stage's field is unset and stores it there; a root the stage
    // already has is reused with its children, not emptied.
    GameObject& Root(Ref<GameObject>& field, const char* rootName)
    {
        if (!field)
            field = &scene.Create(rootName, &stage.gameObject());
        return *field;
    }

    // Reuses a child of that name, so asking twice gives the same object.
    GameObject& Child(const char* childName)
    {
        if (GameObject* found = stage.gameObject().Find(childName))
            return *found;
        return scene.Create(childName, &stage.gameObject());
    }

    // A point that already exists is moved to the file's position.
    Transform& Point(const char* childName, const PointJson& p)
    {
        GameObject& object = Child(childName);
        object.transform().SetPosition({p.x, p.y, 0});
        return object.transform();
    }

    // Returns null after reporting the error, so callers must accept a missing spot.
    BlockItem* Spot(const PointJson& p, std::string_view what)
    {
        BlockItem* item = waypoints.At(p);
        if (item == nullptr)
            Error(fmt::format("{}: {} at ({}, {}) lies on no waypoint", name, what, p.x, p.y));
        return item;
    }

    // Spots without a waypoint are dropped, not kept as null. The result can be shorter than the
    // file's list, and its indexes then no longer match: if the second of three points fails, the
    // third lands at index 1.
    std::vector<Ref<BlockItem>> Spots(const std::vector<PointJson>& points, std::string_view what)
    {
        std::vector<Ref<BlockItem>> out;
        for (const PointJson& p : points)
            if (BlockItem* item = Spot(p, what))
                out.emplace_back(item);
        return out;
    }

    // The position is in world space even though the object gets a parent. With an unknown picture
    // the object is still made and ordered, only without a sprite, so the returned reference is
    // always usable.
    SpriteRenderer& Picture(GameObject& parent, const std::string& picture, const PointJson& p, int order)
    {
        GameObject& object = scene.Create(picture, &parent);
        object.transform().SetPosition({p.x, p.y, 0});
        auto& sr = object.AddComponent<SpriteRenderer>();
        const std::string full = MapManager::GetStagePath() + picture;
        if (Resources::HasSprite(full))
            sr.SetSprite(&Resources::GetSprite(full));
        else
            Error(fmt::format("{}: there is no picture {}", name, full));
        sr.sortingOrder = order;
        return sr;
    }

    void WayPoints(const StageFileJson& file)
    {
        GameObject& root = Root(stage.WayRoot, "WayRoot");
        for (const BlockJson& record : file.wayPointList)
            waypoints.Add(record, record.Create(root));
    }

    void Scenery(const StageFileJson& file)
    {
        GameObject& room = Child(StageFileLoader::roomRootName);
        for (size_t i = 0; i < file.tileList.size(); ++i) {
            const TileJson& tile = file.tileList[i];
            // Multiplied in 64 bits because the counts come from the file: 65536 by 65536 would
            // not fit in 32 bits and could slip under the limit. A record over the limit is
            // skipped whole; one with zero rows or columns lays nothing and reports nothing.
            if (int64_t(tile.rows) * tile.columns > StageFileLoader::maxTilesPerRecord) {
                Error(fmt::format("{}.tileList[{}]: {} by {} tiles are more than a stage holds ({} at most); "
                                  "none is laid", name, i, tile.columns, tile.rows,
                                  StageFileLoader::maxTilesPerRecord));
                continue;
            }
            // Tiles are placed by their centres, row by row from the first tile. With position.x
            // 1, step.x 2 and 3 columns, the centres lie at x = 1, 3 and 5.
            for (int row = 0; row < tile.rows; ++row)
                for (int column = 0; column < tile.columns; ++column)
                    Picture(room, tile.name,
                            {tile.position.x + float(column) * tile.step.x, tile.position.y + float(row) * tile.step.y},
                            tile.sortingOrder);
        }
        GameObject& props = Root(stage.PropRoot, "PropRoot");
        for (const PropJson& prop : file.propList) {
            // Standing props are ordered by their height when the stage is shown.
            SpriteRenderer& sr = Picture(prop.flat ? room : props, prop.name, prop.position, prop.sortingOrder);
            sr.flipX = prop.flipX;
        }
    }

    void DayLights(const StageFileJson& file)
    {
        GameObject& root = Child(StageFileLoader::dayLightRootName);
        for (const DayLightJson& zone : file.dayLightList) {
            GameObject& object = scene.Create("DayLightAction", &root);
            object.transform().SetPosition({zone.position.x, zone.position.y, 0});
            auto& box = object.AddComponent<BoxCollider2D>();
            box.size = {zone.size.x, zone.size.y};
            auto& action = object.AddComponent<DayLightAction>();
            action.isLightON = zone.isLightON;
            action.isLightUpdate = zone.isLightUpdate;
            action.isLightToogle = zone.isLightToogle;
            // The picture is a child of the zone's object, but Picture sets a world position, so
            // passing the zone's position again centres it on the zone.
            if (!zone.picture.empty())
                Picture(object, zone.picture, zone.position, kLightOrder);
        }
    }

    // Needs WayPoints to have run on this builder; otherwise every spot below is reported as lying
    // on no waypoint. A single spot that fails leaves its stage field null.
    void Values(const StageFileJson& file)
    {
        stage.StartBlock = Spot(file.startBlock, "the start block");
        stage.EndBlock = Spot(file.endBlock, "the end block");
        stage.partTimeCat_BoxCreateBlockList = Spots(file.partTimeCatBoxCreateList, "a floor cat's box spot");
        stage.chefCat_BoxCreateBlockList = Spots(file.chefCatBoxCreateList, "a kitchen cat's box spot");
        stage.partTimeCatStandingBlockList = Spots(file.partTimeCatStandingList, "a floor cat's standing spot");
        stage.chefCatStandingBlockList = Spots(file.chefCatStandingList, "a kitchen cat's standing spot");
        stage.hireCatStandingBlock = Spot(file.hireCatStanding, "the hired cat's spot");
        stage.cameraTrm = &Point("CameraPoint", file.camera);
        stage.mapSize = file.mapSize;
        stage.enterFunnel = file.enterFunnel;
        stage.nextStageBtnFunnel = file.nextStageBtnFunnel;
        stage.nextStageStartBtnFunnel = file.nextStageStartBtnFunnel;
        Widgets(file);
        stage.tempIapTrm = &Point("TempIapPoint", file.tempIapPosition);
        stage.visitCatTrm = &Point("VisitCatPoint", file.visitCatPosition);
        // The staff-offer cat's spot shows only while an offer runs.
        stage.tempIapTrm->gameObject().SetActive(false);
    }

    /// The tutorial's caption and the next table's preview, hidden until the tutorial shows them.
    void Widgets(const StageFileJson& file)
    {
        Transform& guidePoint = Point(StageFileLoader::guidePointName, file.guidePosition);
        // If the template is missing, the error is recorded and the stage's caption fields stay as
        // they were.
        if (GameObject* guide = Instantiate(StageFileLoader::guideTemplate, guidePoint)) {
            stage.guideCvs = guide->GetComponent<Canvas>();
            if (GameObject* text = guide->FindDeep("guideText"))
                stage.guideText = text->GetComponent<Text>();
            // With an empty key the caption keeps the text that came with the template.
            if (stage.guideText && !file.guideTextKey.empty())
                stage.guideText->SetText(Global::GetLocalData(file.guideTextKey));
        }
        Transform& previewPoint =
            Point(StageFileLoader::cookingTablePreviewPointName, file.cookingTablePreviewPosition);
        if (GameObject* preview = Instantiate(StageFileLoader::previewTemplate, previewPoint))
            stage.cookingTablePreviewUI = preview->GetComponent<CookingTablePreviewUI>();
    }

    // Puts a copy of the template under the given point, or returns null after reporting that it
    // cannot be loaded.
    GameObject* Instantiate(const char* templateName, Transform& at)
    {
        const Template* tpl = Template::Load(templateName);
        if (tpl == nullptr) {
            Error(fmt::format("{}: there is no template {}", name, templateName));
            return nullptr;
        }
        GameObject& object = tpl->Instantiate(scene, &at.gameObject());
        // Clears any offset stored in the template, so the copy sits exactly on its point.
        object.transform().SetLocalPosition({0, 0, 0});
        return &object;
    }

    void Error(std::string line)
    {
        // Log before the move below, which leaves the line's content unspecified.
        Log::Error("{}", line);
        errors.push_back(std::move(line));
    }

    std::vector<std::string> errors;

private:
    static constexpr int kLightOrder = -2700000;
    Stage& stage;
    Scene& scene;
    std::string name;
    Waypoints waypoints;
};

}  // namespace

// The reverse of Create: takes x and y from the item's world position and drops z, which Create
// sets to 0.
BlockJson::BlockJson(const BlockItem& item)
    : blockPosition{item.transform().position().x, item.transform().position().y},
      seat(item.seat),
      rotationStartPoint(item.rotationStartPoint)
{
}

BlockItem& BlockJson::Create(GameObject& parent) const
{
    GameObject& object = parent.scene().Create("WayPoint", &parent);
    object.transform().SetPosition({blockPosition.x, blockPosition.y, 0});
    BlockItem& item = object.AddComponent<BlockItem>();
    item.seat = seat;
    item.rotationStartPoint = rotationStartPoint;
    return item;
}

// Returns the error lines, empty when everything was placed. Run it once per stage: roots are
// reused but waypoints, pictures and zones are created anew, so a second run would add another set
// beside the first.
std::vector<std::string> StageFileLoader::Build(Stage& stage, const StageFileJson& file, const std::string& name)
{
    Builder builder(stage, name);
    builder.WayPoints(file);
    builder.Scenery(file);
    builder.DayLights(file);
    builder.Values(file);
    // The explicit move is needed because a member of a local object is not moved automatically on
    // return; without it the list would be copied.
    return std::move(builder.errors);
}

// False does not mean that nothing was built. Without data the stage is left untouched, but a file
// that was read with errors is still built as far as possible and also gives false.
bool StageFileLoader::Load(Stage& stage, int areaIndex, int stageIndex)
{
    auto read = MapSaverUtility::TryLoadStageFile(areaIndex, stageIndex);
    if (!read.data)
        return false;
    const auto errors = Build(stage, *read.data, MapSaverUtility::StageFileName(areaIndex, stageIndex));
    return read.errors.empty() && errors.empty();
}

}  // namespace tov
