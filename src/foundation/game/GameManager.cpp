#include "foundation/game/GameManager.h"
#include <algorithm>
#include <cctype>
#include <string>
#include "engine/core/Log.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {

void GameManager::Init()
{
    MGSound::instance().PlayBgm("VeskAlps");
    gem = DataManager::GetSaveData().userSaveData.Gem;
}

void GameManager::GetGem(int64_t amount, std::string_view source)
{
    gem += amount;
    DataManager::GetSaveData().userSaveData.Gem = gem;
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->GemUIUpdate(gem);
}

void GameManager::GetMoney(const BigInt& amount, bool useRate)
{
    money += useRate ? SUtil::Multiply(amount, moneyRate) : amount;
    DataManager::GetSaveData().gameSaveData.myMoney = ToDecimalText(money);
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->MoneyUIUpdate(money);
}

// The stage change is written with the stage's build and tear-down; until then the end is only noted.
void GameManager::GameEnd(bool forced)
{
    Log::Info("GameEnd{}", forced ? " (forced)" : "");
}

SystemLanguage GameManager::LanguageOfTag(std::string_view tag)
{
    std::string t(tag);
    std::ranges::transform(t, t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::ranges::replace(t, '_', '-');
    const std::string base = t.substr(0, t.find('-'));
    if (base == "zh") {
        // Traditional characters: Taiwan, Hong Kong, Macau, or the script named outright.
        const bool traditional = t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
                                 t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static constexpr std::pair<std::string_view, SystemLanguage> kBases[] = {
        {"en", SystemLanguage::English},    {"th", SystemLanguage::Thai},      {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},   {"de", SystemLanguage::German},    {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
        {"fr", SystemLanguage::French},
    };
    for (const auto& [code, language] : kBases)
        if (base == code)
            return language;
    return SystemLanguage::Unknown;
}

void GameManager::GetCountryCode()
{
    auto& user = DataManager::GetSaveData().userSaveData;
    if (user.Language < 0 || user.Language >= int(supportedSystemLanguage.size())) {
        // On the desktop the device language is the desktop's own (or the driver's --locale).
        const IDevice* device = Platform::Get().device;
        const SystemLanguage wanted = LanguageOfTag(device ? device->LanguageTag() : "");
        const auto found = std::ranges::find(supportedSystemLanguage, wanted);
        user.Language = found == supportedSystemLanguage.end() ? 0 : int(found - supportedSystemLanguage.begin());
    }
    systemLanguage = supportedSystemLanguage[size_t(user.Language)];
}

}  // namespace tov
