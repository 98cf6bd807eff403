#pragma once
#include "platform/Device.h"
#include "platform/Share.h"

namespace tov::desktop {

/// Sharing on the desktop, which has no share sheet: the text and the link go on the clipboard,
/// one line each, for the player to paste wherever they like.
class ClipboardShare : public IShare {
public:
    explicit ClipboardShare(IDevice& device) : device(device) {}
    void Share(const std::string& text, const std::string& url,
               std::function<void(ShareResult)> done) override;

private:
    IDevice& device;
};

}  // namespace tov::desktop
