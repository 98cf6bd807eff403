#pragma once
#include "engine/core/Component.h"

namespace tov {

/// What an object asks of the layout group it sits in: with `ignoreLayout` the group leaves it where
/// it is and does not count it (a ribbon's band and tails around the label that sizes the ribbon).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    void Configure(const Properties& props) override;
};

}  // namespace tov
