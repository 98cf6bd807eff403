#include "services/device/ShareSystem.h"
#include "engine/core/Log.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/UrlText.h"
#include "platform/Platform.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
constexpr std::string_view kDeepLinkQuery = "?deep_link_value=";
constexpr std::string_view kDescriptionKey = "push_main_description";
}  // namespace

ShareSystem& ShareSystem::Instance()
{
    static ShareSystem instance;
    return instance;
}

void ShareSystem::Init()
{
    // The events never meet an empty list; a second start-up in the same run adds nothing more.
    if (initialized)
        return;
    initialized = true;
    shareResultCallback.AddListener([](ShareResult) {});
    ShareEvent.AddListener([](bool) {});
}

std::string ShareSystem::gameURL()
{
    std::string base = GameSettings::Get(GameSettings::inviteLink);
    if (base.empty())
        return base;
    return base + std::string(kDeepLinkQuery);
}

std::string ShareSystem::ShareDesc() { return Global::GetLocalData(kDescriptionKey); }

void ShareSystem::ShareURL(std::string msg, std::string url, std::function<void(bool)> callback)
{
    if (msg.empty())
        msg = ShareDesc();
    if (url.empty()) {
        url = gameURL();
        if (url.empty()) {
            // A link without an address would lead the friend nowhere: say so instead of sharing.
            GuideMessage::Show(noticeHeight, Global::GetLocalData(notSetUpKey));
            OnAnswer(ShareResult::NotShared, callback);
            return;
        }
        // The id comes from the save file, which anyone can edit: it stays one value of the link.
        url += EscapeUrlComponent(DataManager::GetSaveData().userSaveData.UUID);
    }
    IShare* share = Platform::Get().share;
    if (share == nullptr) {
        Log::Warning("share: this device cannot share");
        OnAnswer(ShareResult::NotShared, callback);
        return;
    }
    share->Share(msg, url, [this, callback](ShareResult result) { OnAnswer(result, callback); });
}

void ShareSystem::OnAnswer(ShareResult result, const std::function<void(bool)>& callback)
{
    // Without a share sheet the text and link wait on the clipboard; the player has them in hand.
    if (result == ShareResult::Copied)
        GuideMessage::Show(noticeHeight, Global::GetLocalData(copiedKey));
    const bool shared = result == ShareResult::Shared || result == ShareResult::Copied;
    shareResultCallback.Invoke(result);
    ShareEvent.Invoke(shared);
    if (callback)
        callback(shared);
}

void ShareSystem::EventLog(std::string_view type)
{
    const StageManager& stages = StageManager::Instance();
    const std::vector<std::string> param{
        "Share_Stage", std::to_string(stages.currentAreaCount),
        "Share_Level", std::to_string(stages.currentStageCount),
        "Share_Type",  std::string(type),
    };
    SFirebaseSystem::EventLog("Share", param);
    TDLogger::LogTDEvent("Share", param);
}

}  // namespace tov
