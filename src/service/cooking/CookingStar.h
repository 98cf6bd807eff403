#pragma once
#include "engine/core/Component.h"

namespace tov {

class Image;

/// One star of a cooking table's panel: hidden until the table earns it, grown in when it does, and
/// green once every star of the table is earned.
class CookingStar : public Component {
public:
    /// Grows the star in.
    static constexpr float kGrowSeconds = 0.25f;

    /// Not earned: scaled to nothing.
    void Off();
    /// Earned: grows to its full size.
    void On();
    /// Every star of the table is earned.
    void Max();

    /// The star's picture; the first image on or below the object unless set.
    Image* star = nullptr;

protected:
    void Awake() override;
};

}  // namespace tov
