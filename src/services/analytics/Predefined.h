#pragma once
#include <string>

namespace tov {

/// The remote configuration's values that the game keeps after a successful fetch; empty until then.
struct Predefined {
    static inline bool CrossPromotion_IconOn = false;
    static inline std::string CrossPromotion_IconUrl;
    static inline bool CrossPromotion_PopupOn = false;
    static inline std::string CrossPromotion_PopupImageUrl;
    static inline std::string CrossPromotion_StoreUrl;
};

}  // namespace tov
