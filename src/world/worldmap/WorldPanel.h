#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPanel.h"

namespace tov {

class Button;

/// The world map: the current area with a card for each of its stages, opened from the main screen's expand button.
class WorldPanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;

private:
    OpeningSoon soon;
    Button* exitButton = nullptr;
};

}  // namespace tov
