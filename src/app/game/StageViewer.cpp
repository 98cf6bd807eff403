/*
 * Shows one stage at a time, built from its files, with a cat that walks from spot to spot. Show
 * clears the old stage, reads the stage file and the layout and hands both to Build, which works
 * in an order that matters: waypoints, the grid set up from them, then the walker, its targets and
 * its routine. WalkCo then runs by itself on walker, targets and pathDots until Clear stops it.
 * Update turns keys into another Show or a camera move.
 */
#include "app/game/StageViewer.h"
#include <algorithm>
#include <numeric>
#include <string>
#include "app/game/StageViewWalker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/skeleton/SSkeleton.h"
#include "foundation/util/SUtil.h"
#include "world/box/AddBox.h"
#include "world/daylight/DayLight.h"
#include "world/daylight/DayLightAction.h"
#include "world/map/MapSaverUtility.h"
#include "world/path/AStarManager.h"
#include "world/path/Board.h"
#include "world/path/BlockItem.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

constexpr const char* kPictureRoot = "StageResources/";
constexpr const char* kCatRig = "skeletons/cat";
constexpr const char* kMarker = "debug/waypoint";
constexpr const char* kPathDot = "debug/path_dot";
constexpr const char* kZoneOutline = "debug/zone";
// A stage's own scenery draws under what stands on it; the viewer's marks draw over everything.
constexpr int kLightOrder = -2800000;
// The orders in the Effect layer build on this: zone outlines 9, waypoint markers 10, path dots 11
// and the id canvas 12, so the numbers stay readable over the dots.
constexpr int kMarkOrder = 10;
constexpr float kLabelScale = 0.01f;  // one label unit is one reference pixel
constexpr float kLabelLift = 0.24f;   // the id sits just above its waypoint
constexpr float kPauseSeconds = 0.6f;
constexpr float kScrollStep = 3;
constexpr Color kWalkway = Color::Hex(0x8FD3FF);
constexpr Color kStandingSpot = Color::Hex(0xFFB347);
constexpr Color kTurnPoint = Color::Hex(0xC58BFF);
constexpr Color kPathColour = Color::Hex(0x6CFF8A);
constexpr Color kDimZone = Color::Hex(0x203040);
constexpr const char* kTableFolder = "GuestTable/";

glm::vec3 At(const PointJson& p) { return {p.x, p.y, 0}; }

// The name is both the object's name and the sprite's key. The position is a world position
// despite the parent, so callers pass the full place and not an offset.
SpriteRenderer& Picture(GameObject& parent, const std::string& name, glm::vec3 position, int order,
                        int layer = 0)
{
    GameObject& o = parent.scene().Create(name, &parent);
    o.transform().SetPosition(position);
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite(name);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

/// A furniture picture named in a layout record, ordered by its height.
void Furniture(GameObject& parent, const char* folder, const std::string& name, glm::vec3 position)
{
    if (!name.empty())
        Picture(parent, std::string(kPictureRoot) + folder + name, position,
                SUtil::GetSortingLayer(position.y));
}

// The stage file alone decides whether a stage can be shown; a missing layout does not count
// against it.
bool FilesExist(int area, int stage) { return bool(MapSaverUtility::TryLoadStageFile(area, stage)); }

}  // namespace

void StageViewer::Update()
{
    if (Input::KeyDown("Right") || Input::KeyDown("Left")) {
        const int step = Input::KeyDown("Right") ? 1 : -1;
        const int count = kAreas * kStagesPerArea;
        // Areas and stages count from 1, so the pair is folded into one index from 0: area 2,
        // stage 3 becomes kStagesPerArea + 2.
        int at = (shownArea - 1) * kStagesPerArea + shownStage - 1;
        for (int tried = 0; tried < count; ++tried) {
            // Adding count keeps the remainder from going negative: from index 0 a step of -1
            // gives count - 1. If no other stage has a file, the last try is back at the shown
            // stage, which is then built afresh.
            at = (at + step + count) % count;
            if (FilesExist(at / kStagesPerArea + 1, at % kStagesPerArea + 1))
                break;
        }
        Show(at / kStagesPerArea + 1, at % kStagesPerArea + 1);
    }
    if (Camera* camera = Camera::main(); camera && (Input::KeyDown("Up") || Input::KeyDown("Down"))) {
        glm::vec3 p = camera->transform().position();
        p.y += Input::KeyDown("Up") ? kScrollStep : -kScrollStep;
        camera->transform().SetPosition(p);
    }
}

