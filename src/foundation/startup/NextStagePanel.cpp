/*
 * Shows the picture between two stages and then hands over to the main screen. `Next` drives it as
 * a routine, while `Show` and `Hide` mirror each other: hiding fades the picture and shrinks the
 * sparkles.
 */
#include "foundation/startup/NextStagePanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
constexpr double kShownSeconds = 2;
constexpr float kFadeSeconds = 0.2f;
}  // namespace

void NextStagePanel::Bind(const Layout& layout)
{
    sr = layout.Get<Image>("sr");
    if (GameObject* sparkles = layout.Object("ps"))
        ps = &sparkles->transform();
    movingText = layout.Get<Text>("movingText");
}

void NextStagePanel::Localize()
{
    if (movingText)
        movingText->SetText(Global::GetLocalData("stage_move_8"));
}

void NextStagePanel::Show()
{
    UIPanel::Show();
    // `Hide` leaves the colour transparent and the scale at 0, so both are put back here or the
    // second showing would be blank.
    if (sr)
        sr->color = Color::White();
    if (ps)
        ps->SetLocalScale(1);
}

void NextStagePanel::Hide()
{
    if (sr)
        Tweens::ColorTo(*sr, Color{0, 0, 0, 0}, kFadeSeconds);
    if (ps)
        Tweens::Scale(*ps, 0, kFadeSeconds);
    UIPanel::Hide();
}

Routine NextStagePanel::Next()
{
    UIHandler::ShowPanel(Key());
    co_await Seconds(kShownSeconds);
    // One more frame passes after the two seconds before the screens change.
    co_await NextFrame{};
    UIHandler::ShowPanel<InGamePanel>();
}

}  // namespace tov
