#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPanel.h"

namespace tov {

class Button;

/// Tells a short story in pictures: a background, two characters and their lines, page by page.
class CutScenePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;

private:
    OpeningSoon soon;
    Button* exitButton = nullptr;
};

}  // namespace tov
