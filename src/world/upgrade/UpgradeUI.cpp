/*
 * Fills a row of the upgrade list from its design data and turns a press of its button into a
 * purchase. Init copies the row, has the static Fill set the texts and pictures, and writes the
 * price. Setting then covers or uncovers the price and releases the button. Buy hands the stored
 * row to UpgradeManager and, when that succeeds, sends gems flying to the popup's piggy bank.
 * DescArguments and Describe work as a pair: the first picks the values for the row's kind, the
 * second puts them into the kind's localized format.
 */
#include "world/upgrade/UpgradeUI.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/PiggyGemEffect.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradePopup.h"

namespace tov {

namespace {
constexpr const char* kFoodIcons = "FoodIconFolder/";
constexpr const char* kNoSuchKind = "일치하는 판트렐 타입이 없음.";
// Gems every upgrade puts in the piggy bank.
constexpr int64_t kPiggyGems = 10;

/// The dish of the row's cooking table, for a dish's upgrade.
const FoodData* DishOf(const BarUpdateData& row)
{
    // Value1 names a dish only for the two cooking kinds, so ask NamesDish or switch on the kind
    // first. The result is null while no table matches.
    const CookingTable* table = UpgradeManager::FindTable(row.Value1);
    return table ? table->GetFoodData() : nullptr;
}

bool NamesDish(const BarUpdateData& row)
{
    return row.Type == int(PantrelType::Cook_MakingTime) || row.Type == int(PantrelType::Cook_SellCoin);
}

/// The kind's description with its arguments, or nothing for a kind without a row.
std::string Describe(const BarUpdateData& row, const std::vector<std::string>& arguments)
{
    const BarUpgradeTypeData* kind = UpgradeManager::Instance().GetTypeData(row.Type);
    if (kind == nullptr)
        return {};
    const std::string format = Global::GetLocalData(kind->Desc);
    if (arguments.empty())
        return format;
    if (arguments.size() == 1)
        return LocalFormat(format, arguments[0]);
    // Two arguments come only from Cook_SellCoin: the dish's name for {0} and the multiplier for
    // {1}.
    return LocalFormat(format, arguments[0], arguments[1]);
}
}  // namespace

void UpgradeUI::Bind(const Layout& layout)
{
    foodIcon = layout.Get<Image>("foodIcon");
    Icon_Image = layout.Get<Image>("Icon_Image");
    Upgrade_NameText = layout.Get<Text>("Upgrade_NameText");
    Upgrade_Text = layout.Get<Text>("Upgrade_Text");
    UpgradeButton = layout.Get<Button>("UpgradeButton");
    CostText = layout.Get<Text>("UpgradeButton/CostText");
    disabledUI = layout.Object("disabledUI");
    disabledCostText = layout.Get<Text>("disabledUI/disabledCostText");
}

bool UpgradeUI::DescArguments(const BarUpdateData& row, std::vector<std::string>& arguments)
{
    arguments.clear();
    const auto dishName = [&row] {
        const FoodData* dish = DishOf(row);
        return dish ? Global::GetLocalData(dish->Name) : std::string();
    };
    // The moving kinds return true with an empty list, so Describe gives their format unchanged. A
    // Cook_SellCoin row with Value2 = 3 gives the dish's name and "3". A number outside the enum
    // matches no case and falls through to the error.
    switch (PantrelType(row.Type)) {
    case PantrelType::Cook_MakingTime: arguments = {dishName()}; return true;
    case PantrelType::Cook_SellCoin: arguments = {dishName(), std::to_string(row.Value2)}; return true;
    case PantrelType::StaffMoving:
    case PantrelType::CheifMoving: return true;
    case PantrelType::Add_Staff:
    case PantrelType::Add_Cheif:
    case PantrelType::Guest:
    case PantrelType::AllCook_SellCoin:
    case PantrelType::Add_Car: arguments = {std::to_string(row.Value2)}; return true;
    }
    Log::Error("{}", kNoSuchKind);
    return false;
}

void UpgradeUI::Fill(const BarUpdateData& row, Image* foodIcon, Image* icon, Text* name, Text* desc)
{
    // Hidden first because the row object may have shown a dish before; the dish picture comes
    // back only at the end, for a cooking kind whose table is found.
    if (foodIcon)
        foodIcon->gameObject().SetActive(false);
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    const BarUpgradeTypeData* kind = upgrades.GetTypeData(row.Type);
    if (icon && kind)
        icon->SetSprite(std::string(UpgradeManager::pantrelImageFolder) + kind->Icon);
    if (name)
        name->SetText(Global::GetLocalData(row.Title));
    std::vector<std::string> arguments;
    if (!DescArguments(row, arguments))
        return;
    if (desc && kind)
        desc->SetText(Describe(row, arguments));
    if (foodIcon && NamesDish(row))
        if (const FoodData* dish = DishOf(row)) {
            foodIcon->SetSprite(std::string(kFoodIcons) + dish->Icon);
            foodIcon->gameObject().SetActive(true);
        }
}

void UpgradeUI::Init(const BarUpdateData& row)
{
    // The copy is what SetPrice, Localize and Buy work from later, so the row passed in need not
    // outlive this call.
    pantrel = row;
    Fill(row, foodIcon, Icon_Image, Upgrade_NameText, Upgrade_Text);
    SetPrice();
    if (UpgradeButton) {
        // The row objects are reused, and without this each Init would add one more listener to
        // the button.
        UpgradeButton->onClick.RemoveAllListeners();
        UpgradeButton->onClick.AddListener([this] { Buy(); });
    }
}

void UpgradeUI::SetPrice()
{
    // The cover has a cost text of its own, so both get the same price and agree whichever is
    // visible.
    const std::string price = SUtil::GetMoneyText(UpgradeManager::Instance().GetPrice(pantrel), true);
    for (Text* text : {CostText, disabledCostText})
        if (text)
            text->SetText(price);
}

void UpgradeUI::SetDesc(const std::vector<std::string>& arguments)
{
    // Describe returns an empty string for a kind without a row; the check keeps that from wiping
    // the text.
    if (Upgrade_Text && UpgradeManager::Instance().GetTypeData(pantrel.Type))
        Upgrade_Text->SetText(Describe(pantrel, arguments));
}

void UpgradeUI::Setting(bool on)
{
    if (disabledUI)
        disabledUI->SetActive(!on);
    // Released whether or not the price can be paid: the cover alone tells the two states apart
    // here.
    pressed = false;
    if (UpgradeButton)
        UpgradeButton->SetInteractable(true);
}

void UpgradeUI::Localize()
{
    if (Upgrade_NameText)
        Upgrade_NameText->SetText(Global::GetLocalData(pantrel.Title));
    std::vector<std::string> arguments;
    // Idx is 0 until Init has stored a row, and asking for arguments then would log an error for
    // kind 0. The staff cats' rows, with -1, pass.
    if (pantrel.Idx != 0 && DescArguments(pantrel, arguments))
        SetDesc(arguments);
    SetPrice();
}

// One press buys; the button then takes no press until the list is refreshed, so that a row cannot
// be paid twice.
void UpgradeUI::Buy()
{
    if (pressed)
        return;
    // Set before the purchase. If Upgrade leads to a Setting call on this row, that release
    // stands, because nothing below sets the flag again.
    pressed = true;
    if (UpgradeButton)
        UpgradeButton->SetInteractable(false);
    if (UpgradeManager::Instance().Upgrade(pantrel, 0))
        PiggyGems(UpgradeButton);
}

void UpgradeUI::PiggyGems(const Button* from)
{
    if (!TutorialManager::Instance().IsOpenContents(ContentsIDGroup::AddGemShopBtn) || from == nullptr)
        return;
    EffectManager* effects = EffectManager::Find();
    // Without a UIHandler there is no popup to aim at, so the flight is skipped; the purchase
    // itself is already done by then.
    UpgradePopup* popup = UIHandler::HasInstance() ? UIHandler::GetPopup<UpgradePopup>() : nullptr;
    if (effects == nullptr || popup == nullptr || popup->piggyRect == nullptr)
        return;
    Transform* canvas = effects->effectCanvas ? &effects->effectCanvas->transform() : nullptr;
    auto* gem = EffectManager::UIPop<PiggyGemEffect>(EffectManager::ScreenPoint(from->transform()), canvas);
    if (gem == nullptr)
        return;
    // The callback captures nothing, so it does not depend on this row or its button still
    // existing when the effect runs it. It looks for BMManager only at that moment.
    gem->Set(EffectManager::ScreenPoint(*popup->piggyRect), kPiggyGems, [] {
        if (BMManager::HasInstance())
            BMManager::Instance().GetPiggyBankGem();
    });
}

}  // namespace tov
