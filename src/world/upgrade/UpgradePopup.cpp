/*
 * Shows the stage's upgrades as a scrolling list, with the instant gem slot and the piggy bank
 * beside it. UIInit matches the row objects to the manager's list, so that upgradeUiList[i] shows
 * barUpdateList[i], and currentStageUINumber says how many of them the stage uses. Setting then
 * only shows, hides and refreshes those rows and can be called after any change of coins or flags.
 * Bind and Init come before all of this, and rows are reused from stage to stage.
 */
#include "world/upgrade/UpgradePopup.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/ImmediatelyUpgradeUI.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradeUI.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "pantrel_upgrade_1";
constexpr const char* kCompleteKey = "pantrel_upgrade_3";
constexpr const char* kPiggyKey = "common_11";
// The starter package is offered once, when the popup closes, from area 1 stage 4 on.
constexpr const char* kStarterPackage = "starter_package";
constexpr int kStarterArea = 1, kStarterStage = 4;
// The top of the list: the view at its upper end.
constexpr glm::vec2 kListTop{0, 1};
// The piggy's animator parameter: the bank's level.
constexpr const char* kPiggyLevel = "Level";
// The staff cats' rows of an area's first stage have no design row of their own.
constexpr int kStaffRowIdx = -1;
// Every row of a list is named alike, so that the driver counts them.
constexpr const char* kRowName = "upgradeUiList";
}  // namespace

void UpgradePopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    moneyText = layout.Get<Text>("moneyPill/label");
    moneyRateText = layout.Get<Text>("moneyRateText");
    if (GameObject* slot = layout.Object("immediateltyUpgradeUI")) {
        immediateltyUpgradeUI = slot->GetComponent<ImmediatelyUpgradeUI>();
        // The slot gets a layout rooted at its own object, so the paths in its Bind are relative
        // to the slot and not to the popup.
        if (immediateltyUpgradeUI)
            immediateltyUpgradeUI->Bind(Layout(*slot, layout.file()));
    }
    scrollView = layout.Get<ScrollRect>("scrollView");
    upgradeRoot = layout.Object("scrollView/content");
    completeObj = layout.Object("completeObj");
    completeText = layout.Get<Text>("completeObj/completeText");
    piggyText = layout.Get<Text>("piggyText");
    piggyGemText = layout.Get<Text>("piggyGemText");
    piggyBankDescText = layout.Get<Text>("piggyBankDescText");
    piggyGaugeImage = layout.Object("piggyGauge/area/fill");
    piggyMaxGaugeImage = layout.Object("piggyMaxGaugeImage");
    piggyBankBuyButton = layout.Get<Button>("piggyBankBuyButton");
    piggyBankBuyButton2 = layout.Get<Button>("piggyBankBuyButton2");
    // The second buy button is also the animated piggy: its rectangle and animator are taken from
    // the same object.
    if (GameObject* piggy = layout.Object("piggyBankBuyButton2")) {
        piggyRect = dynamic_cast<RectTransform*>(&piggy->transform());
        piggyBankAnim = piggy->GetComponent<Animator>();
    }
}

void UpgradePopup::Init()
{
    for (Button* b : {piggyBankBuyButton, piggyBankBuyButton2})
        if (b)
            b->onClick.AddListener([] { UIHandler::ShowPopup("PiggyBankPopup"); });
    if (immediateltyUpgradeUI)
        immediateltyUpgradeUI->Init();
    UIPopup::Init();
    // Set last, because Localize leaves the instant slot alone until its Init has run.
    initialised = true;
}

void UpgradePopup::Show()
{
    UIPopup::Show();
    ListToTop();
    Setting_PiggyBank();
}

void UpgradePopup::ListToTop()
{
    if (scrollView == nullptr)
        return;
    // Stopped first, or what is left of an earlier swipe could carry the list away from the top
    // again.
    scrollView->StopMovement();
    scrollView->SetNormalizedPosition(kListTop);
}

void UpgradePopup::Hide()
{
    UIPopup::Hide();
    // Both managers are checked, so closing the popup without them simply makes no offer.
    if (BMManager::HasInstance() && StageManager::HasInstance())
        BMManager::Instance().CheckPackage_First(
            kStarterPackage, StageManager::Instance().CheckMoreStage(kStarterArea, kStarterStage));
}

void UpgradePopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    if (completeText)
        completeText->SetText(Global::GetLocalData(kCompleteKey));
    if (piggyText)
        piggyText->SetText(Global::GetLocalData(kPiggyKey));
    // Stops at the rows the stage uses. Spare rows are left as they are, since UIInit fills a row
    // again before it is shown.
    for (int i = 0; i < currentStageUINumber && i < int(upgradeUiList.size()); ++i)
        upgradeUiList[size_t(i)]->Localize();
    if (piggyBankDescText && BMManager::HasInstance())
        if (const PiggyBankData* now = BMManager::Instance().GetPiggyBankCurrentData())
            piggyBankDescText->SetText(Global::GetLocalData(now->Desc));
    if (initialised && immediateltyUpgradeUI)
        immediateltyUpgradeUI->Localize();
}

