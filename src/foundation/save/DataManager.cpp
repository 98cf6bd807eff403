#include "foundation/save/DataManager.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <fmt/chrono.h>
#include "commerce/pass/BattlePassManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/data/BigInt.h"
#include "foundation/content/AssetBundleManager.h"
#include "foundation/content/CDNManager.h"
#include "foundation/data/ContentCheck.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/Global.h"
#include "foundation/data/JsonRecord.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/startup/ContentErrorPanel.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/util/SUtil.h"
#include "world/stage/StageData.h"
#include "world/stage/StageManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "services/device/ShareSystem.h"
#include "services/device/VibrationUtil.h"
#include "services/invite/InviteServerManager.h"
#include "services/notification/AppNotification.h"

namespace tov {
namespace {
// How much of the title's gauge the content server's check and the data package fill.
constexpr float kProgressAfterCheck = 0.1f;
constexpr float kProgressAfterPackage = 0.3f;

void ShowProgress(float fraction)
{
    if (auto* title = UIHandler::GetPanel<TitlePanel>())
        title->SetProgress(fraction);
}

constexpr const char* unstartedCoins = "-1";
// Where a notice about the save file rises on the main screen, and how long one stays before the
// next may follow (a toast shown over another is dropped).
constexpr int kNoticeHeight = 350;
constexpr float kNoticeSpacingSeconds = 2.5f;

IFiles* Files() { return Platform::Get().files; }

// A save is a few dozen kilobytes of shallow records; one near these limits is not a save.
constexpr JsonLimits kSaveLimits{size_t(4) << 20, 16};

// The coins are decimal text, and never below 0 but for the "-1" that asks for the start coins;
// anything else would stop the stage from starting.
void MendCoins(GameSaveData& game)
{
    const std::optional<BigInt> coins = ParseBigInt(game.myMoney);
    if (!coins) {
        Log::Warning("save: the coins \"{}\" are not a number; the stage's start coins are given instead",
                     TextExcerpt(game.myMoney));
        game.myMoney = unstartedCoins;
    } else if (*coins < -1) {
        Log::Warning("save: the coins {} are below 0; they are brought to 0", TextExcerpt(game.myMoney));
        game.myMoney = "0";
    }
}

// Values that no play can give are brought into range as they are read.
void MendRanges(SaveData& save)
{
    MendCoins(save.gameSaveData);
    int64_t& gems = save.userSaveData.Gem;
    if (gems < 0) {
        Log::Warning("save: the gems {} are below 0; they are brought to 0", gems);
        gems = 0;
    }
}

// "20261229-101045", from the platform's clock.
std::string StampText()
{
    using namespace std::chrono;
    const IClock* clock = Platform::Get().clock;
    const double now =
        clock ? clock->NowUtc() : duration<double>(system_clock::now().time_since_epoch()).count();
    const sys_seconds whole{seconds(int64_t(std::floor(now)))};
    return fmt::format("{:%Y%m%d-%H%M%S}", whole);
}

// Until the screens are set up only the title is on show: the others would stand over it, unbound
// and without their texts, for as long as the content server takes to answer.
void HideScreensButTitle()
{
    UIHandler& screens = UIHandler::Instance();
    for (UIPanel* panel : screens.panelList)
        if (panel != screens.startPanel)
            panel->gameObject().SetActive(false);
    for (UIPopup* popup : screens.popupList)
        popup->gameObject().SetActive(false);
    if (screens.loadingUI)
        screens.loadingUI->gameObject().SetActive(false);
}

}  // namespace

void DataManager::MendLevels(GameSaveData& game)
{
    const auto stages = DataTableManager::DBLoad<StageData>(StageManager::stageTableName);
    const auto row = std::ranges::find_if(
        stages, [&](const StageData& r) { return r.Area == game.Area && r.Stage == game.Stage; });
    const bool known = row != stages.end() && row->Max_FLevel > 0;
    const int top = known ? row->Max_FLevel : std::numeric_limits<int>::max();
    for (int32_t& level : game.myCraftingLevelList) {
        const int32_t mended = std::clamp(level, 0, top);
        if (mended != level)
            Log::Warning("save: a cooking table's level {} is brought to {}", level, mended);
        level = mended;
    }
}

void DataManager::Awake()
{
    if (runsDataChain)
        StartRoutine(JsonLoad());
}

Routine DataManager::JsonLoad()
{
    LoadSaveFile();
    HideScreensButTitle();
    ShowProgress(0);
    co_await CDNManager::Load();
    ShowProgress(kProgressAfterCheck);
    auto& bundles = AssetBundleManager::Instance();
    co_await bundles.Load();
    ShowProgress(kProgressAfterPackage);
    // The tables are copied out and the package let go; without one every table is packaged.
    auto package = std::move(bundles.jsonAssetBundle).value_or(DataPackage::Tables{});
    bundles.jsonAssetBundle.reset();
    co_await DataTableManager::Instance().LoadAllJsonData(std::move(package));
    if (!ContentIsSound())
        co_return;
    co_await Global::Init();
    MendLevels(saveData.gameSaveData);
    VibrationUtil::Init();
    InviteServerManager::Instance().Init();
    ShareSystem::Instance().Init();
    GameManager::Instance().GetCountryCode();
    UIHandler::Instance().UIDicSetting();
    BattlePassManager::Instance().Init();
    loaded = true;
    co_await NextFrame{};
}

bool DataManager::ContentIsSound()
{
    // A downloaded package was checked before it was taken, so a fault here is in the tables the
    // game was shipped with: nothing can be played on them.
    const std::vector<ContentError> faults = ContentCheck::RunOnLoadedTables();
    if (faults.empty())
        return true;
    contentFault = ContentCheck::Summary(faults);
    Log::Error("the design data is broken, and the game cannot start: {}", contentFault);
    for (size_t i = 1; i < faults.size(); ++i)
        Log::Warning("the design data: {}", faults[i].Text());
    if (auto* screen = UIHandler::GetPanel<ContentErrorPanel>())
        screen->ShowFault(contentFault);
    return false;
}

void DataManager::LoadSaveFile()
{
    ownsFile = true;
    IFiles* files = Files();
    if (files == nullptr) {
        Log::Error("save: there is no data folder; the progress will not be kept");
        ownsFile = false;
    }
    bool broken = false;
    std::optional<SaveData> read;
    if (files)
        files->SweepUnfinishedWrites();
    // No save file is a fresh start, as a player who deletes it to begin again expects: the backup
    // serves only a save that is there and cannot be read.
    if (files && files->Exists(savePath)) {
        read = ReadCopy(savePath, broken, fileText);
        if (!read) {
            // The backup is one write older: far better than nothing.
            bool backupBroken = false;
            read = ReadCopy(backupPath, backupBroken, backupText);
            broken = broken || backupBroken;
            if (read) {
                Log::Warning("save: the save file could not be read; the backup is loaded");
                notices.emplace_back(restoredNotice);
            }
        }
    }
    if (read) {
        saveData = std::move(*read);
    } else {
        saveData = InitData();
        if (broken)
            notices.emplace_back(resetNotice);
    }
    MendRanges(saveData);
    if (ownsFile && fileText.empty())
        JsonSave();
    saveData.userSaveData.accessData.EnterTime = SUtil::GetCurrentSaveTime();
    AppNotification::Instance().CheckNextDays();
    InviteServerManager::Instance().CheckDay();
}

std::optional<SaveData> DataManager::ReadCopy(const std::string& path, bool& unreadable, std::string& text)
{
    IFiles& files = *Files();
    unreadable = false;
    if (!files.Exists(path))
        return std::nullopt;
    // One too large is broken as it stands, and is not read into memory to find that out.
    const std::optional<uint64_t> size = files.Size(path);
    const bool tooLarge = size && *size > kSaveLimits.maxBytes;
    std::optional<std::string> read;
    std::optional<SaveData> record;
    if (!tooLarge)
        read = files.Read(path);
    // Every section and member must be of its kind: one read as its default would be written
    // over the player's real data at the next write.
    if (read)
        record = JsonRecord::FromText<SaveData>(*read, path, JsonRecord::Whole(kSaveLimits));
    if (record) {
        text = *read;
        return record;
    }
    unreadable = true;
    if (tooLarge)
        Log::Error("save: \"{}\" is {} bytes, more than a save can be", path, *size);
    else
        Log::Error("save: \"{}\" is empty or not a save", path);
    if (!SetAside(path))
        writesBlocked = true;
    return std::nullopt;
}

bool DataManager::SetAside(const std::string& path)
{
    IFiles& files = *Files();
    const std::string base = path + ".broken-" + StampText();
    std::string target = base;
    for (int n = 2; files.Exists(target); ++n)
        target = fmt::format("{}-{}", base, n);
    if (files.Rename(path, target)) {
        Log::Warning("save: the unreadable \"{}\" is kept as \"{}\"", path, target);
        return true;
    }
    Log::Error("save: the unreadable \"{}\" could not be moved away; nothing will be written over it", path);
    return false;
}

std::string DataManager::GetSaveDataJson()
{
    if (IFiles* files = Files(); files && !files->Exists(saveFolder))
        files->CreateDirectory(saveFolder);
    return JsonRecord::ToText(saveData, true);
}

bool DataManager::JsonSave()
{
    if (!ownsFile)
        return false;
    IFiles& files = *Files();
    const std::string text = GetSaveDataJson();
    // The backup takes the file's previous text first, so that at every moment one of the two
    // holds a whole record.
    const bool backupBehind = !fileText.empty() && fileText != backupText;
    if (!writesBlocked && backupBehind && files.WriteAtomic(backupPath, fileText))
        backupText = fileText;
    if (writesBlocked || !files.WriteAtomic(savePath, text)) {
        TellWriteFailed();
        return false;
    }
    fileText = text;
    failureTold = false;
    return true;
}

void DataManager::TellWriteFailed()
{
    // Once for a run of failures, not at every retry.
    if (failureTold)
        return;
    failureTold = true;
    Log::Error("save: the save file could not be written; it is tried again at the next moment");
    notices.emplace_back(writeFailedNotice);
}

std::string DataManager::TakeNotice()
{
    if (notices.empty())
        return {};
    std::string notice = std::move(notices.front());
    notices.pop_front();
    return notice;
}

void DataManager::SaveNow()
{
    AppNotification::Instance().StampDeparture();
    JsonSave();
}

void DataManager::SaveIfChanged()
{
    if (JsonRecord::ToText(saveData, true) == fileText)
        return;
    AppNotification::Instance().StampDeparture();
    JsonSave();
}

void DataManager::ShowNotices()
{
    noticeWait -= Time::unscaledDeltaTime();
    if (notices.empty() || noticeWait > 0 || !loaded || !UIHandler::CheckPanel<InGamePanel>())
        return;
    noticeWait = kNoticeSpacingSeconds;
    GuideMessage::Show(kNoticeHeight, Global::GetLocalData(TakeNotice()));
}

void DataManager::Update()
{
    ShowNotices();
    if (!ownsFile)
        return;
    sinceAutoSave += Time::unscaledDeltaTime();
    if (sinceAutoSave < autoSaveSeconds)
        return;
    sinceAutoSave = 0;
    SaveIfChanged();
}

void DataManager::OnApplicationPause(bool pause)
{
    // Only where the platform sends a pause notice at start-up is the first one passed over: on the
    // desktop the first minimise of a run is a departure like any other.
    const bool startUpNotice = std::exchange(isFirstEncount, false) && Platform::Get().pausesAtStart;
    if (!startUpNotice)
        AppNotification::Instance().OnPause(pause);
    if (pause)
        JsonSave();
}

void DataManager::OnApplicationQuit()
{
    Log::Info("Save");
    AppNotification::Instance().OnPause(true);
    JsonSave();
}

}  // namespace tov
