#pragma once
#include <functional>
#include "foundation/ui/UIBase.h"
#include "engine/tween/Sequence.h"
#include "platform/Geometry.h"

namespace tov {

class Button;
class CanvasGroup;
class GameObject;
class Image;

/// A window over a dim background. It slides up with a small turn and bounce when shown and shrinks
/// away when hidden; while either animation runs its own close buttons do nothing.
class UIPopup : public UIBase {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Hide() override;

    /// The canvas group on the window (not on the popup's root), added when it has none.
    CanvasGroup& Cvsg();
    bool isAnimPlaying() const { return animPlaying; }

protected:
    // Parts every popup's file has: the window, the dim layer, the close and background buttons
    // (either button may be absent: the quit question has no close button).
    Button* exitButton = nullptr;
    Button* backgroundButton = nullptr;
    GameObject* popupObject = nullptr;
    Image* backGround = nullptr;

private:
    void OpenAnimation();
    void CloseFromButton();

    Color basicColor;
    std::function<void()> openAction;
    Sequence closeSequence;
    Sequence openRise, openTurn;
    CanvasGroup* popupCanvasGroup = nullptr;
    bool animPlaying = false;
    bool shownOnce = false;
};

}  // namespace tov
