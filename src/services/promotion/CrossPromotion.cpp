/*
 * Maps the device's language tag to a game language and builds picture addresses from the content
 * server's base address.
 */
#include "services/promotion/CrossPromotion.h"
#include "foundation/content/CDNManager.h"
#include "foundation/game/GameManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {

SystemLanguage CrossPromotion::DeviceLanguage()
{
    const IDevice* device = Platform::Get().device;
    return GameManager::LanguageOfTag(device ? device->LanguageTag() : "");
}

std::string CrossPromotion::PictureAddress(std::string_view path)
{
    const std::string base = CDNManager::BaseAddress();
    // Without a base the result is empty, not a bare path; no slash is added between the two
    // parts.
    return base.empty() ? base : base + std::string(path);
}

}  // namespace tov
