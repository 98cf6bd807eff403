/*
 * Fades a page's coin images in when the page is enabled and out on request. Bind gathers the
 * images, and both fades walk that one list.
 */
#include "commerce/shop/DoubleCoinPPU.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tov {
namespace {
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.14f;
}  // namespace

void DoubleCoinPPU::Bind(const Layout& layout, const std::string& page)
{
    PopupPackageUI::Bind(layout, page);
    coinSprites.clear();
    if (GameObject* coins = layout.Object(page + "/coinSprites"))
        for (const auto& coin : coins->children())
            if (auto* image = coin->GetComponent<Image>())
                coinSprites.push_back(image);
}

void DoubleCoinPPU::OnEnable()
{
    for (Image* coin : coinSprites) {
        // A fade-out may still be running; left alive, it would fight the new fade over the same
        // colour.
        Tweens::KillTweensOf(*coin);
        coin->color = Color::White().WithAlpha(0);
        Tweens::ColorTo(*coin, Color::White(), kFadeInSeconds);
    }
}

void DoubleCoinPPU::SpritesColorClear()
{
    for (Image* coin : coinSprites) {
        Tweens::KillTweensOf(*coin);
        // No start colour is set here, so a half-faded coin leaves from the alpha it has.
        Tweens::ColorTo(*coin, Color::White().WithAlpha(0), kFadeOutSeconds);
    }
}

}  // namespace tov
