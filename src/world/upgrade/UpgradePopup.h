#pragma once
#include "foundation/data/BigInt.h"
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class GameObject;
class Text;

/// The stage's upgrades bought with coins, with the coins and the income multiplier above the list,
/// the instant slot that sells the next upgrade for gems, and the piggy bank's summary below.
class UpgradePopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Localize() override;

    /// Offers the first unbought upgrade of the stage to the instant slot, or hides the slot when
    /// none is left. The main screen calls it before it opens the popup, and every purchase after.
    void Setting_ImmediatelyUpgrade();
    /// The piggy bank's gems and how full it is.
    void Setting_PiggyBank();
    /// The staff screen's role buttons call it; a role changes nothing here.
    void Setting_Staff() {}
    void MoneyUpdate(const BigInt& money);
    /// "x2" beside the coins while the income is multiplied; hidden at exactly 1.
    void MoneyRateUIUpdate(double rate);

private:
    OpeningSoon soon;
    Text* moneyText = nullptr;
    Text* moneyRateText = nullptr;
    GameObject* immediateltyUpgradeUI = nullptr;
    Text* piggyText = nullptr;
    Text* piggyGemText = nullptr;
    GameObject* piggyGaugeFill = nullptr;
    GameObject* piggyMaxGaugeImage = nullptr;
    Button* piggyBankBuyButton = nullptr;
    Button* piggyBankBuyButton2 = nullptr;
    /// Rows of the stage that may be shown; none until the stage's upgrades are in the game.
    int currentStageUINumber = 0;
};

}  // namespace tov
