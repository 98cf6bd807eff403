#pragma once
#include "engine/ui/LayoutGroup.h"

namespace tov {

/// Places its object's children in a column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace tov
