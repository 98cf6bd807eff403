#pragma once
#include "services/OpeningSoonPopup.h"

namespace tov {

/// Saves the progress to the cloud or brings the cloud copy back, for the signed-in player.
class GoogleCloudPopup : public OpeningSoonPopup {
protected:
    std::string_view TitleKey() const override { return "option_12"; }
};

}  // namespace tov
