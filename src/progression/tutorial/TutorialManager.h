#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/TutorialFocusData.h"
#include "progression/tutorial/TutorialIDGroup.h"

namespace tov {

class ContentsButton;
class GameObject;
class Transform;
class WorldDialogUI;

/// The focus tutorial and the unlocking of the screens' elements as the player progresses.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    /// True while a focus tutorial step is on screen (the tutorial panel is active).
    bool OnTutorial() const;
    GameObject* tutoPanel = nullptr;
    /// When a focus tutorial step comes on screen, and when it goes.
    Event<> TutoStartEvent;
    Event<> TutoEndEvent;

    /// Start-up: waits a frame, then reads the "Tutorial" rows and gathers the scene's content
    /// buttons by id.
    Routine Init();
    /// After the first stage build: waits a frame, then shows exactly the opened elements.
    Routine Load();
    /// After every stage build: opens the elements due at the stage reached.
    void AfterStageLoad();

    /// Shows the element of that content and records it as opened; an id without an element is
    /// only logged and not recorded.
    void OpenContentsBtn(int16_t id);
    /// Whether the content is opened, from the save alone.
    bool IsOpenContents(int16_t id) const;
    bool CheckSucceedTutorial(int16_t id) const;
    /// Records the steps as completed, each once.
    void SucceedTutorial(const std::vector<int16_t>& ids);
    /// Opens the lobby offer once; its chip stays hidden, since the offer shows it by its own timer.
    void OpenLobbyAdReward();
    /// Opens the staff screen and, unless the player owns it already, grants the first staff cat,
    /// which joins the running stage.
    void OpenFirstStaff();

    /// Runs `action` after `delay` seconds of game time.
    void DelayFunc(std::function<void()> action, float delay);
    /// Tests `fc` once a frame until it holds, then waits `delay` seconds (when above 0.01) and runs
    /// `action`.
    void WaitUntilFunc(std::function<bool()> fc, std::function<void()> action, float delay);
    /// A speech bubble under `parent` at the offset (x, y): after `delay` (at once when at most 0.01)
    /// it shows the text of `localKey`, and when `duration` is above 0.01 it goes that many seconds
    /// later. The caller may destroy it sooner.
    WorldDialogUI* SetDialog(std::string_view localKey, Transform& parent, float x, float y, float delay,
                             float duration);
    /// A bubble that goes leaves the list of live bubbles.
    void RemoveDialogList(WorldDialogUI& dialog);
    /// Every live bubble says its text again, in the language now chosen.
    void LocalizeDialog();
    /// The live speech bubbles.
    std::vector<Ref<WorldDialogUI>> dialogList;

    /// Registers every content button of the scene, hidden ones included, by id; later ones of
    /// the same id replace earlier ones.
    void CollectContentsButtons();
    /// The step's row, or none.
    const TutorialData* GetTutorialData(int16_t id) const;

    /// The focus steps by id. Each reports its own id as its funnel step.
    std::map<int16_t, TutorialFocusData> tutoFDDict{
        {TutorialIDGroup::LobbyAdReward, {TutorialIDGroup::LobbyAdReward, TutorialIDGroup::LobbyAdReward}},
    };

private:
    /// The stage-start overlay is up: the steps its button starts are not due now.
    static bool StartOverlayShows();
    void OpenIfClosed(int16_t id);
    /// Past the third stage: the attendance board's button, and a day counted for it.
    void OpenAttendance();
    void HideElement(int16_t id);
    Routine DelayCo(std::function<void()> action, float delay);
    Routine WaitUntilCo(std::function<bool()> fc, std::function<void()> action, float delay);
    void DestroyDialogs();

    std::map<int16_t, Ref<ContentsButton>> contentsBtnDic;
    std::map<int16_t, TutorialData> tutorialDataDict;
};

}  // namespace tov
