#pragma once
#include "services/OpeningSoonPopup.h"

namespace tov {

/// Asks the player for a review in the store once they have come far enough.
class ReviewPopup : public OpeningSoonPopup {
protected:
    std::string_view TitleKey() const override { return "review_title"; }
};

}  // namespace tov
