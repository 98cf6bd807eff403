/*
 * Keeps one switch's state in active and brings its two faces, the owner's action, the music
 * volume and analytics into line with it. Bind finds the parts and Set installs the press handlers
 * and the action, so Bind has to run first. A press goes through ToggleSetting(bool), while an
 * owner that has written active itself calls the form without an argument.
 */
#include "services/settings/ToggleUI.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/sound/MGSound.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "world/stage/StageManager.h"

namespace tov {

void ToggleUI::Bind(const Layout& layout, std::string_view name)
{
    // For the name "bgmToggleUI" the label of the on face is looked up at
    // "bgmToggleUI/onObj/onBtn/label".
    const std::string at = std::string(name) + "/";
    onObj = layout.Object(at + "onObj");
    offObj = layout.Object(at + "offObj");
    onBtn = layout.Get<Button>(at + "onObj/onBtn");
    offBtn = layout.Get<Button>(at + "offObj/offBtn");
    titleText = layout.Get<Text>(at + "titleText");
    onText = layout.Get<Text>(at + "onObj/onBtn/label");
    offText = layout.Get<Text>(at + "offObj/offBtn/label");
}

void ToggleUI::Configure(const Properties& props) { props.Read("type", type); }

void ToggleUI::Set(std::string_view titleKey, std::function<void()> saveToggleDatas)
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(titleKey));
    if (onText)
        onText->SetText(Global::GetLocalData("option_6"));
    if (offText)
        offText->SetText(Global::GetLocalData("option_7"));
    // The face that shows is the state: pressing "on" turns the switch off, and the other way.
    if (onBtn) {
        onBtn->onClick.RemoveAllListeners();
        onBtn->onClick.AddListener([this] { ToggleSetting(false); });
    }
    if (offBtn) {
        offBtn->onClick.RemoveAllListeners();
        offBtn->onClick.AddListener([this] { ToggleSetting(true); });
    }
    // Only stored here; it first runs at the next ToggleSetting.
    onToggleDataChanged = std::move(saveToggleDatas);
}

void ToggleUI::Refresh()
{
    // The faces get opposite values, so exactly one of them is switched on when both exist.
    if (onObj)
        onObj->SetActive(active);
    if (offObj)
        offObj->SetActive(!active);
}

void ToggleUI::ToggleSetting(bool on)
{
    // Set first, because the refresh, the owner's action and the analytics below all read it.
    active = on;
    Refresh();
    if (onToggleDataChanged)
        onToggleDataChanged();
    MGSound::instance().BGMVol();
    EventLog();
}

void ToggleUI::ToggleSetting()
{
    Refresh();
    MGSound::instance().BGMVol();
    if (onToggleDataChanged)
        onToggleDataChanged();
}

void ToggleUI::EventLog() const
{
    if (type.empty()) {
        Log::Debug("No Log");
        return;
    }
    // With type "Music" and the switch just turned off, the reported value is "MusicOff".
    const std::string value = type + (active ? "On" : "Off");
    Log::Debug("LogEvent : {}", value);
    const StageManager& stages = StageManager::Instance();
    const std::vector<std::string> param{
        "SettingPopupOpen_Stage", std::to_string(stages.currentAreaCount),
        "SettingPopupOpen_Level", std::to_string(stages.currentStageCount),
        "SettingPopup_Type",      value,
    };
    SFirebaseSystem::EventLog("SettingPopup", param);
    TDLogger::LogTDEvent("SettingPopup", param);
}

}  // namespace tov
