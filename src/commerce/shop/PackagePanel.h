#pragma once
#include "foundation/ui/UIPanel.h"

namespace tov {

class Button;

/// The package offer page: one package's picture, contents and price, over the main screen.
class PackagePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Localize() override {}
    Button* exitButton = nullptr;
};

}  // namespace tov
