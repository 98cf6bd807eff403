/*
 * Drives a stage from start-up through build and teardown to the move to the next one, and answers
 * rewards and progress checks from the same position. `StageDataInit` loads the tables, makes the
 * scene's world once and corrects the saved position, so it has to come before `LevelSetting`,
 * which needs a stage to find. `LevelSetting` copies the current row and hands the stage's layout
 * to the managers in a fixed order; `LevelOver` stops them first and then awaits their closing
 * steps. The area and stage counters are the shared state: `NextLevel` advances and saves them,
 * and rows, scene stages and gates are looked up by them.
 */
#include "world/stage/StageManager.h"
#include <algorithm>
#include <set>
#include <string>
#include "commerce/advertising/AdvertisingSystem.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/shop/BMManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/camera/CameraController.h"
#include "foundation/util/SUtil.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/hire/HireSystem.h"
#include "progression/visitcat/VisitCatSystem.h"
#include "service/cat/CatManager.h"
#include "service/dining/GuestTableManager.h"
#include "service/guest/GuestManager.h"
#include "service/order/OrderManager.h"
#include "services/backend/BackendManager.h"
#include "world/map/StageJsonData.h"
#include "world/path/AStarManager.h"
#include "world/stage/Area.h"
#include "world/stage/Stage.h"
#include "world/stage/StageWorld.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/worldmap/WorldPanel.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/costume/CostumeManager.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/boost/EfficientPopup.h"
#include "service/cooking/CookingTableManager.h"
#include "services/analytics/SFirebaseSystem.h"