void StageViewer::Clear()
{
    // The routine is stopped first, as it reads the walker, the targets and the dots that go next.
    StopRoutine(walking);
    if (walker)
        walker->ResetMoveData();
    // A box may be back in its pool already, and pushing it again would hand it in twice, so just
    // those still out are pushed.
    for (const Ref<AddBox>& box : boxes)
        if (box && !box->InPool())
            PoolManager::Push(*box);
    boxes.clear();
    pathDots.clear();
    targets.clear();
    AStarManager& grid = AStarManager::Instance();
    grid.StartRoutine(grid.Over());
    // The scenery, marks, walker and newly seated cats hang under root and go with it.
    if (root)
        gameObject().scene().Destroy(*root);
    root = nullptr;
}

// Clears first, whatever comes of the reading. A stage that cannot be read leaves the viewer empty
// but is still remembered as shown, so the next arrow key steps on from it.
void StageViewer::Show(int area, int stage)
{
    Clear();
    shownArea = area;
    shownStage = stage;
    const MapRead<StageFileJson> file = MapSaverUtility::TryLoadStageFile(area, stage);
    const MapRead<StageJsonData> layout = MapSaverUtility::TryLoadMap(area, stage);
    for (const auto* errors : {&file.errors, &layout.errors})
        for (const std::string& line : *errors)
            Log::Error("{}", line);
    // The stage file is required, while a missing layout becomes an empty one: no seats, cooking
    // tables or table groups appear then.
    if (!file.data)
        return;
    Log::Info("The stage viewer shows stage {}-{}: {} waypoints", area, stage,
              file.data->wayPointList.size());
    // The boxes' arrows follow the player's position: the viewed stage is the position here.
    StageManager& stages = StageManager::Instance();
    stages.currentAreaCount = area;
    stages.currentStageCount = stage;
    Build(*file.data, layout.data ? *layout.data : StageJsonData{});
}

void StageViewer::Build(const StageFileJson& file, const StageJsonData& layout)
{
    Scene& scene = gameObject().scene();
    root = &scene.Create("Stage");
    if (Camera* camera = Camera::main())
        camera->transform().SetPosition({file.camera.x, file.camera.y, camera->transform().position().z});
    BuildScenery(file);
    for (const GuestTableJson& group : layout.guestTableList)
        for (const TableJson& table : group.tableList) {
            // Positions nest: a group at (2, 1) with a table at (1, 0) and a seat at (-0.5, -0.25)
            // puts the seat at (2.5, 0.75).
            const glm::vec3 at = At(group.position) + At(table.localPos);
            for (const auto* seats : {&table.seatList, &table.orderSeatList})
                for (const SeatJson& seat : *seats)
                    Furniture(*root, "Seat/", seat.seatSprite.name, at + At(seat.localPos));
            const CounterJson& counter = table.orderSeatCounter;
            Furniture(*root, "Seat/", counter.counterSprite.name, at + At(counter.localPos));
        }
    for (const CookingTableJson& cooking : layout.cookingTableList) {
        Furniture(*root, "CookingTable/", cooking.toolTableSprite.name, At(cooking.position));
        for (const CookingJson& spot : cooking.cookingJsonList)
            Furniture(*root, "CookingTable/", spot.tableSprite.name,
                      At(cooking.position) + At(spot.localPosition));
    }
    BuildZones(file);
    GameObject& wayRoot = scene.Create("WayRoot", root.get());
    BuildWaypoints(file, wayRoot);
    AStarManager& grid = AStarManager::Instance();
    // The waypoints must be under wayRoot before this starts. The block lookups further down
    // happen in this same call, so they depend on what the set-up has done by the time
    // StartRoutine returns.
    grid.StartRoutine(grid.Setting(wayRoot));
    BuildBoxes(file, layout);

    GameObject& cat = scene.Create("walker", root.get());
    // The walker's feet: the light it stands in is the light it is drawn in, so a zone that only
    // touches the row beside it does not count.
    cat.AddComponent<BoxCollider2D>().size = {0.3f, 0.3f};
    auto& strider = cat.AddComponent<StageViewWalker>();
    // Without the rig the walker has no body to draw, but its route and the path dots are still
    // set up.
    if (const auto rig = SkeletonLibrary::Get(kCatRig)) {
        GameObject& body = scene.Create("body", &cat);
        auto& skeleton = body.AddComponent<SkeletonRenderer>();
        skeleton.SetData(rig);
        const std::string skins[] = {"ginger", "head/head_001"};
        SSkeleton::SetMixMatchSkin(skeleton.skeleton(), skins);
        strider.body = &skeleton;
        body.AddComponent<DayLight>();
    }
    strider.SetMoveData();
    walker = &strider;
    // When no block is found at the start, CollectTargets leaves the list empty and WalkCo ends
    // without a step.
    BlockItem* start = AStarManager::GetBlockItem(At(file.startBlock));
    cat.transform().SetPosition(At(file.startBlock));
    strider.InitMoveData(start);
    CollectTargets(start, AStarManager::GetBlockItem(At(file.endBlock)));
    walking = StartRoutine(WalkCo());
}

