/*
 * Shows a short toast on the main canvas. MakeView builds the view from its template on first use
 * and keeps it; Show then places it, sets its text and runs one sequence of rising in, holding and
 * rising out.
 */
#include "foundation/main/GuideMessage.h"
#include <cmath>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/main/GuideUI.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
constexpr const char* kTemplate = "Prefabs/GuideUI";
constexpr float kMoveInSeconds = 0.8f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kMoveOutSeconds = 0.8f;
}  // namespace

bool GuideMessage::MakeView()
{
    if (guideUI)
        return true;
    Canvas* canvas = UIHandler::HasInstance() ? UIHandler::Instance().mainCanvas : nullptr;
    const Template* recipe = Template::Load(kTemplate);
    if (canvas == nullptr || recipe == nullptr) {
        Log::Error("GuideMessage: no canvas or no {} to show a message on", kTemplate);
        return false;
    }
    const auto* rt = dynamic_cast<RectTransform*>(&canvas->transform());
    // The ratio of the canvas height to the reference height, taken when the view is made; 1 is
    // used if the canvas has no rectangle.
    scaleFactor = rt ? rt->rect().h / Canvas::kReferenceSize.y : 1.f;
    GameObject& made = recipe->Instantiate(canvas->gameObject().scene(), &canvas->gameObject());
    guideUI = made.GetComponent<GuideUI>();
    if (!guideUI)
        Log::Error("GuideMessage: {}.xml has no GuideUI", kTemplate);
    return bool(guideUI);
}

void GuideMessage::Show(int yPos, std::string_view text)
{
    if (!MakeView())
        return;
    GuideUI& view = *guideUI;
    // A message that arrives while one is running is dropped, not queued; the running one lasts
    // 0.8 + 0.5 + 0.8 = 2.1 s.
    if (showing.IsActive() || view.guideUIRtrm == nullptr || view.cvsGroup == nullptr)
        return;
    // The toast is drawn above everything else on the canvas, whatever opened since it was made.
    view.gameObject().SetAsLastSibling();
    // At a scale of 1.25, a yPos of 101 gives 126.25 and is cut to 126; the view starts moveDist
    // below that and leaves moveDist above it.
    const float target = std::trunc(scaleFactor * float(yPos));
    view.guideUIRtrm->anchoredPosition = {0, target - moveDist};
    if (view.guideText)
        view.guideText->SetText(text);
    view.cvsGroup->alpha = 0;
    showing = Sequence::Create(view);
    showing.Append(Tweens::Fade(*view.cvsGroup, 1, kMoveInSeconds))
        .Join(Tweens::LocalMoveY(*view.guideUIRtrm, target, kMoveInSeconds).SetEase(Ease::InOutBack))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::LocalMoveY(*view.guideUIRtrm, target + moveDist, kMoveOutSeconds))
        .Join(Tweens::Fade(*view.cvsGroup, 0, kMoveOutSeconds));
}

}  // namespace tov
