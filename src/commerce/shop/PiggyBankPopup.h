#pragma once
#include <vector>
#include "commerce/CommercePopup.h"

namespace tov {

class Button;
class GameObject;
class RectTransform;
class Text;

/// The piggy bank: the gems saved up in it from upgrades, how far it is from full and, once full,
/// the purchase that breaks it open.
class PiggyBankPopup : public CommercePopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Localize() override;
    /// Writes the bank's state again; the shop manager calls it after every deposit, shown or not.
    void Setting();

protected:
    const char* TitleKey() const override { return "item_name_33"; }

private:
    Text* currentGemText = nullptr;
    Text* descText = nullptr;
    /// The gauge's fill, grown from its left end by its horizontal scale.
    RectTransform* gaugeImage = nullptr;
    GameObject* maxGaugeImage = nullptr;
    std::vector<Text*> levelTextArray;
    GameObject* buyObject = nullptr;
    Button* buyButton = nullptr;
    Text* buyButtonText = nullptr;
    Text* infoText = nullptr;
};

}  // namespace tov