namespace tov {
namespace {
constexpr const char* kStagePictures = "StageResources/";
constexpr const char* kAreaIcons = "AreaIcon/";
constexpr const char* kAreaBackgrounds = "AreaBackground/";
constexpr const char* kStageIcons = "StageIcon/";
// The challenge event counts cleared stages only past the first two of the game.
constexpr int kChallengeFromArea = 1, kChallengeFromStage = 2;
// The stage kind whose guests come by car.
constexpr int kDriveThroughMapType = 3;
}  // namespace

// The prefixes carry their own slashes, so an icon named `cafe` gives
// `StageResources/StageIcon/cafe`.
std::string StageData::GetStageIcon() const { return std::string(kStagePictures) + kStageIcons + Stage_Icon; }

void StageManager::Awake()
{
    // Until start-up has read the save, the position is the saved one.
    const GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    currentAreaCount = game.Area;
    currentStageCount = game.Stage;
}

// A linear search in which the first matching row wins. The pointer leads into `stageData` and
// holds only until that vector is loaded again, so callers that keep a row copy it.
const StageData* StageManager::FindRow(int area, int stage) const
{
    const auto it = std::ranges::find_if(
        stageData, [&](const StageData& r) { return r.Area == area && r.Stage == stage; });
    return it == stageData.end() ? nullptr : &*it;
}

void StageManager::Step(const char* name) const
{
    // Calling an empty `std::function` throws, so the test lets the sequence run with no observer
    // set.
    if (stepObserver)
        stepObserver(name);
}

// Only logs, and start-up goes on with whatever is there. It reads `totalStageCount`, so the
// totals must be set before the call.
void StageManager::CheckWorld() const
{
    if (int(areaList.size()) != int(areaData.size()))
        Log::Error("content: the scene has {} areas but the \"Area\" table {} rows", areaList.size(),
                   areaData.size());
    for (size_t a = 0; a < areaList.size(); ++a) {
        const int area = int(a) + 1;
        // A null area counts as 0 stages, so it is compared like the others instead of being
        // dereferenced.
        const int stages = areaList[a] ? int(areaList[a]->stageList.size()) : 0;
        if (stages != totalStageCount)
            Log::Error("content: area {} has {} stages, the first area {}", area, stages, totalStageCount);
        // The range is the first area's count, not this area's own: if the first has 10 stages and
        // this one has rows 1 to 8, stages 9 and 10 are logged as well.
        for (int stage = 1; stage <= totalStageCount; ++stage)
            if (FindRow(area, stage) == nullptr)
                Log::Error("content: the \"Stage\" table has no row for area {} stage {}", area, stage);
    }
}

Routine StageManager::StageDataInit()
{
    areaData = DataTableManager::DBLoad<AreaData>(areaTableName);
    // Emptied first, so that a second run does not append the same areas again.
    areaGameDataList.clear();
    for (const AreaData& a : areaData)
        areaGameDataList.push_back({a.Idx, a.Name, std::string(kStagePictures) + kAreaIcons + a.Icon,
                                    std::string(kStagePictures) + kAreaBackgrounds + a.Background});
    stageData = DataTableManager::DBLoad<StageData>(stageTableName);
    // The scene's areas and stages are made from the rows once, when the rows are first known.
    if (areaList.empty())
        areaList = BuildStageWorld(gameObject().scene(), areaData, stageData);
    totalAreaCount = int(areaList.size());
    // The first area's count stands for every area. It is 0 when there is no first area, and the
    // correction of the saved position below is then skipped.
    totalStageCount = areaList.empty() || !areaList.front() ? 0 : int(areaList.front()->stageList.size());
    CheckWorld();
    // Replaces what `Awake` took, now that the totals are known and the position can be tested
    // against them.
    const GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    currentAreaCount = game.Area;
    currentStageCount = game.Stage;
    // A saved position outside the world (a table that shrank) starts the last stage that exists.
    if (totalAreaCount > 0 && totalStageCount > 0 &&
        (currentAreaCount < 1 || currentAreaCount > totalAreaCount || currentStageCount < 1 ||
         currentStageCount > totalStageCount)) {
        Log::Error("the saved stage {}-{} is not in the world; play goes on at the nearest one",
            currentAreaCount, currentStageCount);
        // Both totals are at least 1 here, as `std::clamp` needs a low bound no higher than the
        // high one. Each number is clamped by itself: with 3 areas of 10 stages, a saved 5-4
        // becomes 3-4 and 2-12 becomes 2-10.
        currentAreaCount = std::clamp(currentAreaCount, 1, totalAreaCount);
        currentStageCount = std::clamp(currentStageCount, 1, totalStageCount);
        // The save moves with it, and the cooking tables' levels are kept to that stage's row.
        GameSaveData& saved = DataManager::GetSaveData().gameSaveData;
        saved.Area = currentAreaCount;
        saved.Stage = currentStageCount;
        DataManager::MendLevels(saved);
    }
    // Comes after the position is settled, because it picks the area's data by `currentAreaCount`,
    // and before the managers' own start-up steps.
    AreaStageSettingData();
    for (const Ref<Area>& area : areaList)
        if (area)
            for (const Ref<Stage>& stage : area->stageList)
                if (stage)
                    stage->gameObject().SetActive(false);
    Step("BackendManager.Init");
    // Each `co_await` lets one manager finish its `Init` before the next begins, so changing the
    // order changes what a later step finds ready.
    co_await BackendManager::Instance().Init();
    Step("CostumeManager.Init");
    co_await CostumeManager::Instance().Init();
    Step("BMManager.Init");
    co_await BMManager::Instance().Init();
    Step("CookingTableManager.Init");
    co_await CookingTableManager::Instance().Init();
    Step("UpgradeManager.Init");
    co_await UpgradeManager::Instance().Init();
    Step("CatManager.Init");
    co_await CatManager::Instance().Init();
    Step("HireSystem.Init");
    co_await HireSystem::Instance().Init();
    Step("CollectionSystem.Init");
    co_await CollectionSystem::Instance().Init();
    Step("AdvertisingSystem.Init");
    co_await AdvertisingSystem::Instance().Init();
    Step("EfficientSystem.Init");
    co_await EfficientSystem::Instance().Init();
    Step("VisitCatSystem.Init");
    co_await VisitCatSystem::Instance().Init();
    Step("EventManager.Init");
    co_await EventManager::Instance().Init();
    initialised = true;
    co_await NextFrame{};
}

void StageManager::AreaStageSettingData()
{
    // Area 3 reads position 2. A number outside the list leaves the former `currentAreaData` in
    // place.
    if (currentAreaCount >= 1 && currentAreaCount <= int(areaGameDataList.size()))
        currentAreaData = areaGameDataList[size_t(currentAreaCount - 1)];
    currentAreaStageDataList.clear();
    // A missing row still takes up its position, so stage 4 stays at position 3 even when stage 3
    // has no row.
    for (int s = 1; s <= totalStageCount; ++s) {
        const StageData* row = FindRow(currentAreaCount, s);
        currentAreaStageDataList.push_back(row ? *row : StageData{});
    }
}

// Looks up by position, not by the stage's own `index`: stage 4 is position 3 of the sorted list.
// The two agree only while an area's stages are numbered from 1 without gaps.
Stage* StageManager::FindStage(int area, int stage) const
{
    if (area < 1 || area > int(areaList.size()) || !areaList[size_t(area - 1)])
        return nullptr;
    const auto& stages = areaList[size_t(area - 1)]->stageList;
    if (stage < 1 || stage > int(stages.size()))
        return nullptr;
    return stages[size_t(stage - 1)].get();
}

// Takes each sprite's drawing order from its y position through `SUtil::GetSortingLayer`; a stage
// without a `PropRoot` is left as it is.
void StageManager::OrderScenery(const Stage& stage)
{
    if (!stage.PropRoot)
        return;
    std::vector<SpriteRenderer*> sprites;
    stage.PropRoot->GetComponentsInChildren(sprites);
    for (SpriteRenderer* sprite : sprites)
        sprite->sortingOrder = SUtil::GetSortingLayer(sprite->transform().position().y);
}

Routine StageManager::LevelSetting()
{
    // Counts each build attempt, even one that ends early for want of a stage. `GetStageReward`
    // uses the count to tell a first-try clear from a retry.
    DataManager::GetSaveData().gameSaveData.currentPlayCount += 1;
    Stage* stage = FindStage(currentAreaCount, currentStageCount);
    // Set before the null test, so a missing stage leaves `currentStage` null and `NextLevel` then
    // has nothing to hide.
    currentStage = stage;
    const StageData* row = FindRow(currentAreaCount, currentStageCount);
    // A copy, so it does not depend on the table staying loaded. Without a row the default one is
    // used, and its zeros carry through to the calls below: 0 guests and 0 floor cats.
    currentStageData = row ? *row : StageData{};
    if (row == nullptr)
        Log::Error(
            "content: there is no \"Stage\" row for area {} stage {}", currentAreaCount, currentStageCount);
    if (stage == nullptr) {
        // Nothing to build: the stage is missing from the scene's world.
        Log::Error(
            "content: the world has no stage {}-{}; it cannot be built", currentAreaCount, currentStageCount);
        co_return;
    }
    stage->stageData = currentStageData;
    // Adds the file's objects the first time only. It must come before `AStarManager.Setting`,
    // which works from the waypoints under `WayRoot`.
    FurnishStage(*stage);
    // Runs on each build, unlike the furnishing; the guest, serving and cooking tables passed to
    // the managers below come from this record.
    stage->Load();
    // A stage made without its waypoint root still gets an empty one: the path grid is then empty.
    if (!stage->WayRoot)
        stage->WayRoot = &gameObject().scene().Create("WayRoot", &stage->gameObject());
    // True at the end of any area: with 3 areas of 10 stages it holds at 1-10 and 2-10, where
    // `CheckLastStage` is still false.
    const bool lastStageOfArea = currentStageCount == totalStageCount;
    if (UIHandler::HasInstance()) {
        if (auto* world = UIHandler::GetPanel<WorldPanel>())
            world->Set(currentAreaData, currentAreaStageDataList, currentStageCount);
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>()) {
            panel->ExpandButtonUIUpdate(lastStageOfArea);
            // A stage just built has grown nothing yet; its tables push the gauge from here on.
            panel->GameGaugeUIUpdate(0);
        }
    }
    // Switched on before `OrderScenery`, whose search takes only active pictures and would find
    // none under a hidden stage.
    stage->gameObject().SetActive(true);
    OrderScenery(*stage);
    Step("CameraController.CameraSetting");
    // A stage without a camera point starts the view at the origin.
    const glm::vec3 cameraAt = stage->cameraTrm ? stage->cameraTrm->position() : glm::vec3(0);
    co_await CameraController::Instance().CameraSetting(cameraAt, stage->mapSize);

