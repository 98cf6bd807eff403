/*
 * Connects the options window to the save record, the display, the language and the platform
 * services. Bind finds the parts, Init wires the buttons and the language list, and Localize gives
 * the switches their texts and their save actions. Show then loads the saved states into the
 * switches and runs those actions, so the saved quality is applied on opening as well as on a
 * press. Bind must come first, and Init and Localize must precede Show, since it uses the screen
 * size and the actions they set.
 */
#include "services/settings/SettingPopup.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "platform/Account.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "services/account/AccountPopup.h"
#include "services/account/ConfirmPopup.h"
#include "services/account/GoogleCloudPopup.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "services/coupon/CouponPopup.h"
#include "services/device/EmailSender.h"
#include "services/device/ShareSystem.h"
#include "services/settings/ToggleUI.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
constexpr int kLowQualityLevel = 0;
constexpr int kNormalQualityLevel = 2;
constexpr int kLowQualityDivisor = 2;

// The confirmation with one button that only closes it.
void ShowNetworkProblem()
{
    // Without the confirmation window the problem goes unreported and the caller simply ends.
    auto* confirm = UIHandler::GetPopup<ConfirmPopup>();
    if (confirm == nullptr)
        return;
    confirm->Set([] { UIHandler::HidePopup<ConfirmPopup>(); }, {}, true,
                 ConfirmPopup::eConfirmSubject::Network);
    UIHandler::ShowPopup(confirm);
}
}  // namespace

void SettingPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    // Finds a switch by name and lets it find its own parts below that name. A missing switch
    // stays null, which the other methods check for.
    const auto toggle = [&layout](std::string_view name) {
        ToggleUI* t = layout.Get<ToggleUI>(name);
        if (t)
            t->Bind(layout, name);
        return t;
    };
    bgmToggleUI = toggle("bgmToggleUI");
    sfxToggleUI = toggle("sfxToggleUI");
    vibrateToggleUI = toggle("vibrateToggleUI");
    qualityToggleUI = toggle("qualityToggleUI");
    contactButton = layout.Get<Button>("contactButton");
    contactText = layout.Get<Text>("contactButton/label");
    shareButton = layout.Get<Button>("shareButton");
    shareText = layout.Get<Text>("shareButton/label");
    cloudButton = layout.Get<Button>("cloudButton");
    cloudText = layout.Get<Text>("cloudButton/label");
    couponButton = layout.Get<Button>("couponButton");
    couponText = layout.Get<Text>("couponButton/label");
    accountButton = layout.Get<Button>("accountButton");
    languageText = layout.Get<Text>("languageRow/languageText");
    languageDropDown = layout.Get<Dropdown>("languageRow/languageDropDown");
}

void SettingPopup::Init()
{
    // This size is the base for both quality modes in SetGameQuality, so it has to be stored
    // before a switch can run its action.
    if (const IRenderer* renderer = Platform::Get().renderer) {
        screenWidth = renderer->OutputSize().w;
        screenHeight = renderer->OutputSize().h;
    }
    // The list entries and the change handler both go by position in this copy, so it has to be
    // filled before FillLanguages.
    supportedLanguages = GameManager::Instance().supportedSystemLanguage;
    WireButtons();
    FillLanguages();
    // The account screen is not offered from here.
    if (accountButton)
        accountButton->gameObject().SetActive(false);
    UIPopup::Init();
}

void SettingPopup::WireButtons()
{
    // Gives a button exactly one action: clearing first means that a repeated Init does not send a
    // mail or a share twice per press. Missing buttons are skipped.
    const auto on = [](Button* button, std::function<void()> action) {
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(std::move(action));
        }
    };
    on(contactButton, [] {
        SettingEventLog("Rating");
        EmailSender::SendEmail();
    });
    on(shareButton, [] {
        SettingEventLog("Banner");
        ShareSystem::EventLog("Option");
        ShareSystem::Instance().ShareURL("", "");
    });
    on(cloudButton, [this] { OpenCloud(); });
    on(couponButton, [] { UIHandler::ShowPopup<CouponPopup>(); });
    on(accountButton, [] { UIHandler::ShowPopup<AccountPopup>(); });
}

void SettingPopup::FillLanguages()
{
    if (languageDropDown == nullptr)
        return;
    // The old handler goes before the list is rebuilt, and the new one is added only after the
    // value is set.
    languageDropDown->onValueChanged.RemoveAllListeners();
    // Each language under its own name, so that a player lost in a foreign one finds theirs.
    languageDropDown->options.clear();
    for (const SystemLanguage language : supportedLanguages)
        languageDropDown->options.push_back(Global::GetLocalData("option_9", language));
    // The saved Language is used as a position in the list, so the options must keep the order of
    // supportedLanguages. Setting it without notifying avoids treating the refill as a choice by
    // the player.
    languageDropDown->SetValueWithoutNotify(DataManager::GetSaveData().userSaveData.Language);
    languageDropDown->onValueChanged.AddListener([this](int entry) {
        // The entry comes from the widget, so it is checked before indexing: with three languages,
        // 0 to 2 pass, while -1 and 3 are ignored.
        if (entry >= 0 && entry < int(supportedLanguages.size()))
            GameManager::Instance().UpdateCountryCode(supportedLanguages[size_t(entry)]);
    });
}

