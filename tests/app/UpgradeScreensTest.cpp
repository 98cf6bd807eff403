// The upgrade popup as the player sees it in the real game: the rows' covers and prices, the instant
// slot's offer, the language, the coins' multiplier, the piggy bank's summary and the offer made when
// the popup closes.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "support_game/GameRunTest.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/costume/CostumeManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/ImmediatelyUpgradeUI.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradePopup.h"
#include "world/upgrade/UpgradeUI.h"

namespace tov {
namespace {

UpgradeManager& Upgrades() { return UpgradeManager::Instance(); }
UpgradePopup& Popup() { return *UIHandler::GetPopup<UpgradePopup>(); }
bool Shown(const GameObject* o) { return o && o->activeSelf(); }
const Text* Label(const UpgradePopup& popup, const char* name)
{
    const GameObject* o = popup.gameObject().FindDeep(name);
    return o ? o->GetComponent<Text>() : nullptr;
}
const Text* Title(const UpgradePopup& popup)
{
    return popup.gameObject().FindDeep("ribbon")->FindDeep("label")->GetComponent<Text>();
}

class UpgradeScreensTest : public GameRunTest {
protected:
    /// Starts on a stage with its upgrades unbought, no coins and `gems` gems.
    void StartAt(int area, int stage, int64_t gems = 0, const std::function<void(SaveData&)>& prepare = {})
    {
        Start();
        SaveData& save = DataManager::GetSaveData();
        save.gameSaveData.Area = area;
        save.gameSaveData.Stage = stage;
        save.gameSaveData.myCraftingLevelList.clear();
        save.gameSaveData.myPantrelCompleteList.clear();
        if (prepare)
            prepare(save);
        DataManager::Instance().SaveNow();
        Start();
        GameManager::UseMoney(GameManager::GetMoneyAmount());
        GameManager::UseGem(GameManager::GetGemAmount(), "test");
        GameManager::GetGem(gems, "test");
    }
    static ImmediatelyUpgradeUI& Slot()
    {
        return *Popup().gameObject().GetComponentInChildren<ImmediatelyUpgradeUI>(true);
    }
    /// Opens the stage's first dish, so that the stage earns.
    static double Earn()
    {
        EXPECT_TRUE(CookingTableManager::Instance().GetCookingTableList().at(0)->UnLock());
        return CookingTableManager::Instance().GetRevenuePerSecond();
    }
    /// The first unbought row, priced at `gems` and a half gems' worth of the stage's income.
    static BarUpdateData PricedAt(double gems, double revenue)
    {
        BarUpdateData row = Upgrades().barUpdateList.at(0);
        row.Upgrade_Coin = int64_t(revenue * Global::GetDefineDoubleValue("GEM_REDUCE_TIME") * (gems + 0.5));
        return row;
    }
};

// A row the coins cannot pay shows its cover with the price, until the coin change that pays it; the
// all-bought line shows once the last row is bought, and not before.
TEST_F(UpgradeScreensTest, ARowIsCoveredUntilTheCoinsPayAndTheLastPurchaseLeavesTheAllBoughtLine)
{
    StartAt(1, 2);
    UpgradePopup& popup = Popup();
    UpgradeUI& first = *popup.upgradeUiList.at(0);
    const BigInt price = Upgrades().GetPrice(first.pantrel);
    ASSERT_GT(price, 1);
    EXPECT_TRUE(Shown(&first.gameObject()));
    EXPECT_TRUE(Shown(first.disabledUI));
    EXPECT_EQ(first.disabledCostText->text(), SUtil::GetMoneyText(price, true));
    EXPECT_EQ(first.CostText->text(), first.disabledCostText->text());
    GameManager::GetMoney(price - 1, false);
    EXPECT_TRUE(Shown(first.disabledUI)) << "one coin short";
    GameManager::GetMoney(1, false);
    EXPECT_FALSE(Shown(first.disabledUI));

    GameObject* allBought = popup.gameObject().FindDeep("completeObj");
    ASSERT_NE(allBought, nullptr);
    const std::vector<BarUpdateData> rows = Upgrades().barUpdateList;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(Shown(allBought)) << i << " rows bought";
        GameManager::GetMoney(Upgrades().GetPrice(rows[i]), false);
        ASSERT_TRUE(Upgrades().Upgrade(rows[i], 0)) << rows[i].Idx;
    }
    EXPECT_TRUE(Shown(allBought));
    for (const UpgradeUI* row : popup.upgradeUiList)
        EXPECT_FALSE(Shown(&row->gameObject()));
    EXPECT_FALSE(Shown(&Slot().gameObject()));
    EXPECT_TRUE(Slot().tempNull);
}

// On an area's first stage the staff cats' own rows are left out of the popup; a staff cat that joins
// during the stage brings no row, so a rebuild of the list (a change of costumes) still shows every
// row of the stage.
TEST_F(UpgradeScreensTest, TheStaffCatsRowsStayOutOfThePopupAndAJoiningCatHidesNoRow)
{
    const auto staffCats = [](SaveData& save, std::initializer_list<int32_t> cats) {
        save.catSaveData.staffList.clear();
        save.catSaveData.staffIdxList.clear();
        for (const int32_t index : cats) {
            save.catSaveData.staffList.push_back({StaffData::StaffType::Sorting, StaffData::StaffType::None, index});
            save.catSaveData.staffIdxList.push_back(index);
        }
    };
    StartAt(2, 1, 0, [&](SaveData& save) { staffCats(save, {2, 3, 4}); });
    const auto& list = Upgrades().barUpdateList;
    const int stageRows = int(std::ranges::count_if(list, [](const BarUpdateData& r) { return r.Idx != -1; }));
    ASSERT_EQ(int(list.size()), stageRows + 2);
    EXPECT_EQ(Popup().currentStageUINumber, stageRows);
    staffCats(DataManager::GetSaveData(), {2, 3, 4, 5});
    Upgrades().CostumeChanged();
    EXPECT_EQ(Popup().currentStageUINumber, stageRows);
    for (int i = 0; i < stageRows; ++i)
        EXPECT_EQ(Popup().upgradeUiList.at(size_t(i))->pantrel.Idx, list[size_t(i)].Idx) << i;
}

// The slot offers the first unbought row for one to 99 gems, while the coins cannot pay its full
// price, from the stage that opens it on; a costume's discount lowers the rows' prices, not the
// price the slot weighs.
TEST_F(UpgradeScreensTest, TheInstantSlotShowsOnlyForAPriceOfOneTo99GemsThatTheCoinsCannotPay)
{
    StartAt(1, 5, 500);
    const double revenue = Earn();
    ASSERT_GT(revenue, 0);
    ImmediatelyUpgradeUI& slot = Slot();
    struct Case {
        double gems;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{50, true}, Case{99, true}, Case{100, false}}) {
        slot.barData = PricedAt(c.gems, revenue);
        slot.tempNull = false;
        slot.Check();
        EXPECT_EQ(slot.cost, int64_t(c.gems)) << c.gems;
        EXPECT_EQ(Shown(&slot.gameObject()), c.shown) << c.gems;
        EXPECT_EQ(slot.costText->text(), std::to_string(slot.cost));
    }
    // Coins enough for the full price: no offer.
    slot.barData = PricedAt(5, revenue);
    GameManager::GetMoney(slot.barData.Upgrade_Coin, false);
    slot.Check();
    EXPECT_FALSE(Shown(&slot.gameObject()));
    // Half off: the coins pay the row's price, and still the slot offers it.
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    CostumeManager::Instance().pantrelDiscount_Costume = 0.5f;
    Upgrades().CostumeChanged();
    const BarUpdateData& first = Upgrades().barUpdateList.at(0);
    const BigInt half = SUtil::Multiply(first.Upgrade_Coin, 0.5);
    EXPECT_EQ(Popup().upgradeUiList.at(0)->CostText->text(), SUtil::GetMoneyText(half, true));
    slot.barData = first;
    slot.barData.Upgrade_Coin = PricedAt(5, revenue).Upgrade_Coin;
    GameManager::GetMoney(SUtil::Multiply(slot.barData.Upgrade_Coin, 0.5), false);
    slot.Check();
    EXPECT_TRUE(Shown(&slot.gameObject()));

