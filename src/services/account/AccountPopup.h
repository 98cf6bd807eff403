#pragma once
#include "services/OpeningSoonPopup.h"

namespace tov {

/// The sign-in to the player's game account, for the cloud copy of the save.
class AccountPopup : public OpeningSoonPopup {
protected:
    std::string_view TitleKey() const override { return "account_title"; }
};

}  // namespace tov
