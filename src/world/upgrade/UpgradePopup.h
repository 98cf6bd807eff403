#pragma once
#include <vector>
#include "foundation/data/BigInt.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Animator;
class Button;
class GameObject;
class ImmediatelyUpgradeUI;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
class UpgradeUI;

/// The stage's upgrades bought with coins, with the coins and the income multiplier above the list,
/// the instant slot that sells the next upgrade for gems, and the piggy bank's summary below.
class UpgradePopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Localize() override;

    /// Fills the rows for the stage's list; the stage build and a change of costumes call it.
    void UIInit();
    /// Shows the unbought rows, each covered while its price cannot be paid; with none left, the
    /// all-bought line. Every coin change calls it.
    void Setting();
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

    /// The row objects, made from `upgradeUITemplate` under `upgradeRoot` and kept for reuse.
    std::vector<UpgradeUI*> upgradeUiList;
    /// Rows of the stage that may be shown: the staff cats' rows are left out.
    int currentStageUINumber = 0;
    /// Where the gems of a purchase fly to.
    RectTransform* piggyRect = nullptr;
    /// The piggy's picture, by the bank's level (its integer "Level").
    Animator* piggyBankAnim = nullptr;
    /// The list's content, whose children are the rows.
    GameObject* upgradeRoot = nullptr;
    static constexpr const char* upgradeUITemplate = "templates/upgrade/UpgradeRow";

private:
    UpgradeUI& MakeRow();
    void ListToTop();

    Text* titleText = nullptr;
    Text* moneyText = nullptr;
    Text* moneyRateText = nullptr;
    ImmediatelyUpgradeUI* immediateltyUpgradeUI = nullptr;
    GameObject* completeObj = nullptr;
    Text* completeText = nullptr;
    ScrollRect* scrollView = nullptr;
    Text* piggyText = nullptr;
    Text* piggyGemText = nullptr;
    Text* piggyBankDescText = nullptr;
    /// The piggy gauge's fill, which grows from its left end by its horizontal scale.
    GameObject* piggyGaugeImage = nullptr;
    GameObject* piggyMaxGaugeImage = nullptr;
    Button* piggyBankBuyButton = nullptr;
    Button* piggyBankBuyButton2 = nullptr;
    bool initialised = false;
};

}  // namespace tov