    // Each manager's part of the stage, each to its end before the next.
    Step("AStarManager.Setting");
    // `WayRoot` can be dereferenced because an empty one was made above if the stage had none.
    co_await AStarManager::Instance().Setting(*stage->WayRoot);
    Step("GuestTableManager.Setting");
    co_await GuestTableManager::Instance().Setting(
        stage->jsonData->guestTableList, stage->jsonData->servingTable);
    Step("OrderManager.Setting");
    co_await OrderManager::Instance().Setting();
    Step("CookingTableManager.Setting");
    co_await CookingTableManager::Instance().Setting(stage->jsonData->cookingTableList);
    Step("UpgradeManager.Setting");
    co_await UpgradeManager::Instance().Setting();
    Step("CatManager.Setting");
    co_await CatManager::Instance().Setting(stage->partTimeCatStandingBlockList,
        stage->chefCatStandingBlockList, stage->partTimeCat_BoxCreateBlockList,
        stage->chefCat_BoxCreateBlockList, stage->hireCatStandingBlock, stage->tempIapTrm,
        stage->visitCatTrm);
    Step("GuestManager.Setting");
    co_await GuestManager::Instance().Setting(stage->StartBlock, stage->EndBlock,
                                              currentStageData.Map_Type == kDriveThroughMapType);
    Step("UpgradeManager.LoadSaveData");
    // Waits until the tables, cats and guests have all had their `Setting` for this stage.
    co_await UpgradeManager::Instance().LoadSaveData();
    Step("CostumeManager.Setting");
    co_await CostumeManager::Instance().Setting();
    // The upgrade arrows over the tables follow the costumes' discount, now known.
    CookingTableManager::Instance().UpdateCookingUI();

