#include "world/stage/StageManager.h"
#include <algorithm>
#include <set>
#include <string>
#include "commerce/advertising/AdvertisingSystem.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/shop/BMManager.h"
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
}  // namespace

std::string StageData::GetStageIcon() const { return std::string(kStagePictures) + kStageIcons + Stage_Icon; }

void StageManager::Awake()
{
    // Until start-up has read the save, the position is the saved one.
    const GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    currentAreaCount = game.Area;
    currentStageCount = game.Stage;
}

const StageData* StageManager::FindRow(int area, int stage) const
{
    const auto it = std::ranges::find_if(
        stageData, [&](const StageData& r) { return r.Area == area && r.Stage == stage; });
    return it == stageData.end() ? nullptr : &*it;
}

Routine StageManager::StageDataInit()
{
    areaData = DataTableManager::DBLoad<AreaData>(areaTableName);
    areaGameDataList.clear();
    for (const AreaData& a : areaData)
        areaGameDataList.push_back({a.Idx, a.Name, std::string(kStagePictures) + kAreaIcons + a.Icon,
                                    std::string(kStagePictures) + kAreaBackgrounds + a.Background});
    stageData = DataTableManager::DBLoad<StageData>(stageTableName);
    // Every area has as many stages as the first; the tables are the scene's areas until the stage
    // world of the scene is built from them.
    totalAreaCount = int(areaData.size());
    totalStageCount = int(std::ranges::count_if(stageData, [](const StageData& r) { return r.Area == 1; }));
    const GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    currentAreaCount = game.Area;
    currentStageCount = game.Stage;
    // A saved position outside the world (a table that shrank) starts the last stage that exists.
    if (totalAreaCount > 0 && totalStageCount > 0 &&
        (currentAreaCount < 1 || currentAreaCount > totalAreaCount || currentStageCount < 1 ||
         currentStageCount > totalStageCount)) {
        Log::Error("the saved stage {}-{} is not in the world; play goes on at the nearest one",
            currentAreaCount, currentStageCount);
        currentAreaCount = std::clamp(currentAreaCount, 1, totalAreaCount);
        currentStageCount = std::clamp(currentStageCount, 1, totalStageCount);
    }
    AreaStageSettingData();
    // The start-up steps of the managers that exist so far, in the game's order.
    co_await CostumeManager::Instance().Init();
    co_await BMManager::Instance().Init();
    co_await CollectionSystem::Instance().Init();
    co_await AdvertisingSystem::Instance().Init();
    co_await EventManager::Instance().Init();
    initialised = true;
    co_await NextFrame{};
}

void StageManager::AreaStageSettingData()
{
    if (currentAreaCount >= 1 && currentAreaCount <= int(areaGameDataList.size()))
        currentAreaData = areaGameDataList[size_t(currentAreaCount - 1)];
    currentAreaStageDataList.clear();
    for (int s = 1; s <= totalStageCount; ++s) {
        const StageData* row = FindRow(currentAreaCount, s);
        currentAreaStageDataList.push_back(row ? *row : StageData{});
    }
}

Routine StageManager::LevelSetting()
{
    DataManager::GetSaveData().gameSaveData.currentPlayCount += 1;
    const StageData* row = FindRow(currentAreaCount, currentStageCount);
    currentStageData = row ? *row : StageData{};
    if (row == nullptr)
        Log::Error("there is no \"Stage\" row for {}-{}", currentAreaCount, currentStageCount);
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>()) {
            panel->ExpandButtonUIUpdate(currentStageCount == totalStageCount);
            // A stage just built has grown nothing yet; its tables push the gauge from here on.
            panel->GameGaugeUIUpdate(0);
        }
    // The boosts screen lists the dishes the new stage's cooking tables make.
    if (UIHandler::HasInstance())
        if (auto* boosts = UIHandler::GetPopup<EfficientPopup>())
            boosts->PromotionUIInit();
    co_await NextFrame{};
    co_await AdvertisingSystem::Instance().Setting();
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>(); panel && panel->relayRewardUI)
            panel->relayRewardUI->Setting();
    SFirebaseSystem::EventLog("LevelStart", {"Start_Stage", std::to_string(currentAreaCount), "Start_Level",
                                             std::to_string(currentStageCount)});
}

Routine StageManager::LevelOver()
{
    DataManager::GetSaveData().gameSaveData.Clear();
    DataManager::GetSaveData().catSaveData.ClearStage();
    // The managers' own ends of a stage, those that exist so far.
    co_await CookingTableManager::Instance().Over();
    Log::Debug("모든 코루틴이 종료 되었습니다.");
    co_await AdvertisingSystem::Instance().Over();
    co_await NextFrame{};
}

Routine StageManager::NextLevel()
{
    const bool pastTheStart = currentAreaCount > kChallengeFromArea
        || (currentAreaCount == kChallengeFromArea && currentStageCount > kChallengeFromStage);
    bool areaChanged = false;
    currentStageCount += 1;
    if (currentStageCount > totalStageCount) {
        currentStageCount = 1;
        currentAreaCount += 1;
        areaChanged = true;
        AreaStageSettingData();
    }
    if (pastTheStart && EventManager::challengeEvent)
        EventManager::challengeEvent->SetValue(
            areaChanged ? eChallengeType::AreaClear : eChallengeType::StageClear, 1);
    GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    game.Area = currentAreaCount;
    game.Stage = currentStageCount;
    co_return;
}

void StageManager::GetStageReward()
{
    GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    if (game.isGetReward)
        return;
    if (auto grant = BMManager::Instance().GetPackageItem(currentStageData.Complete_Reward,
                                                          currentStageData.Complete_Reward_Num, "StageClear"))
        grant();
    game.isGetReward = true;
    SFirebaseSystem::EventLog("LevelClear", {"Clear_Stage", std::to_string(currentAreaCount), "Clear_Level",
                                             std::to_string(currentStageCount), "Clear_Type",
                                             game.currentPlayCount > 1 ? "RetryClear" : "OneTryClear"});
}

bool StageManager::CheckStage(int areaCount, int stageCount) const
{
    return currentAreaCount == areaCount && currentStageCount == stageCount;
}

bool StageManager::CheckMoreStage(int areaCount, int stageCount) const
{
    return currentAreaCount > areaCount || (currentAreaCount == areaCount && currentStageCount >= stageCount);
}

bool StageManager::CheckLessStage(int areaCount, int stageCount) const
{
    return currentAreaCount <= areaCount && currentStageCount <= stageCount;
}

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

bool StageManager::CheckLastStage(int areaCount, int stageCount) const
{
    return areaCount == totalAreaCount && stageCount == totalStageCount;
}

}  // namespace tov
