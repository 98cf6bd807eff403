/*
 * Fades a full-screen panel in and out through the alpha of one canvas group, taking input from
 * the first moment of a show and refusing it from the first moment of a hide.
 */
#include "foundation/ui/UIPanel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace tov {
namespace {
constexpr float kFadeInSeconds = 0.45f;
constexpr float kFadeOutSeconds = 0.2f;
}  // namespace

CanvasGroup& UIPanel::Cvsg()
{
    // Looked up on first use and kept for later calls.
    if (popupCanvasGroup == nullptr) {
        popupCanvasGroup = GetComponent<CanvasGroup>();
        if (popupCanvasGroup == nullptr)
            popupCanvasGroup = &gameObject().AddComponent<CanvasGroup>();
    }
    return *popupCanvasGroup;
}

void UIPanel::Show()
{
    CanvasGroup& group = Cvsg();
    // Each show starts from clear, even when it cuts a fade-out short.
    group.alpha = 0;
    group.blocksRaycasts = true;
    group.interactable = true;
    gameObject().SetActive(true);
    Tweens::KillTweensOf(group);
    Tweens::Fade(group, 1, kFadeInSeconds).SetEase(Ease::Linear);
}

void UIPanel::Hide()
{
    CanvasGroup& group = Cvsg();
    group.blocksRaycasts = false;
    group.interactable = false;
    // A Show during the fade kills it, so the panel stays on.
    Tweens::Fade(group, 0, kFadeOutSeconds).OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace tov
