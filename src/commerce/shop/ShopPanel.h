#pragma once
#include <cstdint>
#include <vector>
#include "commerce/CommercePanel.h"
#include "engine/core/Routine.h"

namespace tov {

class BMManager;
class RollingRect;
class ScrollRect;
class ShopGemUI;
class ShopPackageUI;
class Text;
class Transform;

/// The shop: the boxes, the packages and the gem packs on one scrolling page, with the player's gems
/// on top. Other screens bring the player here and have it scroll down to the gem packs.
class ShopPanel : public CommercePanel {
public:
    void Bind(const Layout& layout) override;
    void Show() override;
    void Localize() override;

    /// Writes the player's gems into the counter; the game manager pushes every change.
    void GemUIUpdate(int64_t _zem);
    /// Scrolls down to the gem packs, a moment after the page has come up.
    void ScrollSetting();

    /// Once at start-up: gem cell i sells the i-th gem group, or its double group's product while
    /// that may still be bought.
    void Setting(BMManager& bmManager);
    /// Every gem cell chooses its product again (after a gem-pack purchase).
    void ShopGemUIUpdate();
    /// The carousel shows the packages not bought yet (after a purchase or an offer).
    void PackageUpdate();
    /// `count` icons fly from `start` to `target`: gems when `gem`, else coins. They show only.
    void StartGemEffect(int count, Transform& start, Transform& target, bool gem);
    /// Nine gems fly from `start` to the shop's counter.
    void StartGemEffect(Transform& start);

    /// Where flying gems land.
    Transform* gemTr = nullptr;

protected:
    const char* TitleKey() const override { return "shop_title"; }

private:
    Routine ScrollCo();

    ScrollRect* shopScroll = nullptr;
    RoutineHandle scrollCoroutine;
    Text* gemText = nullptr;
    Text* gachaTitleText = nullptr;
    Text* packageTitleText = nullptr;
    Text* gemTitleText = nullptr;
    std::vector<ShopGemUI*> gemUIList;
    RollingRect* rollingRect = nullptr;
    std::vector<ShopPackageUI*> packageUIList;
};

}  // namespace tov