// The standing spots the cat can reach from the start, in id order, then the end block: a spot is
// reached through the walkways next to it. A drive-through's lane is a grid of its own.
void StageViewer::CollectTargets(BlockItem* start, BlockItem* end)
{
    const AStarManager& grid = AStarManager::Instance();
    const Board* board = grid.board();
    if (start == nullptr || board == nullptr)
        return;
    // Indexed by block id, so every id has to lie below the size of blockList.
    std::vector<char> reached(grid.blockList().size(), 0);
    std::vector<int16_t> open{start->block->id};
    reached[size_t(start->block->id)] = 1;
    while (!open.empty()) {
        const auto node = board->Get(open.back());
        open.pop_back();
        for (const auto& next : board->GetAroundBlocks(*node))
            if (!reached[size_t(next->id)]) {
                // Marked when found and not when taken from the stack, so a block is pushed at
                // most once and the search ends even on a ring of walkways.
                reached[size_t(next->id)] = 1;
                // A seat found here is marked but not expanded: with walkway A, seat S and walkway
                // B in a row, a search from A finds S but not B, unless another way leads there.
                if (!next->seat)
                    open.push_back(next->id);
            }
    }
    for (const Ref<BlockItem>& item : grid.itemList())
        if (item && item->seat && reached[size_t(item->block->id)])
            targets.push_back(item);
    if (end && reached[size_t(end->block->id)])
        targets.push_back(end);
}

void StageViewer::BuildScenery(const StageFileJson& file)
{
    for (const TileJson& tile : file.tileList)
        for (int row = 0; row < tile.rows; ++row)
            for (int column = 0; column < tile.columns; ++column) {
                // With 3 columns, 2 rows and a step of (1.5, 2), the last tile lies at an offset
                // of (3, 2). Zero rows or columns draw nothing.
                const glm::vec3 step{float(column) * tile.step.x, float(row) * tile.step.y, 0};
                const glm::vec3 at = At(tile.position) + step;
                Picture(*root, kPictureRoot + tile.name, at, tile.sortingOrder);
            }
    for (const PropJson& prop : file.propList) {
        const glm::vec3 at = At(prop.position);
        // A flat prop keeps the order from its file. The others are ordered by height with the
        // function the walker also uses, so the cat can pass behind one and in front of another.
        const int order = prop.flat ? prop.sortingOrder : SUtil::GetSortingLayer(at.y);
        Picture(*root, kPictureRoot + prop.name, at, order).flipX = prop.flipX;
    }
}

