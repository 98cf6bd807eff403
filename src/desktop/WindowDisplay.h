#pragma once
#include "platform/Account.h"

namespace tov::desktop {

/// The quality switch on the desktop. A phone draws its screen at half size in the low mode; the
/// desktop's window belongs to the player, so it keeps its size and the request is only noted.
class WindowDisplay : public IDisplay {
public:
    void SetResolution(int width, int height) override;
    void SetQualityLevel(int level) override;
};

}  // namespace tov::desktop