    // The boosts screen lists the dishes the new stage's cooking tables make.
    Step("EfficientPopup.PromotionUIInit");
    if (UIHandler::HasInstance())
        if (auto* boosts = UIHandler::GetPopup<EfficientPopup>())
            boosts->PromotionUIInit();
    Step("CatManager.CallMasterCat");
    CatManager::Instance().CallMasterCat(currentStageData.User_Type, currentStageData.Alba_Num);
    Step("GuestManager.CallGuest");
    GuestManager::Instance().CallGuest(currentStageData.Customer_Num);
    // Lets a frame pass after the cats and guests are called, before the remaining systems are set
    // up.
    co_await NextFrame{};

    Step("AdvertisingSystem.Setting");
    co_await AdvertisingSystem::Instance().Setting();
    Step("EfficientSystem.Setting");
    co_await EfficientSystem::Instance().Setting();
    Step("VisitCatSystem.Setting");
    co_await VisitCatSystem::Instance().Setting();
    Step("HireSystem.Setting");
    co_await HireSystem::Instance().Setting();
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>(); panel && panel->relayRewardUI)
            panel->relayRewardUI->Setting();
    Step("LevelStart");
    // Logged only when the whole build is done, so a missing stage sends no event. `Start_Stage`
    // carries the area number and `Start_Level` the stage number: 2-5 is sent as 2 and 5.
    SFirebaseSystem::EventLog("LevelStart", {"Start_Stage", std::to_string(currentAreaCount), "Start_Level",
                                             std::to_string(currentStageCount)});
}

Routine StageManager::LevelOver()
{
    // Both records are cleared ahead of the first `co_await`, so no frame passes in which the
    // teardown has begun and they still hold the old stage.
    DataManager::GetSaveData().gameSaveData.Clear();
    DataManager::GetSaveData().catSaveData.ClearStage();
    Step("GuestManager.Stop");
    // This call and the three after it are plain calls with no `co_await` between them, so guests,
    // cats, tables and orders all halt before the first awaited `Over` step can let a frame run.
    GuestManager::Instance().Stop();
    Step("CatManager.Clear");
    CatManager::Instance().Clear();
    Step("CookingTableManager.Stop");
    CookingTableManager::Instance().Stop();
    Step("OrderManager.Stop");
    OrderManager::Instance().Stop();
    Log::Debug("모든 코루틴이 종료 되었습니다.");
    Step("HireSystem.Over");
    co_await HireSystem::Instance().Over();
    Step("AdvertisingSystem.Over");
    co_await AdvertisingSystem::Instance().Over();
    Step("GuestManager.Over");
    co_await GuestManager::Instance().Over();
    Step("CatManager.Over");
    co_await CatManager::Instance().Over();
    Step("CookingTableManager.Over");
    co_await CookingTableManager::Instance().Over();
    Step("OrderManager.Over");
    co_await OrderManager::Instance().Over();
    Step("GuestTableManager.Over");
    co_await GuestTableManager::Instance().Over();
    Step("AStarManager.Over");
    co_await AStarManager::Instance().Over();
    Step("EfficientSystem.Over");
    co_await EfficientSystem::Instance().Over();
    Step("VisitCatSystem.Over");
    co_await VisitCatSystem::Instance().Over();
    Step("UpgradeManager.Over");
    co_await UpgradeManager::Instance().Over();
    co_await NextFrame{};
}

