#pragma once
#include <string_view>
#include <vector>
#include "foundation/game/SystemLanguage.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class Dropdown;
class Text;
class ToggleUI;

/// The options: music, sound effects, vibration and low quality switches, the language, the support
/// mail, sharing, the cloud copy of the save and coupons. The main screen's cog opens it.
class SettingPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Localize() override;

    /// Copies the four switches into the save record (the file is written with the next save).
    void ToggleDataSave();
    /// Draws at half the screen's size and the lowest detail, or back at its own size.
    void SetGameQuality(bool isLowQualityModeActived);
    /// The analytics event "SettingPopup" for one of the buttons.
    static void SettingEventLog(std::string_view type);

    static constexpr std::string_view cloudMissingKey = "cloud_not_available";

private:
    void WireButtons();
    void FillLanguages();
    void OpenCloud();

    Text* titleText = nullptr;
    ToggleUI* bgmToggleUI = nullptr;
    ToggleUI* sfxToggleUI = nullptr;
    ToggleUI* vibrateToggleUI = nullptr;
    ToggleUI* qualityToggleUI = nullptr;
    Button* contactButton = nullptr;
    Text* contactText = nullptr;
    Button* shareButton = nullptr;
    Text* shareText = nullptr;
    Button* cloudButton = nullptr;
    Text* cloudText = nullptr;
    Button* couponButton = nullptr;
    Text* couponText = nullptr;
    Button* accountButton = nullptr;
    Text* languageText = nullptr;
    Dropdown* languageDropDown = nullptr;
    std::vector<SystemLanguage> supportedLanguages;
    int screenWidth = 0;
    int screenHeight = 0;
    /// Set once the platform's sign-in has worked in this run.
    bool signedIn = false;
};

}  // namespace tov
