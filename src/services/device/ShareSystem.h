#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include "engine/core/Event.h"
#include "platform/Share.h"

namespace tov {

/// Hands the invitation text and link to the device's share service, so that a friend who follows
/// the link is credited to this player, and reports the share to analytics. One for the whole run.
class ShareSystem {
public:
    static ShareSystem& Instance();

    /// Gives both share events a listener that does nothing; the data chain calls it at every start.
    void Init();
    /// Shares a text and a link: an empty text is the game's invitation text, an empty link the
    /// invitation link with this player's id. `callback` learns whether the player shared.
    void ShareURL(std::string msg, std::string url, std::function<void(bool)> callback = {});
    /// The analytics event "Share", with the stage and the place of the button that was pressed.
    static void EventLog(std::string_view type);

    /// The invitation link without the player's id: the address set up for it, ending in
    /// "?deep_link_value="; empty while no address is set up.
    static std::string gameURL();
    /// The game's invitation text in the player's language.
    static std::string ShareDesc();

    /// Raised after each share: true when the player shared.
    Event<bool> ShareEvent;
    /// Raised after each share with the device's own answer.
    Event<ShareResult> shareResultCallback;

    /// Where the share's notes rise on the screen.
    static constexpr int noticeHeight = 350;
    static constexpr std::string_view copiedKey = "share_copied";
    static constexpr std::string_view notSetUpKey = "share_not_set_up";

private:
    ShareSystem() = default;
    void OnAnswer(ShareResult result, const std::function<void(bool)>& callback);
    bool initialized = false;
};

}  // namespace tov