void SettingPopup::Localize()
{
    const auto set = [](Text* text, std::string_view key) {
        if (text)
            text->SetText(Global::GetLocalData(key));
    };
    set(titleText, "option_5");
    set(contactText, "option_3");
    set(shareText, "option_4");
    set(cloudText, "option_12");
    set(couponText, "coupon_title");
    set(languageText, "option_8");
    // The list shows the language in use, however it was chosen.
    if (languageDropDown)
        languageDropDown->SetValueWithoutNotify(DataManager::GetSaveData().userSaveData.Language);
    // One action serves three switches, because ToggleDataSave copies the state of all four
    // whichever was pressed.
    const auto save = [this] { ToggleDataSave(); };
    if (sfxToggleUI)
        sfxToggleUI->Set("option_1", save);
    if (bgmToggleUI)
        bgmToggleUI->Set("option_2", save);
    if (vibrateToggleUI)
        vibrateToggleUI->Set("option_10", save);
    // The quality switch needs an action of its own: besides being saved, its state has to reach
    // the display. The action reads the switch's active field, which is already updated when it
    // runs.
    if (qualityToggleUI)
        qualityToggleUI->Set("option_11", [this] {
            SetGameQuality(qualityToggleUI->active);
            ToggleDataSave();
        });
    // Coupons are handed out to Korean players only.
    const bool korean = GameManager::Instance().systemLanguage == SystemLanguage::Korean;
    if (couponButton)
        couponButton->gameObject().SetActive(korean);
}

void SettingPopup::Show()
{
    const UserSaveData& user = DataManager::GetSaveData().userSaveData;
    // The pairs hold copies of the saved values, not references, so the saves triggered further
    // down cannot alter them.
    const std::pair<ToggleUI*, bool> saved[] = {
        {bgmToggleUI, user.musicData.BGM},
        {sfxToggleUI, user.musicData.SFX},
        {vibrateToggleUI, user.settingData.Vibration},
        {qualityToggleUI, user.settingData.LowQuality},
    };
    // All states are set before any action runs, hence two loops. Each action saves all four
    // switches: in a single loop, the music switch's action would write the sound switch's old
    // state, say false, over a saved true.
    for (const auto& [toggle, on] : saved)
        if (toggle)
            toggle->active = on;
    // The form without an argument refreshes the faces and runs the actions but sends no
    // analytics, so opening the window does not count as a press.
    for (const auto& [toggle, on] : saved)
        if (toggle)
            toggle->ToggleSetting();
    UIPopup::Show();
}

void SettingPopup::ToggleDataSave()
{
    UserSaveData& user = DataManager::GetSaveData().userSaveData;
    // A switch missing from the layout leaves its saved value as it was.
    if (bgmToggleUI)
        user.musicData.BGM = bgmToggleUI->active;
    if (sfxToggleUI)
        user.musicData.SFX = sfxToggleUI->active;
    if (vibrateToggleUI)
        user.settingData.Vibration = vibrateToggleUI->active;
    if (qualityToggleUI)
        user.settingData.LowQuality = qualityToggleUI->active;
}

void SettingPopup::SetGameQuality(bool isLowQualityModeActived)
{
    IDisplay* display = Platform::Get().display;
    if (display == nullptr)
        return;
    // Both branches start from the stored full size, so switching to low repeatedly does not halve
    // it again. The division is in whole numbers: 1080 by 1921 becomes 540 by 960.
    if (isLowQualityModeActived) {
        display->SetResolution(screenWidth / kLowQualityDivisor, screenHeight / kLowQualityDivisor);
        display->SetQualityLevel(kLowQualityLevel);
    } else {
        display->SetResolution(screenWidth, screenHeight);
        display->SetQualityLevel(kNormalQualityLevel);
    }
}

void SettingPopup::SettingEventLog(std::string_view type)
{
    const StageManager& stages = StageManager::Instance();
    // A flat list in which each name is followed by its value; a new entry needs both, in that
    // order.
    const std::vector<std::string> param{
        "SettingPopupOpen_Stage", std::to_string(stages.currentAreaCount),
        "SettingPopupOpen_Level", std::to_string(stages.currentStageCount),
        "SettingPopup_Type",      std::string(type),
    };
    SFirebaseSystem::EventLog("SettingPopup", param);
    TDLogger::LogTDEvent("SettingPopup", param);
}

void SettingPopup::OpenCloud()
{
    // The order of the checks decides what the player is told: a lost connection is reported
    // first, then a missing account service, and only then is a sign-in tried.
    if (!SUtil::IsNetworkConnected()) {
        ShowNetworkProblem();
        return;
    }
    IAccount* account = Platform::Get().account;
    if (account == nullptr || !account->Available()) {
        // A computer has no game account to keep the copy under: say so rather than a network fault.
        GuideMessage::Show(ShareSystem::noticeHeight, Global::GetLocalData(cloudMissingKey));
        return;
    }
    // An earlier successful sign-in goes straight to the cloud window without asking the platform
    // again.
    if (signedIn) {
        UIHandler::ShowPopup<GoogleCloudPopup>();
        return;
    }
    UIHandler::Instance().Loading();
    // The answer may come after this window is gone, so the handler keeps a Ref and checks it
    // instead of capturing a bare pointer.
    account->SignIn([self = Ref<SettingPopup>(this)](bool ok) {
        // Stopped before the window is checked, because the loading display belongs to UIHandler
        // and would otherwise stay on when the window no longer exists.
        UIHandler::Instance().StopLoading();
        SettingPopup* popup = self.get();
        if (popup == nullptr)
            return;
        // A failure leaves this false, so the next press tries to sign in again.
        popup->signedIn = ok;
        if (ok)
            UIHandler::ShowPopup<GoogleCloudPopup>();
        else
            ShowNetworkProblem();
    });
}

}  // namespace tov
