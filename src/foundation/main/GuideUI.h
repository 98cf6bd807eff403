#pragma once
#include "engine/core/Component.h"

namespace tov {

class CanvasGroup;
class RectTransform;
class Text;

/// The view of the toast message: a box with one line of text that fades in and out as a whole.
class GuideUI : public Component {
public:
    RectTransform* guideUIRtrm = nullptr;
    CanvasGroup* cvsGroup = nullptr;
    Text* guideText = nullptr;

protected:
    void Awake() override;
};

}  // namespace tov
