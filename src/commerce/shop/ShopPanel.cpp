#include "commerce/shop/ShopPanel.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {
namespace {
// The page comes up first; then the view glides down, five view heights a second.
constexpr double kScrollDelaySeconds = 0.3;
constexpr float kScrollSpeed = 5;
}  // namespace

void ShopPanel::Bind(const Layout& layout)
{
    CommercePanel::Bind(layout);
    shopScroll = layout.Get<ScrollRect>("shopScroll");
    gemText = layout.Get<Text>("gemUI/label");
    if (GameObject* gem = layout.Object("gemRect"))
        gemTr = &gem->transform();
    gachaTitleText = layout.Get<Text>("gachaTitleText");
    packageTitleText = layout.Get<Text>("packageTitleText");
    gemTitleText = layout.Get<Text>("gemTitleText");
}

void ShopPanel::Show()
{
    CommercePanel::Show();
    if (shopScroll) {
        shopScroll->StopMovement();
        shopScroll->SetNormalizedPosition({0, 1});
    }
}

void ShopPanel::Localize()
{
    CommercePanel::Localize();
    if (gachaTitleText)
        gachaTitleText->SetText(Global::GetLocalData("shop_1"));
    if (packageTitleText)
        packageTitleText->SetText(Global::GetLocalData("shop_10"));
    if (gemTitleText)
        gemTitleText->SetText(Global::GetLocalData("shop_4"));
}

void ShopPanel::GemUIUpdate(int64_t _zem)
{
    if (gemText)
        gemText->SetText(std::to_string(_zem));
}

void ShopPanel::ScrollSetting()
{
    Log::Debug("스크롤 코루틴 작동");
    // A second request takes over from the first, so two routines never pull at the view.
    StopRoutine(scrollCoroutine);
    scrollCoroutine = StartRoutine(ScrollCo());
}

Routine ShopPanel::ScrollCo()
{
    co_await Seconds(kScrollDelaySeconds);
    if (shopScroll == nullptr)
        co_return;
    float p = shopScroll->normalizedPosition().y;
    while (true) {
        p -= kScrollSpeed * Time::deltaTime();
        if (p <= 0) {
            shopScroll->SetNormalizedPosition({0, 0});
            co_return;
        }
        shopScroll->SetNormalizedPosition({0, p});
        co_await NextFrame();
    }
}

}  // namespace tov
