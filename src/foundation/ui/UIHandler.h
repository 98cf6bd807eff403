#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/TypeName.h"
#include "engine/render/Sprite.h"
#include "commerce/shop/PackageData.h"
#include "commerce/shop/ShopRows.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Canvas;
class Image;
struct Sprite;
class InGamePanel;

/// The screen registry: every panel and popup by class name, the current panel, the current popup
/// with the stack of popups it covers, the back key and the loading indicator. Other systems open,
/// close and find screens only through its static operations.
class UIHandler : public MonoSingleton<UIHandler> {
public:
    // Set by the scene before the handler wakes.
    std::vector<UIPanel*> panelList;
    std::vector<UIPopup*> popupList;
    UIPanel* startPanel = nullptr;
    UIBase* loadingUI = nullptr;

    template <class T>
    static void ShowPanel() { ShowPanel(ClassName<T>()); }
    static void ShowPanel(std::string_view key);
    template <class T>
    static T* GetPanel() { return dynamic_cast<T*>(FindPanel(ClassName<T>())); }
    template <class T>
    static bool CheckPanel()
    {
        UIPanel* p = FindPanel(ClassName<T>());
        return p != nullptr && p == GetCurrentPanel();
    }
    static UIPanel* GetCurrentPanel();

    template <class T>
    static void ShowPopup() { ShowPopup(ClassName<T>()); }
    static void ShowPopup(UIPopup* popup);
    static void ShowPopup(std::string_view key);
    template <class T>
    static void HidePopup() { HidePopup(ClassName<T>()); }
    static void HidePopup(UIPopup* popup);
    static void HidePopup(std::string_view key);
    static void HideAllPopup();
    template <class T>
    static T* GetPopup() { return dynamic_cast<T*>(FindPopup(ClassName<T>())); }
    template <class T>
    static bool CheckPopup()
    {
        UIPopup* p = FindPopup(ClassName<T>());
        return p != nullptr && p == GetCurrentPopup();
    }
    static UIPopup* GetCurrentPopup();

    /// Sets up every screen once (popups, then panels: `Init` and `Hide`), then shows the start panel.
    void UIDicSetting();
    /// Rewrites every screen's texts after a language change.
    void Localize();
    void Loading();
    void StopLoading();

    /// The popups covered by the current one, oldest first.
    const std::vector<UIPopup*>& stackedPopups() const { return prevPopups; }
    InGamePanel* inGamePanel = nullptr;
    Canvas* mainCanvas = nullptr;

    /// What a reward entry is: an item's popup when the entry's code has an "Item" row, else the
    /// costume whose id is the amount, in the costume popup.
    void ShowItemInfo(const PackageData::PackageItem& item);
    void ShowItemInfo(const ItemData& itemData);

    /// Downloads a picture and shows it on `_image` (the cross-promotion icon and popup). The size
    /// arguments play no part: the picture keeps its own.
    void GetPromotionImage(Image* _image, const std::string& _url, int _width, int _height);

    /// The back key, as the Android back button would send it: what the current screens make of it.
    void Escape();

protected:
    void Awake() override;
    void Update() override;

private:
    static UIPanel* FindPanel(std::string_view key);
    static UIPopup* FindPopup(std::string_view key);
    void Register();
    Routine GetPromotionImageCo(Ref<Image> image, std::string url);

    /// Pictures downloaded for promotions: their sprites live as long as the handler.
    std::vector<std::unique_ptr<Sprite>> downloadedSprites;

    std::map<std::string, UIPanel*, std::less<>> panelDic;
    std::map<std::string, UIPopup*, std::less<>> popupDic;
    UIPanel* currentPanel = nullptr;
    UIPopup* currentPopup = nullptr;
    std::vector<UIPopup*> prevPopups;
};

}  // namespace tov
