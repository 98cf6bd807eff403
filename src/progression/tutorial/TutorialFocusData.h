#pragma once
#include <cstdint>

namespace tov {

/// One focus step of the tutorial, as far as the game reads it so far: the funnel step it reports.
struct TutorialFocusData {
    int16_t id = 0;
    int16_t funnel = 0;
};

}  // namespace tov
