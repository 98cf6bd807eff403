/*
 * Builds a "mailto:" link and hands it to the device. SendEmail asks MailAddress for the link,
 * which joins the configured address, a localized subject and the text from Body, escaping the
 * last two. An empty link means that no support address is set, and the player then sees a notice
 * instead of the mail app.
 */
#include "services/device/EmailSender.h"
#include <fmt/format.h>
#include "engine/core/Log.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/UrlText.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/device/ShareSystem.h"

namespace tov {
namespace {
constexpr std::string_view kTitleKey = "push_title";
constexpr std::string_view kSubjectEnd = "_Question";
// A no-break space on each side of the colon, so that no mail app breaks a fact over two lines.
constexpr std::string_view kColon = "\u00A0:\u00A0";
constexpr std::string_view kNoBreak = "\u00A0";
constexpr std::string_view kRule = "________";
constexpr int kRoomForMessage = 10;
}  // namespace

std::string EmailSender::Escape(std::string_view text)
{
    return EscapeUrlComponent(text);
}

std::string EmailSender::Body(std::string_view userId)
{
    const IDevice* device = Platform::Get().device;
    // Without a device the three facts stay empty, but their labels are still written.
    const std::string model = device ? device->Model() : "";
    const std::string version = device ? device->AppVersion() : "";
    const std::string os = device ? fmt::format("API level {}", device->OsApiLevel()) : "";
    // The parentheses matter: they give ten line breaks, while braces would make a string of just
    // two characters.
    std::string body(kRoomForMessage, '\n');
    body += fmt::format("{}\n\n", kRule);
    // For the id "abc" this reads "User ID : abc", with no-break spaces in all the gaps.
    body += fmt::format("User{}ID{}{}", kNoBreak, kColon, userId);
    body += fmt::format("\n\nDevice{}Model{}{}", kNoBreak, kColon, model);
    body += fmt::format("\n\nGame{}Name{}{}", kNoBreak, kColon, productName);
    body += fmt::format("\n\nGame{}Version{}{}", kNoBreak, kColon, version);
    body += fmt::format("\n\nDevice{}OS{}{}", kNoBreak, kColon, os);
    body += fmt::format("\n\n{}", kRule);
    return body;
}

std::string EmailSender::MailAddress()
{
    const std::string to = GameSettings::Get(GameSettings::supportMail);
    if (to.empty())
        return to;
    const std::string subject = Global::GetLocalData(kTitleKey) + std::string(kSubjectEnd);
    const std::string body = Body(DataManager::GetSaveData().userSaveData.UUID);
    // A raw "&" or line break would cut a value short or break the link, so subject and body are
    // escaped; the address goes in as configured.
    return "mailto:" + to + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

void EmailSender::SendEmail()
{
    const std::string address = MailAddress();
    if (address.empty()) {
        GuideMessage::Show(ShareSystem::noticeHeight, Global::GetLocalData(notSetUpKey));
        return;
    }
    Log::Debug("AppName : {}", Global::GetLocalData(kTitleKey));
    Log::Debug("{}", address);
    if (IDevice* device = Platform::Get().device)
        device->OpenUrl(address);
}

}  // namespace tov
