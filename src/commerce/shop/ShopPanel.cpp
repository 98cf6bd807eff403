/*
 * Runs the shop's scrolling page. Bind collects the package and gem cells in the order of their
 * objects, and Setting hands group i to cell i, so that order decides what each cell sells. After
 * a purchase, PackageUpdate and ShopGemUIUpdate let the cells look at the purchase counts again.
 * Show starts the page at the top, and ScrollSetting starts a routine that glides it to the
 * bottom.
 */
#include "commerce/shop/ShopPanel.h"
#include <string>
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ShopGemUI.h"
#include "commerce/shop/ShopPackageUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/IconMoveEffect.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/widgets/RollingRect.h"

namespace tov {
namespace {
// The page comes up first; then the view glides down, five view heights a second.
constexpr double kScrollDelaySeconds = 0.3;
// The speed applies to the normalized position, which runs from 1 at the top to 0 at the bottom,
// so a full glide takes about 0.2 seconds whatever the page's length.
constexpr float kScrollSpeed = 5;
constexpr int kRewardIcons = 9;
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
    rollingRect = layout.Get<RollingRect>("rollingRect");
    // Clearing keeps a second Bind from listing cells twice. Children without the cell component
    // are passed over, so an index counts cells, not children.
    packageUIList.clear();
    if (GameObject* cells = layout.Object("rollingRect/viewport/contents"))
        for (const auto& child : cells->children())
            if (auto* cell = child->GetComponent<ShopPackageUI>()) {
                cell->Bind(layout, child->name);
                packageUIList.push_back(cell);
            }
    gemUIList.clear();
    if (GameObject* cells = layout.Object("gemCells"))
        for (const auto& child : cells->children())
            if (auto* cell = child->GetComponent<ShopGemUI>()) {
                cell->Bind(layout, child->name);
                gemUIList.push_back(cell);
            }
}

void ShopPanel::Setting(BMManager& bmManager)
{
    const auto packages = bmManager.GetPackages(ShopType::Package);
    // A mismatch is logged with both counts, and the loop then fills as many cells as both lists
    // allow. Cells left without a package are hidden by PackageUpdate.
    if (packages.size() != packageUIList.size())
        Log::Error("{} {}", packages.size(), packageUIList.size());
    for (size_t i = 0; i < packageUIList.size() && i < packages.size(); ++i)
        packageUIList[i]->Set(packages[i]);
    PackageUpdate();

    const auto gems = bmManager.GetPackages(ShopType::Gem);
    const auto doubles = bmManager.GetPackages(ShopType::Double_Gem);
    if (gems.size() != doubles.size())
        Log::Error("{} {}", gems.size(), doubles.size());
    // A gem group without a double group at its place gets an empty one, and its cell then sells
    // the basic product.
    for (size_t i = 0; i < gemUIList.size() && i < gems.size(); ++i)
        gemUIList[i]->Set(gems[i], i < doubles.size() ? doubles[i] : std::vector<PackageData>{});
}

void ShopPanel::PackageUpdate()
{
    bool laterShows = false;
    // UpdateUI has to stand first in the condition: it switches each cell on or off, and with i >
    // 0 in front the first cell would not be refreshed.
    for (size_t i = 0; i < packageUIList.size(); ++i)
        if (packageUIList[i]->UpdateUI() && i > 0)
            laterShows = true;
    // The carousel never shows the first page alone: the third stays on as well.
    constexpr size_t kKeptPage = 2;
    // This must follow the loop, in which UpdateUI may just have hidden the third page. If only
    // the first package of four is unbought, pages one and three show; if all are bought, the
    // third shows by itself.
    if (!laterShows && packageUIList.size() > kKeptPage)
        packageUIList[kKeptPage]->gameObject().SetActive(true);
    if (rollingRect && UIHandler::CheckPanel<ShopPanel>())
        rollingRect->Resize();
}

void ShopPanel::ShopGemUIUpdate()
{
    for (ShopGemUI* cell : gemUIList)
        cell->UpdateGemUI();
}

void ShopPanel::StartGemEffect(int count, Transform& start, Transform& target, bool gem)
{
    // The icons only show the purchase; a scene without the effects skips them.
    if (EffectManager::Find() == nullptr)
        return;
    // The pool may give no icon; that one is skipped and the others still fly.
    for (int i = 0; i < count; ++i)
        if (auto* icon = EffectManager::UIPop<IconMoveEffect>(EffectManager::ScreenPoint(start), nullptr))
            icon->Set(start, {0, 0}, target, gem, nullptr);
}

void ShopPanel::StartGemEffect(Transform& start)
{
    if (gemTr)
        StartGemEffect(kRewardIcons, start, *gemTr, true);
}

void ShopPanel::Show()
{
    CommercePanel::Show();
    if (rollingRect)
        rollingRect->Resize();
    if (shopScroll) {
        // Movement left from an earlier swipe is stopped first, or it could carry the view away
        // from the top again.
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
    if (!init)
        return;
    for (ShopPackageUI* cell : packageUIList)
        cell->Localize();
    for (ShopGemUI* cell : gemUIList)
        cell->Localize();
    if (rollingRect && UIHandler::CheckPanel<ShopPanel>())
        rollingRect->Resize();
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
    // The handle is kept so that the next request can stop this routine.
    scrollCoroutine = StartRoutine(ScrollCo());
}

Routine ShopPanel::ScrollCo()
{
    co_await Seconds(kScrollDelaySeconds);
    if (shopScroll == nullptr)
        co_return;
    // The position is read after the delay, so the glide starts from wherever the view is by then,
    // not from where it was at the request.
    float p = shopScroll->normalizedPosition().y;
    while (true) {
        // Scaling by the frame time keeps the speed equal at any frame rate: a frame of 0.02
        // seconds moves the view by 0.1, so ten such frames cover the page.
        p -= kScrollSpeed * Time::deltaTime();
        // The last step would overshoot, so the view is set to exactly 0 and the routine ends.
        if (p <= 0) {
            shopScroll->SetNormalizedPosition({0, 0});
            co_return;
        }
        shopScroll->SetNormalizedPosition({0, p});
        co_await NextFrame();
    }
}

}  // namespace tov
