#pragma once
#include <functional>
#include <string>

namespace tov {

/// What became of a share: the phone's share sheet answers shared or not shared; the desktop has no
/// sheet and copies the text and link for the player to paste.
enum class ShareResult { Unknown, Shared, NotShared, Copied };

/// The device's way of handing a text and a link to another app.
class IShare {
public:
    virtual ~IShare() = default;
    /// Offers the text and the link; `done` receives the answer later, on the main thread.
    virtual void Share(const std::string& text, const std::string& url,
                       std::function<void(ShareResult)> done) = 0;
};

}  // namespace tov
