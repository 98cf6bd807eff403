#include "foundation/startup/TitlePanel.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {
// The percentage is drawn in the honey colour of the title's numbers.
constexpr const char* kPercentColour = "#FFE066";
constexpr double kLastLoadingSeconds = 1.0;
}  // namespace

void TitlePanel::Bind(const Layout& layout)
{
    loadingText = layout.Get<Text>("loadingText");
    buildVersionText = layout.Get<Text>("buildVersionText");
    subtitleText = layout.Get<Text>("subtitleText");
    // Before the texts are loaded an empty ribbon would hang over the café as a red knot.
    subtitle = layout.Object("subtitle");
    if (subtitle)
        subtitle->SetActive(false);
    gaugeFill = layout.Get<Image>("gaugeFill");
    if (GameObject* cat = layout.Object("gaugeCat"))
        gaugeCat = &static_cast<RectTransform&>(cat->transform());
}

void TitlePanel::Init()
{
    UIPanel::Init();
    if (buildVersionText && Platform::Get().device)
        buildVersionText->SetText("v" + Platform::Get().device->AppVersion());
    // The gauge keeps what the data chain has filled before the screens were set up.
    SetProgress(shownProgress);
}

void TitlePanel::Localize()
{
    if (subtitleText)
        subtitleText->SetText(Global::GetLocalData("title_subtitle"));
    if (subtitle && subtitleText)
        subtitle->SetActive(!subtitleText->text().empty());
    shownPercent = -1;
    WriteLoadingText();
}

void TitlePanel::Show()
{
    gameObject().SetActive(true);
    GameStart();
}

void TitlePanel::Hide() { gameObject().SetActive(false); }

void TitlePanel::GameStart() { GameManager::Instance().Init(); }

Routine TitlePanel::LoadingCo()
{
    double counter = 0;
    while (counter < kLastLoadingSeconds) {
        co_await NextFrame{};
        counter += Time::deltaTime();
    }
}

void TitlePanel::SetProgress(float fraction)
{
    shownProgress = std::clamp(fraction, 0.f, 1.f);
    if (gaugeFill) {
        // The fill is a rounded bar that grows from the left end of the track; it never gets
        // narrower than it is tall, so its round ends keep their shape.
        auto& fill = static_cast<RectTransform&>(gaugeFill->transform());
        auto* track = dynamic_cast<RectTransform*>(fill.parent());
        const float trackWidth = track ? track->rect().w : fill.rect().w;
        const float height = fill.rect().h;
        fill.SetSizeWithCurrentAnchors(0, std::max(height, trackWidth * shownProgress));
        gaugeFill->SetEnabled(shownProgress > 0);
        if (gaugeCat)
            gaugeCat->anchoredPosition.x = std::max(height * 0.5f, trackWidth * shownProgress);
    }
    WriteLoadingText();
}

void TitlePanel::WriteLoadingText()
{
    const int percent = int(std::floor(shownProgress * 100 + 0.5f));
    // The gauge moves before the texts are loaded (the content server's check comes first); the
    // words follow once there are texts to read them from.
    if (loadingText == nullptr || percent == shownPercent || Global::localData().empty())
        return;
    shownPercent = percent;
    loadingText->style.rich = true;
    loadingText->SetText(
        fmt::format("{} <color={}>{}%</color>", Global::GetLocalData("common_5"), kPercentColour, percent));
}

}  // namespace tov
