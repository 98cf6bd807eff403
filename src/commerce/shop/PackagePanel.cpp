/*
 * Runs the queue of package offers. Set pairs the pages found by Bind with the shop's package
 * groups; OpenSetting queues a page and, if none is showing, opens the panel. Show takes the first
 * queued page, and Exit moves to the next or, with the queue empty, returns to prevPanel. Bind has
 * to come before Set, because Set fills the pages Bind collected.
 */
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/DoubleCoinPPU.h"
#include "commerce/shop/PopupPackageUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void PackagePanel::Bind(const Layout& layout)
{
    CommercePanel::Bind(layout);
    packageUIList.clear();
    if (GameObject* pages = layout.Object("pages"))
        for (const auto& child : pages->children())
            if (auto* page = child->GetComponent<PopupPackageUI>()) {
                page->Bind(layout, child->name);
                packageUIList.push_back(page);
            }
    emptyObj = layout.Object("emptyObj");
}

void PackagePanel::Init()
{
    CommercePanel::Init();
    if (exitButton) {
        // Clearing first keeps a repeated Init from adding a second Exit, which would skip a
        // queued page on one press.
        exitButton->onClick.RemoveAllListeners();
        exitButton->onClick.AddListener([this] { Exit(); });
    }
}

void PackagePanel::Set(BMManager& bmManager)
{
    const auto groups = bmManager.GetPackages(ShopType::Package);
    packageUIDict.clear();
    // The shorter list sets the limit: with four pages and three groups, the fourth page gets no
    // product and no key. Each group used here must hold at least one product, since its first one
    // supplies the key.
    for (size_t i = 0; i < packageUIList.size() && i < groups.size(); ++i) {
        packageUIList[i]->Set(groups[i]);
        packageUIDict[groups[i].front().Product_Name] = packageUIList[i];
    }
    setUp = true;
}

bool PackagePanel::GetPackageUI(std::string_view key, PopupPackageUI*& packageUI) const
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = packageUIDict.find(key);
    packageUI = it == packageUIDict.end() ? nullptr : it->second;
    return packageUI != nullptr;
}

void PackagePanel::OpenSetting(PopupPackageUI* packageUI, UIPanel* _prevPanel)
{
    if (packageUI == nullptr)
        return;
    // The page joins the queue even while another shows. If A was opened from the shop and B is
    // requested meanwhile, closing A brings up B, and closing B returns to the shop, because the
    // second request leaves prevPanel alone.
    showPackagePopupList.push_back(packageUI);
    if (isShowing)
        return;
    prevPanel = _prevPanel;
    // ShowPackage turns off just the page it remembers, so every page is hidden here before the
    // first one comes up.
    for (PopupPackageUI* page : packageUIList)
        page->gameObject().SetActive(false);
    UIHandler::ShowPanel<PackagePanel>();
}

void PackagePanel::Show()
{
    if (showPackagePopupList.empty()) {
        // A caller opened the panel without a page. It still comes up, saying so, with its close
        // button, so the player is never left on a screen without any way back.
        Log::Error("설정되지 않았는데 호출되고 있습니다.");
        ShowPackage(nullptr);
    } else {
        // The flag is set just for a real page; after the empty screen, a new OpenSetting can
        // still open the panel.
        isShowing = true;
        PopupPackageUI* next = showPackagePopupList.front();
        showPackagePopupList.pop_front();
        ShowPackage(next);
    }
    CommercePanel::Show();
}

void PackagePanel::ShowPackage(PopupPackageUI* page)
{
    // The old page goes off before the new one comes on. When the same page is queued twice in a
    // row, the reverse order would leave it hidden.
    if (currentShowingPackageUI)
        currentShowingPackageUI->gameObject().SetActive(false);
    currentShowingPackageUI = page;
    if (page)
        page->gameObject().SetActive(true);
    if (emptyObj)
        emptyObj->SetActive(page == nullptr);
}

void PackagePanel::Exit()
{
    // The next page replaces this one without leaving the panel, so isShowing stays true and later
    // requests keep queueing.
    if (!showPackagePopupList.empty()) {
        PopupPackageUI* next = showPackagePopupList.front();
        showPackagePopupList.pop_front();
        ShowPackage(next);
        return;
    }
    ReturnToPrevPanel();
}

void PackagePanel::OffPackagePopup() { ReturnToPrevPanel(); }

void PackagePanel::ReturnToPrevPanel()
{
    // Returning to the package panel itself would show it again without a page.
    if (prevPanel && prevPanel != this)
        UIHandler::ShowPanel(prevPanel->Key());
    else
        UIHandler::ShowPanel<InGamePanel>();
}

void PackagePanel::Hide()
{
    // From here on OpenSetting opens the panel again. The queue is kept, so pages still waiting
    // come before a newly requested one.
    isShowing = false;
    CommercePanel::Hide();
    // The double income's page fades its coins out with the panel, wherever the table puts it.
    for (PopupPackageUI* page : packageUIList)
        if (auto* coins = dynamic_cast<DoubleCoinPPU*>(page); coins && page->gameObject().activeSelf())
            coins->SpritesColorClear();
}

void PackagePanel::Localize()
{
    CommercePanel::Localize();
    // Before Set the pages have no package whose name could be written.
    if (setUp)
        for (PopupPackageUI* page : packageUIList)
            page->Localize();
}

}  // namespace tov
