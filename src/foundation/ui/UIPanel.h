#pragma once
#include "foundation/ui/UIBase.h"

namespace tov {

class CanvasGroup;

/// A full-screen screen. Exactly one panel is current; showing one hides the other. Panels fade in
/// over 0.45 s and out over 0.2 s.
class UIPanel : public UIBase {
public:
    void Show() override;
    void Hide() override;
    /// The canvas group on the panel's own object, added when it has none.
    CanvasGroup& Cvsg();

private:
    CanvasGroup* popupCanvasGroup = nullptr;
};

}  // namespace tov
