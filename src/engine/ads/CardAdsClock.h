#pragma once
#include "engine/core/Component.h"

namespace tov {

class CardAds;

/// Gives the desktop's ad service its frames: real time, whatever the game's time scale.
class CardAdsClock : public Component {
public:
    CardAds* service = nullptr;

protected:
    void Update() override;
};

}  // namespace tov
