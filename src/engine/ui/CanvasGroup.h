#pragma once
#include "engine/core/Component.h"

namespace tov {

/// Fades and locks a whole branch of a canvas: its alpha multiplies every graphic below it;
/// without `interactable` or `blocksRaycasts` nothing below it takes pointer input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Configure(const Properties& props) override;
};

}  // namespace tov
