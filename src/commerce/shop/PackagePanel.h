#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "commerce/CommercePanel.h"

namespace tov {

class BMManager;
class GameObject;
class PopupPackageUI;

/// Shows package offers one after another, from a queue, over the screen that was current; leaving
/// it returns to that screen.
class PackagePanel : public CommercePanel {
public:
    /// The close button: the next queued page, or back. The back key presses it.
    using CommercePanel::exitButton;

    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Localize() override;

    /// Binds page i to the i-th package group of the shop and keys it by the group's product name.
    void Set(BMManager& bmManager);
    /// The offer page of a product name, or false and none.
    bool GetPackageUI(std::string_view key, PopupPackageUI*& packageUI) const;
    /// Queues the page; unless a page already shows, remembers where to return and opens the panel.
    void OpenSetting(PopupPackageUI* packageUI, UIPanel* _prevPanel);
    /// Leaves the panel after a purchase; pages still queued come first at the next opening.
    void OffPackagePopup();
    void PrevPanelSetting(UIPanel* panel) { prevPanel = panel; }
    void ShowPackage(PopupPackageUI* page);

    /// The page on screen, or none.
    PopupPackageUI* currentPage() const { return currentShowingPackageUI; }
    size_t queuedPages() const { return showPackagePopupList.size(); }

    /// Where the panel returns; the challenge's start check sets it so that its page follows an offer.
    UIPanel* prevPanel = nullptr;

protected:
    const char* TitleKey() const override { return "package_title"; }

private:
    void Exit();
    void ReturnToPrevPanel();

    std::vector<PopupPackageUI*> packageUIList;
    std::map<std::string, PopupPackageUI*, std::less<>> packageUIDict;
    std::deque<PopupPackageUI*> showPackagePopupList;
    PopupPackageUI* currentShowingPackageUI = nullptr;
    bool isShowing = false;
    bool setUp = false;
    GameObject* emptyObj = nullptr;
};

}  // namespace tov
