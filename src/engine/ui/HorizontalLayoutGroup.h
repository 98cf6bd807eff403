#pragma once
#include "engine/ui/LayoutGroup.h"

namespace tov {

/// Places its object's children in a row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace tov
