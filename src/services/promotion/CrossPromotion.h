#pragma once
#include <string>
#include <string_view>
#include "foundation/game/SystemLanguage.h"

namespace tov {

/// What the cross promotion of the studio's other game needs to know: the device's own language,
/// the store ids and where its pictures lie on the content server.
struct CrossPromotion {
    static constexpr std::string_view campaignName = "Tovaline";
    static constexpr std::string_view appId = "com.tovaline.quorvale";
    static constexpr std::string_view lindetAppId = "com.tovaline.quorvale.lindet";
    static constexpr std::string_view iconPath = "/casual/CrossPromotion/Casual_CP_Quorvale_Icon.png";
    static constexpr std::string_view popupPath = "/casual/CrossPromotion/Casual_CP_Quorvale_Popup.png";
    static constexpr std::string_view lindetPopupPath =
        "/casual/CrossPromotion/Casual_CP_QuorvaleLindet_Popup.png";
    static constexpr int iconSize = 300;
    static constexpr int popupWidth = 922;
    static constexpr int popupHeight = 578;
    static constexpr std::string_view storeMissingKey = "store_not_available";

    /// The language the device is set to, whatever language the player chose for the game.
    static SystemLanguage DeviceLanguage();
    /// A picture's address on the content server; empty when no content server is set up.
    static std::string PictureAddress(std::string_view path);
};

}  // namespace tov
