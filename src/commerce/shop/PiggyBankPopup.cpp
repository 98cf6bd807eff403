/*
 * Shows the piggy bank's saved gems against its level table. Bind collects the widgets, and Show
 * calls Setting, which reads the gem count from the save data and the table rows from the shop
 * manager, then writes the counter, the gauge and either the hint or the purchase button. Localize
 * rewrites the texts that depend on the language. Most widgets are optional, and a missing one is
 * skipped.
 */
#include "commerce/shop/PiggyBankPopup.h"
#include <algorithm>
#include <string>
#include "commerce/shop/BMManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"

namespace tov {
namespace {
// The thresholds between the levels: the file has one label for each, levelText1, levelText2, ...
constexpr int kLevelLabels = 3;
}  // namespace

void PiggyBankPopup::Bind(const Layout& layout)
{
    CommercePopup::Bind(layout);
    currentGemText = layout.Get<Text>("gemUI/label");
    descText = layout.Get<Text>("descText");
    // A fill whose transform is no RectTransform leaves gaugeImage null, and Setting then skips
    // the gauge.
    if (GameObject* fill = layout.Object("gaugeImage"))
        gaugeImage = dynamic_cast<RectTransform*>(&fill->transform());
    maxGaugeImage = layout.Object("maxGaugeImage");
    levelTextArray.clear();
    // A label that is not found still takes its place in the array, so index i keeps matching
    // table row i + 1.
    for (int i = 1; i <= kLevelLabels; ++i)
        levelTextArray.push_back(layout.Get<Text>("levelText" + std::to_string(i)));
    buyObject = layout.Object("buyObject");
    buyButton = layout.Get<Button>("buyButton");
    buyButtonText = layout.Get<Text>("buyButton/label");
    infoText = layout.Get<Text>("infoText");
}

void PiggyBankPopup::Init()
{
    CommercePopup::Init();
    if (buyButton) {
        // Without the clearing, a second Init would make one press buy twice.
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([] { BMManager::Instance().BuyPiggyBank(); });
    }
}

void PiggyBankPopup::Show()
{
    CommercePopup::Show();
    Setting();
}

void PiggyBankPopup::Localize()
{
    CommercePopup::Localize();
    // The hint's words are written here alone; Setting just switches the object on and off.
    if (infoText)
        infoText->SetText(Global::GetLocalData("piggybank_desc_4"));
    if (init && descText)
        if (const PiggyBankData* current = BMManager::Instance().GetPiggyBankCurrentData())
            descText->SetText(Global::GetLocalData(current->Desc));
}

void PiggyBankPopup::Setting()
{
    const BMManager& shop = BMManager::Instance();
    const PiggyBankData* current = shop.GetPiggyBankCurrentData();
    const PiggyBankData* full = shop.GetPiggyBankMaxData();
    const int32_t gems = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
    if (currentGemText)
        currentGemText->SetText(std::to_string(gems));
    if (full == nullptr)
        return;  // the bank's table is not read yet: the counter is all there is to show

    const std::vector<PiggyBankData>& rows = shop.GetPiggyBankTotalData();
    // The first row's minimum gets no label, as it is the gauge's start. Rows starting at 0, 100,
    // 200 and 300 would label the gauge 100, 200 and 300; the loop ends with the shorter of rows
    // and labels.
    for (size_t i = 0; i + 1 < rows.size() && i < levelTextArray.size(); ++i)
        if (levelTextArray[i])
            levelTextArray[i]->SetText(std::to_string(rows[i + 1].Min_Gem));
    // The share is computed in float, since integer division would give 0 until the bank is full.
    // With a maximum of 600, 150 gems give 0.25 and 700 are held at 1; a maximum of 0 gives an
    // empty gauge instead of a division by zero.
    const float filled = full->Max_Gem > 0 ? std::clamp(float(gems) / float(full->Max_Gem), 0.f, 1.f) : 0.f;
    if (gaugeImage)
        gaugeImage->SetLocalScale({filled, 1, 1});
    const bool isFull = gems >= full->Max_Gem;
    if (maxGaugeImage)
        maxGaugeImage->SetActive(gems == full->Max_Gem);
    if (descText && current)
        descText->SetText(Global::GetLocalData(current->Desc));
    // The purchase and the hint below exclude each other: a full bank shows the button, any other
    // the hint.
    if (buyObject)
        buyObject->SetActive(isFull);
    if (buyButtonText && isFull)
        buyButtonText->SetText(Global::GetLocalData("shop_buy"));
    if (infoText)
        infoText->gameObject().SetActive(!isFull);
}

}  // namespace tov