void StageViewer::BuildZones(const StageFileJson& file)
{
    const int overlay = SortingLayers::Index("Effect");
    for (const DayLightJson& zone : file.dayLightList) {
        GameObject& o = gameObject().scene().Create("DayLightZone", root.get());
        o.transform().SetPosition(At(zone.position));
        o.AddComponent<BoxCollider2D>().size = {zone.size.x, zone.size.y};
        auto& action = o.AddComponent<DayLightAction>();
        action.isLightON = zone.isLightON;
        action.isLightUpdate = zone.isLightUpdate;
        action.isLightToogle = zone.isLightToogle;
        if (!zone.picture.empty())
            Picture(o, kPictureRoot + zone.picture, At(zone.position), kLightOrder);
        SpriteRenderer& outline = Picture(o, kZoneOutline, At(zone.position), kMarkOrder - 1, overlay);
        outline.transform().SetLocalScale({zone.size.x, zone.size.y, 1});
        // Toggling is tested before isLightON, so a toggle zone has the same colour whether its
        // light is on or off.
        outline.color = zone.isLightToogle ? kTurnPoint : zone.isLightON ? Color::White() : kDimZone;
    }
}

void StageViewer::BuildWaypoints(const StageFileJson& file, GameObject& wayRoot)
{
    Scene& scene = gameObject().scene();
    const int overlay = SortingLayers::Index("Effect");
    // One world-space canvas carries every id, one label unit to a reference pixel.
    // It wakes only once it knows it is a world-space canvas.
    GameObject& labels = scene.Create("WaypointIds", root.get(), true);
    labels.SetActive(false);
    auto& canvas = labels.AddComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.sortingLayer = overlay;
    canvas.sortingOrder = kMarkOrder + 2;
    labels.transform().SetLocalScale(kLabelScale);
    for (size_t i = 0; i < file.wayPointList.size(); ++i) {
        const BlockJson& json = file.wayPointList[i];
        BlockItem& item = json.Create(wayRoot);
        // The designer's marker: the grid takes its sprite away at set-up, so the viewer's own
        // marker is a separate child.
        SpriteRenderer& dot =
            Picture(item.gameObject(), kMarker, At(json.blockPosition), kMarkOrder, overlay);
        dot.color = json.rotationStartPoint ? kTurnPoint : json.seat ? kStandingSpot : kWalkway;
        GameObject& label = scene.Create("id" + std::to_string(i), &labels, true);
        auto& rect = dynamic_cast<RectTransform&>(label.transform());
        rect.sizeDelta = {80, 30};
        // The canvas is scaled by 0.01, so world units are divided by it: a waypoint at (1.5, 2)
        // gives (150, 224), which lands at (1.5, 2.24) in the world.
        rect.anchoredPosition = {json.blockPosition.x / kLabelScale,
                                 (json.blockPosition.y + kLabelLift) / kLabelScale};
        auto& text = label.AddComponent<Text>();
        text.style.size = 20;
        text.style.outlineWidth = 5;
        text.style.outlineColor = Color::Hex(0x203040);
        text.color = Color::White();
        text.wrap = false;
        text.raycastTarget = false;
        // The id shown is the index in wayPointList, counted from 0.
        text.SetText(std::to_string(i));
    }
    labels.SetActive(true);
}