    // Before the stage that opens it, no offer at any price.
    StartAt(1, 1, 500);
    const double early = Earn();
    ASSERT_GT(early, 0);
    Slot().barData = PricedAt(5, early);
    Slot().Check();
    EXPECT_EQ(Slot().cost, 5);
    EXPECT_FALSE(Shown(&Slot().gameObject()));
}

// A change of language rewrites the popup's title, its rows and the instant slot.
TEST_F(UpgradeScreensTest, ThePopupsRowsAndSlotFollowTheLanguage)
{
    StartAt(1, 5);
    Earn();
    UpgradePopup& popup = Popup();
    popup.Setting_ImmediatelyUpgrade();
    const UpgradeUI& first = *popup.upgradeUiList.at(0);
    const std::string englishName = first.Upgrade_NameText->text();
    const std::string englishTitle = Title(popup)->text();
    GameManager::Instance().UpdateCountryCode(SystemLanguage::German);
    EXPECT_NE(first.Upgrade_NameText->text(), englishName);
    EXPECT_EQ(first.Upgrade_NameText->text(), Global::GetLocalData(first.pantrel.Title));
    EXPECT_NE(Title(popup)->text(), englishTitle);
    EXPECT_EQ(Title(popup)->text(), Global::GetLocalData("pantrel_upgrade_1"));
    EXPECT_EQ(Slot().titleText->text(), Global::GetLocalData("instantly_upgrade_1"));
    EXPECT_EQ(Slot().upgradeNameText->text(), Global::GetLocalData(Slot().barData.Title));
    EXPECT_EQ(Label(popup, "completeText")->text(), Global::GetLocalData("pantrel_upgrade_3"));
}

