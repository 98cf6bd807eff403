#include "foundation/ui/UIHandler.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/Http.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "progression/costume/CostumeItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/startup/TitlePanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/settings/GameQuitPopup.h"
#include "services/update/UpdateNoticePopup.h"

namespace tov {

void UIHandler::Awake()
{
    MonoSingleton<UIHandler>::Awake();
    Register();
}

void UIHandler::Register()
{
    currentPanel = nullptr;
    currentPopup = nullptr;
    panelDic.clear();
    popupDic.clear();
    for (UIPanel* p : panelList) {
        if (!panelDic.emplace(p->Key(), p).second) {
            Log::Error("UIHandler: two panels of class {} in the scene; registration stops there", p->Key());
            return;
        }
    }
    for (UIPopup* p : popupList) {
        if (!popupDic.emplace(p->Key(), p).second) {
            Log::Error("UIHandler: two popups of class {} in the scene; registration stops there", p->Key());
            return;
        }
    }
    inGamePanel = GetPanel<InGamePanel>();
    mainCanvas = GetComponent<Canvas>();
}

UIPanel* UIHandler::FindPanel(std::string_view key)
{
    auto& self = Instance();
    auto it = self.panelDic.find(key);
    return it == self.panelDic.end() ? nullptr : it->second;
}

UIPopup* UIHandler::FindPopup(std::string_view key)
{
    auto& self = Instance();
    auto it = self.popupDic.find(key);
    return it == self.popupDic.end() ? nullptr : it->second;
}

UIPanel* UIHandler::GetCurrentPanel() { return Instance().currentPanel; }

UIPopup* UIHandler::GetCurrentPopup() { return Instance().currentPopup; }

void UIHandler::UIDicSetting()
{
    for (UIPopup* p : popupList) {
        p->Init();
        p->Hide();
    }
    currentPopup = nullptr;
    for (UIPanel* p : panelList) {
        p->Init();
        p->Hide();
    }
    if (startPanel) {
        currentPanel = startPanel;
        startPanel->Show();
    }
}

void UIHandler::Localize()
{
    for (UIPanel* p : panelList)
        p->Localize();
    for (UIPopup* p : popupList)
        p->Localize();
    if (loadingUI)
        loadingUI->Localize();
}

void UIHandler::Loading()
{
    if (loadingUI)
        loadingUI->Show();
}

void UIHandler::StopLoading()
{
    if (loadingUI)
        loadingUI->Hide();
}

void UIHandler::ShowPanel(std::string_view key)
{
    UIPanel* panel = FindPanel(key);
    if (panel == nullptr)
        return;
    auto& self = Instance();
    if (self.currentPanel)
        self.currentPanel->Hide();
    self.currentPanel = panel;
    panel->Show();
}

void UIHandler::ShowPopup(UIPopup* popup)
{
    if (popup)
        ShowPopup(popup->Key());
}

void UIHandler::ShowPopup(std::string_view key)
{
    UIPopup* popup = FindPopup(key);
    if (popup == nullptr)
        return;
    auto& self = Instance();
    // Showing the popup on top again only plays it again: stacking it on itself would take two
    // closes to get rid of it. A popup waiting on the stack comes off the stack to the top.
    if (popup == self.currentPopup) {
        popup->Show();
        return;
    }
    std::erase(self.prevPopups, popup);
    if (self.currentPopup) {
        self.currentPopup->Hide();
        self.prevPopups.push_back(self.currentPopup);
    }
    self.currentPopup = popup;
    popup->Show();
}

void UIHandler::HidePopup(UIPopup* popup)
{
    if (popup)
        HidePopup(popup->Key());
}

void UIHandler::HidePopup(std::string_view key)
{
    UIPopup* popup = FindPopup(key);
    auto& self = Instance();
    if (popup == nullptr || popup != self.currentPopup)
        return;
    popup->Hide();
    self.currentPopup = nullptr;
    if (!self.prevPopups.empty()) {
        self.currentPopup = self.prevPopups.back();
        self.prevPopups.pop_back();
        self.currentPopup->Show();
    }
}

void UIHandler::HideAllPopup()
{
    auto& self = Instance();
    if (self.currentPopup == nullptr)
        return;
    self.currentPopup->Hide();
    self.currentPopup = nullptr;
    for (UIPopup* p : self.prevPopups)
        p->Hide();
    self.prevPopups.clear();
}

void UIHandler::ShowItemInfo(const PackageData::PackageItem& item)
{
    if (const ItemData* data = BMManager::Instance().GetItemData(item.item)) {
        ShowItemInfo(*data);
        return;
    }
    auto* popup = GetPopup<CostumeItemInfoPopup>();
    if (popup == nullptr)
        return;
    // A preview of a costume nobody owns: level 1, no experience, not worn.
    popup->SetCostume(Costume::Preview(item.amount));
    ShowPopup(popup);
}

void UIHandler::ShowItemInfo(const ItemData& itemData)
{
    if (auto* popup = GetPopup<ItemInfoPopup>()) {
        popup->Set(itemData);
        ShowPopup(popup);
    }
}

void UIHandler::GetPromotionImage(Image* _image, const std::string& _url, int, int)
{
    StartRoutine(GetPromotionImageCo(Ref<Image>(_image), _url));
}

Routine UIHandler::GetPromotionImageCo(Ref<Image> image, std::string url)
{
    IHttp* http = Platform::Get().http;
    if (http == nullptr)
        co_return;
    // The answer may come after this routine is gone: it lands in a state both of them hold.
    struct Answer {
        bool done = false;
        HttpResponse response;
    };
    auto answer = std::make_shared<Answer>();
    HttpRequest request;
    request.url = url;
    http->Send(std::move(request), [answer](HttpResponse r) {
        answer->response = std::move(r);
        answer->done = true;
    });
    co_await Until([answer] { return answer->done; });
    const HttpResponse& r = answer->response;
    if (!r.ok) {
        Log::Warning("{}", r.error.empty() ? "the promotion picture did not come" : r.error);
        co_return;
    }
    IImages* images = Platform::Get().images;
    IRenderer* renderer = Platform::Get().renderer;
    std::optional<Bitmap> picture = images ? images->Decode(r.body) : std::nullopt;
    if (!picture) {
        // A server that answers with a page instead of a picture has failed too, and says so.
        Log::Warning("the promotion picture from {} is not a picture the game can read", url);
        co_return;
    }
    if (!image)
        co_return;
    Log::Debug("만들어줍니다.");
    auto sprite = std::make_unique<Sprite>();
    sprite->name = url;
    sprite->size = {float(picture->width), float(picture->height)};
    sprite->pivot = {0, 0};
    if (renderer)
        sprite->texture = renderer->CreateTexture(picture->width, picture->height, picture->rgba.data());
    image->SetSprite(sprite.get());
    downloadedSprites.push_back(std::move(sprite));
}

void UIHandler::Update()
{
    if (Input::KeyDown("P"))
        ShowPopup<CrossPromotionPopup>();
    if (Input::KeyDown("Escape"))
        Escape();
}

void UIHandler::Escape()
{
    if (currentPanel == nullptr)
        return;  // the screens are not set up yet
    if (inGamePanel && (inGamePanel->IsClearUIShown() || TutorialManager::Instance().OnTutorial()))
        return;
    if (inGamePanel && inGamePanel->IsStartUIShown()) {
        inGamePanel->PressStartButton();
        return;
    }
    // A panel that has just been left stays switched on while it fades out (every panel does so
    // at the set-up, over the title): only the package screen on show takes the key.
    if (auto* package = GetPanel<PackagePanel>();
        package && package == currentPanel && package->gameObject().activeInHierarchy()) {
        if (package->exitButton)
            package->exitButton->onClick.Invoke();
        return;
    }
    const bool stuckPopup = currentPopup && (currentPopup == GetPopup<OfflinePopup>() ||
                                             currentPopup == GetPopup<UpdateNoticePopup>());
    if (currentPopup && !stuckPopup) {
        HidePopup(currentPopup);
        return;
    }
    // While the title is up the game is still starting: the back key asks whether to quit, as on the
    // main screen, and start-up goes on behind the question.
    const bool onTitle = currentPanel == GetPanel<TitlePanel>();
    if (currentPanel != inGamePanel && !onTitle) {
        ShowPanel<InGamePanel>();
        return;
    }
    if (currentPopup == nullptr)
        ShowPopup<GameQuitPopup>();
}

}  // namespace tov