void StageViewer::BuildBoxes(const StageFileJson& file, const StageJsonData& layout)
{
    Scene& scene = gameObject().scene();
    // A cat box's action seats a cat where the box stood.
    for (const auto* spots : {&file.partTimeCatBoxCreateList, &file.chefCatBoxCreateList})
        for (const PointJson& spot : *spots)
            if (CatBox* box = PoolManager::Pop<CatBox>(At(spot), nullptr)) {
                // The callback can run long after this method, so it holds a Ref it can test and
                // its own copy of the position; the stage data behind spot is gone once Show
                // returns.
                Ref<GameObject> stage = root;
                box->SettingCallback(
                    [stage, at = At(spot), &scene] {
                        if (!stage)
                            return;
                        const auto rig = SkeletonLibrary::Get(kCatRig);
                        if (!rig)
                            return;
                        GameObject& cat = scene.Create("new cat", stage.get());
                        cat.transform().SetPosition(at);
                        auto& skeleton = cat.AddComponent<SkeletonRenderer>();
                        skeleton.SetData(rig);
                        const std::string skins[] = {"grey", "head/head_002"};
                        SSkeleton::SetMixMatchSkin(skeleton.skeleton(), skins);
                        skeleton.sortingOrder = SUtil::GetSortingLayer(at.y);
                        skeleton.state().SetAnimation(0, "idle", true);
                        Log::Info("A cat joins at ({}, {})", at.x, at.y);
                    },
                    nullptr);
                boxes.emplace_back(box);
            }
    // A group of several tables shows its first one; a table box opens the rest.
    for (const GuestTableJson& group : layout.guestTableList) {
        if (group.tableSpriteList.empty() || group.tableSpriteList.front().name.empty())
            continue;
        const std::string folder = std::string(kPictureRoot) + kTableFolder;
        const std::string first = folder + group.tableSpriteList.front().name;
        SpriteRenderer& body =
            Picture(*root, first, At(group.position), SUtil::GetSortingLayer(group.position.y));
        // A box needs a second picture to switch to and a second table to stand at.
        if (group.tableSpriteList.size() < 2 || group.tableList.size() < 2)
            continue;
        const glm::vec3 at = At(group.position) + At(group.tableList[1].localPos);
        if (TableBox* box = PoolManager::Pop<TableBox>(at, nullptr)) {
            Ref<SpriteRenderer> picture = &body;
            // The last picture is the opened one: of three, the box goes from the first straight
            // to the third.
            const std::string opened = folder + group.tableSpriteList.back().name;
            box->SettingCallback(
                [picture, opened] {
                    if (picture)
                        picture->SetSprite(opened);
                    Log::Info("A table group opens its tables");
                },
                nullptr);
            boxes.emplace_back(box);
        }
    }
}

// Reuses its dots: after a path of 5 a path of 3 hides the last two, and a later path of 6 adds
// just one. An empty path hides them all.
void StageViewer::ShowPath(const std::vector<BlockItem*>& path)
{
    const int overlay = SortingLayers::Index("Effect");
    while (pathDots.size() < path.size())
        pathDots.emplace_back(&Picture(*root, kPathDot, {0, 0, 0}, kMarkOrder + 1, overlay).gameObject());
    for (size_t i = 0; i < pathDots.size(); ++i) {
        GameObject* dot = pathDots[i].get();
        if (dot == nullptr)
            continue;
        dot->SetActive(i < path.size() && path[i] != nullptr);
        if (dot->activeSelf()) {
            dot->transform().SetPosition(path[i]->blockPosition);
            dot->GetComponent<SpriteRenderer>()->color = kPathColour;
        }
    }
}

Routine StageViewer::WalkCo()
{
    // Neighbouring spots have neighbouring ids: striding through them sends the cat across the room
    // and still visits every spot in turn.
    size_t stride = 1;
    // A stride that shares no factor with the count reaches every target: 12 targets take 7 and go
    // 0, 7, 2, 9, while 14 take 5 because 7 divides 14. A count such as 105 rules out all three
    // and leaves the stride at 1.
    for (const size_t s : {7u, 5u, 3u})
        if (std::gcd(s, targets.size()) == 1) {
            stride = s;
            break;
        }
    size_t next = 0;
    while (!targets.empty() && walker) {
        BlockItem* target = targets[next % targets.size()].get();
        next += stride;
        // As next has already moved on, a target that is gone is passed over on the following
        // frame; waiting that frame keeps the loop from spinning in place.
        if (target == nullptr || !walker->currentBlock) {
            co_await NextFrame();
            continue;
        }
        ShowPath(AStarManager::PathFinding(*walker->currentBlock, *target));
        // Taken before Move, so an arrival reported from inside the call is not missed: with
        // arrivals at 4 the wait ends at 5.
        const int goal = arrivals + 1;
        walker->Move([this] { ++arrivals; }, target, nullptr);
        co_await Until([this, goal] { return arrivals >= goal; });
        co_await Seconds(kPauseSeconds);
    }
}

}  // namespace tov