// Expects a loadable template and a list root; UIInit checks both before calling. The new row goes
// to the end, which keeps list position and row object in step.
UpgradeUI& UpgradePopup::MakeRow()
{
    const Template* look = Template::Load(upgradeUITemplate);
    GameObject& object = look->Instantiate(gameObject().scene(), upgradeRoot);
    object.name = kRowName;
    auto* row = object.GetComponent<UpgradeUI>();
    row->Bind(Layout(object, upgradeUITemplate));
    upgradeUiList.push_back(row);
    return *row;
}

void UpgradePopup::UIInit()
{
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    const StageManager& stages = StageManager::Instance();
    // The staff cats' own rows stand at the list's end on an area's first stage and are never shown.
    // They are counted as they stand, not by the staff cats owned now: a cat that joins during the
    // stage has no row of its own, and must not hide one of the stage's rows.
    currentStageUINumber = int(upgrades.barUpdateList.size());
    // With 20 design rows and 2 staff rows the list holds 22 and the count ends at 20. The test on
    // the count keeps the index from going below 0.
    if (stages.currentAreaCount > 1 && stages.currentStageCount == 1)
        while (currentStageUINumber > 0
               && upgrades.barUpdateList[size_t(currentStageUINumber - 1)].Idx == kStaffRowIdx)
            --currentStageUINumber;
    // The objects only grow in number: after a stage of 25 rows, one of 18 leaves 7 spare, which
    // Setting hides.
    if (upgradeRoot != nullptr && Template::Load(upgradeUITemplate) != nullptr)
        while (int(upgradeUiList.size()) < currentStageUINumber)
            MakeRow();
    for (size_t i = 0; i < upgrades.barUpdateList.size() && i < upgradeUiList.size(); ++i)
        if (upgrades.barUpdateList[i].Idx != -1)
            upgradeUiList[i]->Init(upgrades.barUpdateList[i]);
    // Both calls read the pantrel of the row objects, so they must follow the loop that fills
    // them.
    Setting_ImmediatelyUpgrade();
    Setting();
}

void UpgradePopup::Setting()
{
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    bool left = false;
    for (size_t i = 0; i < upgradeUiList.size(); ++i) {
        UpgradeUI& row = *upgradeUiList[i];
        // The index is tested first because a spare row still holds the pantrel of an earlier
        // stage, whose Order could match a flag of this one.
        const bool shown = int(i) < currentStageUINumber && !upgrades.IsBought(row.pantrel);
        row.gameObject().SetActive(shown);
        if (shown) {
            row.Setting(GameManager::CheckMoney(upgrades.GetPrice(row.pantrel)));
            left = true;
        }
    }
    // An empty list counts as complete as well.
    if (completeObj)
        completeObj->SetActive(!left);
}

void UpgradePopup::Setting_ImmediatelyUpgrade()
{
    if (immediateltyUpgradeUI == nullptr)
        return;
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    // Takes the first unbought row in list order, whatever it costs; the slot itself decides in
    // Check whether to show it.
    for (int i = 0; i < currentStageUINumber && i < int(upgradeUiList.size()); ++i)
        if (const BarUpdateData& row = upgradeUiList[size_t(i)]->pantrel; !upgrades.IsBought(row)) {
            immediateltyUpgradeUI->Setting(row);
            return;
        }
    immediateltyUpgradeUI->TempNull();
}

void UpgradePopup::Setting_PiggyBank()
{
    const int64_t gem = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
    const PiggyBankData* full = BMManager::HasInstance() ? BMManager::Instance().GetPiggyBankMaxData() : nullptr;
    // Stays 0 without bank data, which the lines below take as an empty gauge and no full mark.
    const int64_t max = full ? full->Max_Gem : 0;
    if (piggyGemText)
        piggyGemText->SetText(std::to_string(gem));
    // The gauge's fill grows from its left end by its horizontal scale.
    if (piggyGaugeImage)
        piggyGaugeImage->transform().SetLocalScale({max > 0 ? float(double(gem) / double(max)) : 0.f, 1, 1});
    // Without the first test an empty bank with no data would count as full, as 0 equals 0.
    if (piggyMaxGaugeImage)
        piggyMaxGaugeImage->SetActive(max > 0 && gem == max);
    const PiggyBankData* now = BMManager::HasInstance() ? BMManager::Instance().GetPiggyBankCurrentData() : nullptr;
    if (piggyBankAnim && now)
        piggyBankAnim->SetInteger(kPiggyLevel, now->Level);
    if (piggyBankDescText && now)
        piggyBankDescText->SetText(Global::GetLocalData(now->Desc));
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
    moneyRateText->SetText(InGamePanel::RateText(rate));
    // A rate of exactly 1 hides the label, so it appears only when the rate is raised.
    moneyRateText->gameObject().SetActive(rate > 1);
}

}  // namespace tov
