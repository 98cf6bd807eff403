#pragma once
#include <cstdint>
#include "engine/core/Component.h"

namespace tov {

/// Marks a screen element that stays hidden until the player's progress opens it; the tutorial
/// manager shows it and remembers for good that it is open.
class ContentsButton : public Component {
public:
    void Configure(const Properties& props) override;
    /// Shows the element and records its id as opened (once).
    void Open();
    int16_t Id() const { return id; }
    /// Its own system decides when it shows, so the restore at start-up leaves it alone.
    bool isIndependentIcon = false;
    int16_t id = 0;
};

}  // namespace tov
