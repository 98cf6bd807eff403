/*
 * Puts a line break between the text and the link only when both are present, so neither alone
 * gains an empty line.
 */
#include "desktop/ClipboardShare.h"

namespace tov::desktop {

void ClipboardShare::Share(const std::string& text, const std::string& url,
                           std::function<void(ShareResult)> done)
{
    std::string both = text;
    if (!text.empty() && !url.empty())
        both += '\n';
    both += url;
    device.SetClipboard(both);
    if (done)
        done(ShareResult::Copied);
}

}  // namespace tov::desktop
