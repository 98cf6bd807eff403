#pragma once
#include "engine/core/Component.h"

namespace tov {

/// Clips everything drawn below its object to its rectangle, and keeps the hidden parts from
/// taking pointer hits. Scroll views put one on their viewport.
class RectMask : public Component {};

}  // namespace tov
