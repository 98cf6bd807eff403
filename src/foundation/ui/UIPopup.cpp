/*
 * Plays a popup's opening and closing animations and keeps its input off while they run. Init
 * builds one closing sequence that each later Hide replays, while each Show builds fresh rise and
 * turn sequences. Both directions share the window's transform, the dim layer's colour and the
 * canvas group, so whichever starts first stops the tweens of the other. The popup's own buttons
 * go through UIHandler, which keeps the current popup and its stack in step.
 */
#include "foundation/ui/UIPopup.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
constexpr float kDimAlpha = 0.65f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kCloseScale = 0.85f;
// The window rises from below with a small turn, overshoots and settles.
constexpr float kOpenStartY = -600;
constexpr float kOpenStartTurn = -2.5f;
constexpr float kOpenFadeSeconds = 0.25f;
constexpr float kRiseY = 50, kRiseSeconds = 0.25f;
constexpr float kDipY = -30, kDipSeconds = 0.3f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kTurnTo = 0.6f, kTurnSeconds = 0.55f, kTurnBackSeconds = 0.4f;
}  // namespace

void UIPopup::Bind(const Layout& layout)
{
    popupObject = layout.Object("popupObject");
    backGround = layout.Get<Image>("backGround");
    // Both buttons are optional: a window without a close button is closed by its own buttons.
    if (layout.root().FindDeep("exitButton"))
        exitButton = layout.Get<Button>("exitButton");
    if (layout.root().FindDeep("backgroundButton"))
        backgroundButton = layout.Get<Button>("backgroundButton");
}

CanvasGroup& UIPopup::Cvsg()
{
    if (popupCanvasGroup == nullptr) {
        // The group sits on the window when there is one, so fading it leaves the dim layer to its
        // own colour tween.
        GameObject& window = popupObject ? *popupObject : gameObject();
        popupCanvasGroup = window.GetComponent<CanvasGroup>();
        if (popupCanvasGroup == nullptr)
            popupCanvasGroup = &window.AddComponent<CanvasGroup>();
    }
    return *popupCanvasGroup;
}

void UIPopup::Init()
{
    // The layer's colour is read here, before any Show clears it, and becomes the target of the
    // opening fade with its alpha replaced by 0.65.
    basicColor = backGround ? backGround->color.WithAlpha(kDimAlpha) : Color::Black().WithAlpha(kDimAlpha);
    openAction = [this] { OpenAnimation(); };

    closeSequence = Sequence::Create(*this);
    if (backGround)
        closeSequence.Append(Tweens::ColorTo(*backGround, Color::Clear(), kCloseSeconds).SetEase(Ease::Linear));
    if (popupObject) {
        Transform& window = popupObject->transform();
        closeSequence.Join(Tweens::Scale(window, {kCloseScale, kCloseScale, 1}, kCloseSeconds).SetEase(Ease::OutCubic));
    }
    // Joined steps run together, so dimming, shrinking and fading all end after 0.15 s, and only
    // then does the callback hide the object.
    closeSequence.Join(Tweens::Fade(Cvsg(), 0, kCloseSeconds));
    closeSequence.AppendCallback([this] { UIBase::Hide(); });
    closeSequence.OnComplete([this] {
        Cvsg().blocksRaycasts = true;
        animPlaying = false;
    });
    // Without auto-kill the finished sequence stays usable for the next Restart. The pause keeps
    // it from playing during set-up.
    closeSequence.SetAutoKill(false).Pause();

    for (Button* b : {exitButton, backgroundButton})
        if (b)
            b->onClick.AddListener([this] { CloseFromButton(); });

    UIBase::Init();
}

void UIPopup::CloseFromButton()
{
    // Ignoring taps during an animation keeps a second tap from restarting the close.
    if (!animPlaying)
        UIHandler::HidePopup(Key());
}

void UIPopup::Show()
{
    shownOnce = true;
    MGSound::instance().PlayEff("UI_Touch_V2");
    // The last close left the window at scale 0.85, so it is put back to full size before it
    // appears.
    if (popupObject)
        popupObject->transform().SetLocalScale(1);
    if (backGround)
        backGround->color = Color::Clear();
    Cvsg().alpha = 0;
    UIBase::Show();
    if (openAction)
        openAction();
    MGSound::instance().PlayEff("UI_BoxItem");
}

void UIPopup::OpenAnimation()
{
    CanvasGroup& group = Cvsg();
    group.blocksRaycasts = false;
    animPlaying = true;
    closeSequence.Pause();  // a Show during the closing animation stops it where it is
    // Leftovers of an earlier opening would pull the window, the colour and the alpha against the
    // new tweens.
    openRise.Kill();
    openTurn.Kill();
    if (backGround)
        Tweens::KillTweensOf(*backGround);
    Tweens::KillTweensOf(group);
    // With no window there is no turn to hand input back, so the popup is made visible and usable
    // at once.
    if (popupObject == nullptr) {
        group.alpha = 1;
        group.blocksRaycasts = true;
        animPlaying = false;
        return;
    }
    Transform& window = popupObject->transform();
    Tweens::KillTweensOf(window);
    window.SetLocalPosition({0, kOpenStartY, 0});
    window.SetLocalRotation(kOpenStartTurn);

    if (backGround)
        Tweens::ColorTo(*backGround, basicColor, kOpenFadeSeconds).SetEase(Ease::Linear);
    Tweens::Fade(group, 1, kOpenFadeSeconds);
    // The rise takes 0.25 + 0.3 + 0.4 = 0.95 s and so does the turn, 0.55 + 0.4, but input returns
    // after the first 0.55 s.
    openRise = Sequence::Create(*this);
    openRise.Append(Tweens::LocalMoveY(window, kRiseY, kRiseSeconds))
        .Append(Tweens::LocalMoveY(window, kDipY, kDipSeconds).SetEase(Ease::OutBack))
        .Append(Tweens::LocalMoveY(window, 0, kSettleSeconds).SetEase(Ease::OutBack));
    openTurn = Sequence::Create(*this);
    openTurn.Append(Tweens::Rotate(window, kTurnTo, kTurnSeconds, true))
        .AppendCallback([this] {
            // Input comes back as the window turns back, while the bounce runs on.
            Cvsg().blocksRaycasts = true;
            animPlaying = false;
        })
        .Append(Tweens::Rotate(window, 0, kTurnBackSeconds));
}

void UIPopup::Hide()
{
    // A turn left running would reach its callback and switch input back on in the middle of the
    // close.
    openRise.Kill();
    openTurn.Kill();
    // A popup that has never been shown (the set-up hides every popup) goes at once: its closing
    // animation would flash every window over the title.
    if (!shownOnce) {
        UIBase::Hide();
        return;
    }
    Cvsg().blocksRaycasts = false;
    animPlaying = true;
    closeSequence.Restart();
}

}  // namespace tov
