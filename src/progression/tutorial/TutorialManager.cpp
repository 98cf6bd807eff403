#include "progression/tutorial/TutorialManager.h"
#include <algorithm>
#include "commerce/advertising/AdvertisingSystem.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/ContentsButton.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialIDGroup.h"
#include "progression/tutorial/WorldDialogUI.h"
#include "service/cat/CatManager.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {

namespace {

constexpr const char* tutorialTableName = "Tutorial";
constexpr const char* dialogTemplate = "templates/tutorial/WorldDialog";
// Delays and durations at or below this are none.
constexpr float kNoTime = 0.01f;
// The staff cat the player is given first.
constexpr int32_t kFirstStaffCat = 2;

TutorialSaveData& Save() { return DataManager::GetSaveData().tutorialSaveData; }

// "Past area a stage s": a later area, or the same area and a later stage.
bool Past(int area, int stage) { return StageManager::Instance().CheckMoreStage(area, stage + 1); }
bool At(int area, int stage) { return StageManager::Instance().CheckStage(area, stage); }

}  // namespace

bool TutorialManager::OnTutorial() const { return tutoPanel != nullptr && tutoPanel->activeInHierarchy(); }

Routine TutorialManager::Init()
{
    co_await NextFrame();
    tutorialDataDict.clear();
    for (TutorialData& row : DataTableManager::DBLoad<TutorialData>(tutorialTableName))
        tutorialDataDict.try_emplace(row.Idx, std::move(row));
    CollectContentsButtons();
    DestroyDialogs();
}

void TutorialManager::DelayFunc(std::function<void()> action, float delay)
{
    StartRoutine(DelayCo(std::move(action), delay));
}

Routine TutorialManager::DelayCo(std::function<void()> action, float delay)
{
    co_await Seconds(delay);
    if (action)
        action();
}

void TutorialManager::WaitUntilFunc(std::function<bool()> fc, std::function<void()> action, float delay)
{
    StartRoutine(WaitUntilCo(std::move(fc), std::move(action), delay));
}

Routine TutorialManager::WaitUntilCo(std::function<bool()> fc, std::function<void()> action, float delay)
{
    if (fc)
        co_await Until(fc);
    if (delay > kNoTime)
        co_await Seconds(delay);
    if (action)
        action();
}

WorldDialogUI* TutorialManager::SetDialog(std::string_view localKey, Transform& parent, float x, float y,
                                          float delay, float duration)
{
    const Template* tpl = Template::Load(dialogTemplate);
    if (tpl == nullptr)
        return nullptr;
    GameObject& made = tpl->Instantiate(parent.gameObject().scene(), &parent.gameObject());
    WorldDialogUI* dialog = made.GetComponent<WorldDialogUI>();
    if (dialog == nullptr) {
        Log::Error("{}.xml: the bubble has no WorldDialogUI", dialogTemplate);
        parent.gameObject().scene().Destroy(made);
        return nullptr;
    }
    Ref<WorldDialogUI> bubble = dialog;
    const std::string key(localKey);
    auto setUp = [this, bubble, key, x, y, duration] {
        if (!bubble)
            return;
        bubble->Set(key, x, y);
        dialogList.push_back(bubble);
        if (duration > kNoTime)
            DelayFunc([bubble] {
                if (bubble)
                    bubble->gameObject().scene().Destroy(bubble->gameObject());
            }, duration);
    };
    if (delay > kNoTime) {
        made.SetActive(false);
        DelayFunc(setUp, delay);
    } else {
        setUp();
    }
    return dialog;
}

void TutorialManager::RemoveDialogList(WorldDialogUI& dialog)
{
    std::erase_if(dialogList, [&](const Ref<WorldDialogUI>& d) { return !d || d.get() == &dialog; });
}

void TutorialManager::LocalizeDialog()
{
    for (const Ref<WorldDialogUI>& dialog : std::vector(dialogList))
        if (dialog)
            dialog->Localize();
}

void TutorialManager::DestroyDialogs()
{
    for (const Ref<WorldDialogUI>& dialog : std::vector(dialogList))
        if (dialog)
            dialog->gameObject().scene().Destroy(dialog->gameObject());
    dialogList.clear();
}

Routine TutorialManager::Load()
{
    co_await NextFrame();
    for (auto& [id, button] : contentsBtnDic)
        if (button && !button->isIndependentIcon)
            button->gameObject().SetActive(IsOpenContents(id));
    // The lobby offer's chip is shown by the offer itself when its timer says so.
    if (IsOpenContents(ContentsIDGroup::LobbyAdUI))
        HideElement(ContentsIDGroup::LobbyAdUI);
}

void TutorialManager::HideElement(int16_t id)
{
    if (auto it = contentsBtnDic.find(id); it != contentsBtnDic.end() && it->second)
        it->second->gameObject().SetActive(false);
}

void TutorialManager::CollectContentsButtons()
{
    contentsBtnDic.clear();
    Scene::Current()->ForEach(
        [this](GameObject& object) {
            for (ContentsButton* button : object.GetComponents<ContentsButton>())
                contentsBtnDic[button->Id()] = Ref<ContentsButton>(button);
        },
        true);
}