Routine StageManager::NextLevel()
{
    // The stage left is hidden; the next one shows when it is built.
    if (currentStage)
        currentStage->gameObject().SetActive(false);
    // Worked out before the counters move, so it judges the stage being left: leaving 1-2 gives
    // false, leaving 1-3 or 2-1 gives true.
    const bool pastTheStart = currentAreaCount > kChallengeFromArea
        || (currentAreaCount == kChallengeFromArea && currentStageCount > kChallengeFromStage);
    bool areaChanged = false;
    currentStageCount += 1;
    // With 10 stages to an area, 1-9 becomes 1-10, while 1-10 passes through 1-11 and becomes 2-1.
    if (currentStageCount > totalStageCount) {
        currentStageCount = 1;
        currentAreaCount += 1;
        areaChanged = true;
        // Needed only when the area changes, as the list already holds the rows of all the area's
        // stages.
        AreaStageSettingData();
    }
    // One clear raises one kind of event: finishing an area's last stage counts as `AreaClear` and
    // not also as `StageClear`.
    if (pastTheStart && EventManager::challengeEvent)
        EventManager::challengeEvent->SetValue(
            areaChanged ? eChallengeType::AreaClear : eChallengeType::StageClear, 1);
    // `Awake` and `StageDataInit` read the position from these two fields, so the next start
    // resumes at the new stage.
    GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    game.Area = currentAreaCount;
    game.Stage = currentStageCount;
    co_return;
}

void StageManager::GetStageReward()
{
    GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    // The flag lives in the save data, so a repeated call neither pays nor logs the clear a second
    // time.
    if (game.isGetReward)
        return;
    // `GetPackageItem` hands back a callable, and the reward is paid only when it is run. An empty
    // one is skipped, and the stage still counts as rewarded.
    if (auto grant = BMManager::Instance().GetPackageItem(currentStageData.Complete_Reward,
                                                          currentStageData.Complete_Reward_Num, "StageClear"))
        grant();
    game.isGetReward = true;
    // As in `LevelStart`, the field named Stage holds the area and the one named Level the stage.
    // A play count of 1 is sent as `OneTryClear`, 2 or more as `RetryClear`.
    SFirebaseSystem::EventLog("LevelClear", {"Clear_Stage", std::to_string(currentAreaCount), "Clear_Level",
                                             std::to_string(currentStageCount), "Clear_Type",
                                             game.currentPlayCount > 1 ? "RetryClear" : "OneTryClear"});
    // The gauges see the paid flag: on the last stage the world map's card shows its closing text.
    Step("CookingTableManager.UpdateGameGaugeValues");
    CookingTableManager::Instance().UpdateGameGaugeValues();
}

bool StageManager::CheckStage(int areaCount, int stageCount) const
{
    return currentAreaCount == areaCount && currentStageCount == stageCount;
}

// The stage number matters only within the same area: at 2-1, (1, 5) and (2, 1) give true and (2,
// 2) gives false.
bool StageManager::CheckMoreStage(int areaCount, int stageCount) const
{
    return currentAreaCount > areaCount || (currentAreaCount == areaCount && currentStageCount >= stageCount);
}

bool StageManager::CheckLessStage(int areaCount, int stageCount) const
{
    return currentAreaCount <= areaCount && currentStageCount <= stageCount;
}

// Turns the row's `Idx` into its area and stage and compares those, so the `Idx` values need not
// rise with progress. At 2-3 the rows of 1-9 and 2-3 pass and that of 2-4 does not; an unknown
// `Idx` gives false.
bool StageManager::CheckStageIdx(int idx) const
{
    const auto it = std::ranges::find_if(stageData, [idx](const StageData& r) { return r.Idx == idx; });
    if (it == stageData.end()) {
        Log::Debug("해당하는 스테이지 데이터가 없습니다. {}", idx);
        return false;
    }
    return it->Area < currentAreaCount || (it->Area == currentAreaCount && it->Stage <= currentStageCount);
}

bool StageManager::CheckLastStage() const { return CheckLastStage(currentAreaCount, currentStageCount); }

// Both totals are 0 until `StageDataInit` has counted the world, so a position numbered from 1
// gives false before then.
bool StageManager::CheckLastStage(int areaCount, int stageCount) const
{
    return areaCount == totalAreaCount && stageCount == totalStageCount;
}

}  // namespace tov
