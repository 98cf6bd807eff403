#pragma once
#include <vector>
#include "commerce/CommercePopup.h"
#include "commerce/shop/PackageData.h"

namespace tov {

class BMManager;
class Button;
class GameObject;
class Text;

/// Tells the player that a gem payment failed for want of gems, and offers one gem pack on the spot
/// and the way to the shop's gem packs.
class GemLackPopup : public CommercePopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Localize() override;

    /// Takes the gem packs of the shop manager and chooses the offer.
    void Set(BMManager& bmManager);
    /// Chooses the offer again: the first double pack that may still be bought, else the first pack.
    void Setting_UI();

    /// The pack on offer, or none before the shop's packs are known.
    const PackageData* offered() const { return offer; }

protected:
    const char* TitleKey() const override { return "gem_lack_1"; }

private:
    void Buy();
    void GoToShop();

    BMManager* bmManger = nullptr;
    std::vector<std::vector<PackageData>> basicGemDataList;
    std::vector<std::vector<PackageData>> doubleGemDataList;
    const PackageData* offer = nullptr;
    bool offerIsDouble = false;

    Text* infoText = nullptr;
    Text* shopText = nullptr;
    Text* immediateTitleText = nullptr;
    Text* amountText = nullptr;
    Text* priceText = nullptr;
    Text* lastOneText = nullptr;
    GameObject* lastOneObj = nullptr;
    Button* shopButton = nullptr;
    Button* buyButton = nullptr;
    GameObject* immediateObj = nullptr;
};

}  // namespace tov
