#include "world/upgrade/UpgradePopup.h"
#include <fmt/format.h>
#include "commerce/shop/BMManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "pantrel_upgrade_1";
constexpr const char* kPiggyKey = "common_11";
// The starter package is offered once, when the popup closes, from area 1 stage 4 on.
constexpr const char* kStarterPackage = "starter_package";
constexpr int kStarterArea = 1, kStarterStage = 4;
}  // namespace

void UpgradePopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
    moneyText = layout.Get<Text>("moneyPill/label");
    moneyRateText = layout.Get<Text>("moneyRateText");
    immediateltyUpgradeUI = layout.Object("immediateltyUpgradeUI");
    piggyText = layout.Get<Text>("piggyText");
    piggyGemText = layout.Get<Text>("piggyGemText");
    piggyGaugeFill = layout.Object("piggyGauge/area/fill");
    piggyMaxGaugeImage = layout.Object("piggyMaxGaugeImage");
    piggyBankBuyButton = layout.Get<Button>("piggyBankBuyButton");
    piggyBankBuyButton2 = layout.Get<Button>("piggyBankBuyButton2");
}

void UpgradePopup::Init()
{
    for (Button* b : {piggyBankBuyButton, piggyBankBuyButton2})
        if (b)
            b->onClick.AddListener([] { UIHandler::ShowPopup("PiggyBankPopup"); });
    UIPopup::Init();
}

void UpgradePopup::Show()
{
    UIPopup::Show();
    Setting_PiggyBank();
}

void UpgradePopup::Hide()
{
    UIPopup::Hide();
    if (BMManager::HasInstance() && StageManager::HasInstance())
        BMManager::Instance().CheckPackage_First(
            kStarterPackage, StageManager::Instance().CheckMoreStage(kStarterArea, kStarterStage));
}

void UpgradePopup::Localize()
{
    soon.Localize(kTitleKey);
    if (piggyText)
        piggyText->SetText(Global::GetLocalData(kPiggyKey));
}

// The stage's upgrades come with the next step of the stage world; until then there is no row to
// offer, and the slot stays hidden.
void UpgradePopup::Setting_ImmediatelyUpgrade()
{
    if (currentStageUINumber == 0 && immediateltyUpgradeUI)
        immediateltyUpgradeUI->SetActive(false);
}

void UpgradePopup::Setting_PiggyBank()
{
    const int64_t gem = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
    const PiggyBankData* full = BMManager::HasInstance() ? BMManager::Instance().GetPiggyBankMaxData() : nullptr;
    const int64_t max = full ? full->Max_Gem : 0;
    if (piggyGemText)
        piggyGemText->SetText(std::to_string(gem));
    // The gauge's fill grows from its left end by its horizontal scale.
    if (piggyGaugeFill)
        piggyGaugeFill->transform().SetLocalScale({max > 0 ? float(double(gem) / double(max)) : 0.f, 1, 1});
    if (piggyMaxGaugeImage)
        piggyMaxGaugeImage->SetActive(max > 0 && gem == max);
}

void UpgradePopup::MoneyUpdate(const BigInt& money)
{
    if (moneyText)
        moneyText->SetText(SUtil::GetMoneyText(money));
}

void UpgradePopup::MoneyRateUIUpdate(double rate)
{
    if (moneyRateText == nullptr)
        return;
    moneyRateText->SetText(fmt::format("x{}", rate));
    moneyRateText->gameObject().SetActive(rate > 1);
}

}  // namespace tov