const TutorialData* TutorialManager::GetTutorialData(int16_t id) const
{
    auto it = tutorialDataDict.find(id);
    return it == tutorialDataDict.end() ? nullptr : &it->second;
}

void TutorialManager::OpenContentsBtn(int16_t id)
{
    auto it = contentsBtnDic.find(id);
    if (it == contentsBtnDic.end() || !it->second) {
        Log::Debug("id 없음 : {}", id);
        return;
    }
    it->second->Open();
}

bool TutorialManager::IsOpenContents(int16_t id) const
{
    const auto& opened = Save().contentsIdList;
    return std::ranges::find(opened, id) != opened.end();
}

bool TutorialManager::CheckSucceedTutorial(int16_t id) const
{
    const auto& done = Save().completedTutorialList;
    return std::ranges::find(done, id) != done.end();
}

void TutorialManager::SucceedTutorial(const std::vector<int16_t>& ids)
{
    auto& done = Save().completedTutorialList;
    for (int16_t id : ids)
        if (std::ranges::find(done, id) == done.end())
            done.push_back(id);
}

void TutorialManager::OpenLobbyAdReward()
{
    if (IsOpenContents(ContentsIDGroup::LobbyAdUI))
        return;
    OpenContentsBtn(ContentsIDGroup::LobbyAdUI);
    // The offer's regular cycle starts now rather than at the next stage.
    AdvertisingSystem::Instance().EndLobbyAdRewardTuto();
    HideElement(ContentsIDGroup::LobbyAdUI);
}

// The staff screen's owned layout and the staff cat's own focus step come with the staff screen and
// the tutorial's steps; the screen's button and the grant are here.
void TutorialManager::OpenFirstStaff()
{
    OpenContentsBtn(ContentsIDGroup::StaffUI);
    const std::vector<int32_t>& owned = DataManager::GetSaveData().catSaveData.staffIdxList;
    if (std::ranges::find(owned, kFirstStaffCat) != owned.end())
        return;
    if (CatManager::HasInstance())
        CatManager::Instance().GetStaffCat(kFirstStaffCat);
}

void TutorialManager::OpenIfClosed(int16_t id)
{
    if (!IsOpenContents(id))
        OpenContentsBtn(id);
}

// Once the board's own step has been played (or while something else holds the screen), the
// button comes back unless the whole board is over. Before that, each stage build counts the
// day and brings the button with its dot; the board's step joins it with the focus steps.
void TutorialManager::OpenAttendance()
{
    AttendanceSaveData& board = DataManager::GetSaveData().attendanceSaveData;
    if (CheckSucceedTutorial(TutorialIDGroup::Attendance) || StartOverlayShows() || OnTutorial()) {
        if (!board.IsContentCompleted())
            OpenContentsBtn(ContentsIDGroup::Attendance);
        return;
    }
    board.AttendanceCheck();
    if (InGamePanel* panel = UIHandler::HasInstance() ? UIHandler::GetPanel<InGamePanel>() : nullptr;
        panel && panel->attendanceDot)
        panel->attendanceDot->SetActive(board.CanReceiveAnyReward());
    OpenContentsBtn(ContentsIDGroup::Attendance);
}

bool TutorialManager::StartOverlayShows()
{
    if (!UIHandler::HasInstance())
        return false;
    const InGamePanel* panel = UIHandler::GetPanel<InGamePanel>();
    return panel != nullptr && panel->startUI != nullptr && panel->startUI->gameObject().activeInHierarchy();
}

// The focus steps, the attendance board, the staff cats and the door-to-door sales are not in the
// game yet, so only the openings are done here. The first stage's own steps would open the bottom
// bar, the upgrade menu, the gauge and the expand button; until they exist those open at once.
void TutorialManager::AfterStageLoad()
{
    if (tutoPanel != nullptr)
        tutoPanel->SetActive(false);
    if (At(1, 1) || Past(1, 1))
        for (int16_t id : {ContentsIDGroup::BottomUI, ContentsIDGroup::PantrelUpgrade,
                           ContentsIDGroup::StageGaugeUI, ContentsIDGroup::ExpandBtn})
            OpenContentsBtn(id);
    if (At(1, 3)) {
        OpenContentsBtn(ContentsIDGroup::Collection);
        OpenContentsBtn(ContentsIDGroup::BoosterAdUI);
        OpenLobbyAdReward();
    }
    if (Past(1, 3))
        OpenAttendance();
    if (At(1, 5)) {
        OpenContentsBtn(ContentsIDGroup::ShopBtn);
        OpenContentsBtn(ContentsIDGroup::AddGemShopBtn);
        OpenIfClosed(ContentsIDGroup::StaffUI);
    }
    if (Past(1, 6) && !StartOverlayShows() && !OnTutorial())
        OpenContentsBtn(ContentsIDGroup::WorldPass);
    if (At(1, 5))
        OpenIfClosed(ContentsIDGroup::StaffBtn);
    if (Past(1, 3))
        OpenIfClosed(ContentsIDGroup::Invite);
    if (Past(2, 5))
        OpenIfClosed(ContentsIDGroup::Efficient);
    if (Past(2, 6))
        OpenIfClosed(ContentsIDGroup::Promotion);
}

}  // namespace tov