// "x2" beside the coins while the income is multiplied, nothing at exactly 1; the piggy bank's gauge,
// its full mark and its picture follow its gems.
TEST_F(UpgradeScreensTest, TheRateAndThePiggyBankSummaryFollowTheirFigures)
{
    StartAt(1, 2);
    UpgradePopup& popup = Popup();
    const Text* rate = Label(popup, "moneyRateText");
    ASSERT_NE(rate, nullptr);
    struct RateCase {
        double rate;
        const char* text;
    };
    for (const RateCase c : {RateCase{2, "x2"}, RateCase{1.5, "x1.5"}, RateCase{1, nullptr}}) {
        popup.MoneyRateUIUpdate(c.rate);
        EXPECT_EQ(Shown(&rate->gameObject()), c.text != nullptr) << c.rate;
        if (c.text)
            EXPECT_EQ(rate->text(), c.text);
    }

    const PiggyBankData* full = BMManager::Instance().GetPiggyBankMaxData();
    ASSERT_NE(full, nullptr);
    int32_t& gems = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
    const GameObject* fill = popup.gameObject().FindDeep("piggyGauge")->FindDeep("fill");
    const GameObject* fullMark = popup.gameObject().FindDeep("piggyMaxGaugeImage");
    const Image* piggy = popup.gameObject().FindDeep("piggyBankBuyButton2")->GetComponent<Image>();
    // The piggy's picture follows the bank's level: gems rise out of its slot as it fills.
    const std::map<int, std::string> pictures{
        {1, "icons/piggy"}, {2, "icons/piggy_half"}, {3, "icons/piggy_heavy"}, {4, "icons/piggy_full"}};
    for (const int32_t now : {full->Max_Gem / 2, full->Max_Gem, 0}) {
        gems = now;
        UIHandler::ShowPopup(&popup);
        Run(1);
        EXPECT_EQ(Label(popup, "piggyGemText")->text(), std::to_string(now));
        EXPECT_FLOAT_EQ(fill->transform().localScale().x, float(now) / float(full->Max_Gem));
        EXPECT_EQ(Shown(fullMark), now == full->Max_Gem);
        const PiggyBankData* level = BMManager::Instance().GetPiggyBankCurrentData();
        EXPECT_EQ(Label(popup, "piggyBankDescText")->text(), Global::GetLocalData(level->Desc));
        EXPECT_EQ(piggy->sprite(), &Resources::GetSprite(pictures.at(level->Level))) << now;
        UIHandler::HidePopup(&popup);
        Run(1);
    }
}

// Closing the popup offers the starter package, once, from area 1 stage 4 on.
TEST_F(UpgradeScreensTest, ClosingThePopupOffersTheStarterPackageFromStageFourOn)
{
    for (const auto& [stage, offered] : {std::pair{3, false}, std::pair{4, true}}) {
        SCOPED_TRACE(stage);
        StartAt(1, stage);
        UIHandler::HideAllPopup();
        ASSERT_EQ(BMManager::Instance().GetPackageAutoShowCount("starter_package"), 0);
        UIHandler::ShowPopup(&Popup());
        Run(1);
        UIHandler::HidePopup(&Popup());
        Run(1);
        EXPECT_EQ(BMManager::Instance().GetPackageAutoShowCount("starter_package"), offered ? 1 : 0);
        UIHandler::ShowPopup(&Popup());
        Run(1);
        UIHandler::HidePopup(&Popup());
        Run(1);
        EXPECT_EQ(BMManager::Instance().GetPackageAutoShowCount("starter_package"), offered ? 1 : 0);
    }
}

}  // namespace
}  // namespace tov
