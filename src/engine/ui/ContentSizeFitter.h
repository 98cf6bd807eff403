#pragma once
#include "engine/core/Component.h"

namespace tov {

/// Sizes its object to what it holds: the preferred size of its layout group or label, along the
/// axes that ask for it (a scroll view's content grows with its rows).
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    /// Sets the size now.
    void Apply();
    void Configure(const Properties& props) override;

protected:
    void LateUpdate() override;
};

}  // namespace tov
