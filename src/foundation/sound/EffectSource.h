#pragma once
#include <string>
#include "engine/core/Object.h"

namespace tov {

class AudioSource;

/// One source of the sound effects' ring, with the clip it last started.
struct EffectSource {
    Ref<AudioSource> mySource;
    std::string myName;
    bool bPlayed = false;
};

}  // namespace tov
