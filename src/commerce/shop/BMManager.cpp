/*
 * Runs the shop's data and its saved state: products, package offers, purchase counts, the piggy
 * bank, the ad box's wait and the granting of bought items. Init reads the tables, hands the
 * products to the screens that sell them and starts the box timer. Purchase counts live in the
 * save, while the session counts live in this object and start again with Init. After a count
 * changes, the open screens are told to refresh. Grants are handed out as actions that pay only
 * when they are called.
 */
#include "commerce/shop/BMManager.h"
#include <algorithm>
#include "commerce/shop/ItemType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/costume/CostumeManager.h"
#include "commerce/shop/GemLackPopup.h"
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/PiggyBankPopup.h"
#include "commerce/shop/ShopPanel.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {
namespace {

// Gems one upgrade purchase puts into the piggy bank.
constexpr int32_t kPiggyGemsPerUpgrade = 10;

ShopPackageSaveData& PackageSave() { return DataManager::GetSaveData().bmSaveData.shop.packageData; }

}  // namespace

Routine BMManager::Init()
{
    // The wait is settled for the time away before the timer below starts to count it down.
    CheckBasicBoxDay();
    // This has to come before the screens are set and before the session counts are made, as both
    // use the lists it fills.
    MakePackageData(DataTableManager::DBLoad<ShopData>("Shop"));
    piggyBankData = DataTableManager::DBLoad<PiggyBankData>("PiggyBank");
    maxPiggyBankLevel = int(piggyBankData.size());
    // The screens that sell packages and gem packs take their products once they are known.
    if (UIHandler::HasInstance()) {
        if (auto* package = UIHandler::GetPanel<PackagePanel>())
            package->Set(*this);
        if (auto* lack = UIHandler::GetPopup<GemLackPopup>())
            lack->Set(*this);
        if (auto* shop = UIHandler::GetPanel<ShopPanel>())
            shop->Setting(*this);
    }
    piggyShowCount = 0;
    // A stored amount outside every level (a table that shrank) is kept to the full bank.
    if (const PiggyBankData* full = GetPiggyBankMaxData()) {
        // With a full bank of 500, for example, a stored 620 becomes 500 and a stored -5 becomes
        // 0.
        int32_t& gem = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
        gem = std::clamp(gem, 0, full->Max_Gem);
    }
    packageSessionAutoShowDict.clear();
    for (const std::string& name : packageNames)
        packageSessionAutoShowDict.emplace(name, 0);
    // A second Init would otherwise leave two timers running, and the wait would shrink twice as
    // fast.
    StopRoutine(basicGachaTimer);
    basicGachaTimer = StartRoutine(BasicGachaTimer());
    co_await NextFrame{};
}

// The ad box's daily count starts again on a new local day; its wait ran on while the game was closed.
void BMManager::CheckBasicBoxDay()
{
    SaveData& save = DataManager::GetSaveData();
    BasicGachaSaveData& box = save.bmSaveData.shop.basicBoxSaveData;
    const auto viewed = SUtil::GetDateTime(box.viewData);
    const int viewedDay = viewed ? int(unsigned(std::chrono::year_month_day(
                                       std::chrono::floor<std::chrono::days>(*viewed)).day()))
                                 : 0;
    if (viewedDay != save.userSaveData.accessData.day) {
        Log::Debug("기본 상자 초기화");
        box.viewData = SUtil::GetCurrentSaveTime();
        box.todayViewCount = 0;
        box.remainTimeToView = 0;
    }
    // A wait of 300 with 120 passed leaves 180; with 400 passed it stops at 0.
    box.remainTimeToView = float(std::max(0.0, box.remainTimeToView - GameManager::Instance().passedTime));
}

Routine BMManager::BasicGachaTimer()
{
    while (true) {
        co_await NextFrame{};
        // Looked up again on each frame, so no reference into the save is held across the wait
        // above.
        float& wait = DataManager::GetSaveData().bmSaveData.shop.basicBoxSaveData.remainTimeToView;
        if (wait > 0)
            wait = std::max(0.f, wait - Time::deltaTime());
    }
}

void BMManager::MakePackageData(const std::vector<ShopData>& rows)
{
    shopPackageData.clear();
    packageNames.clear();
    for (const ShopData& row : rows) {
        // A row that gives no product is left out of both lists.
        std::optional<PackageData> product = PackageData::FromRow(row);
        if (!product)
            continue;
        // Several rows may share a package name, which is listed once, at its first appearance.
        // The name has to be copied before the product is moved away below.
        if (product->shopType == ShopType::Package && !HasPackage(product->Product_Name))
            packageNames.push_back(product->Product_Name);
        shopPackageData.push_back(std::move(*product));
    }
}

bool BMManager::HasPackage(std::string_view type) const
{
    return std::ranges::find(packageNames, type) != packageNames.end();
}

// An offer is reported as made only when its page really opened: a name without an offer, or an
// offer without a page, is no offer at all, so that the callers go on to their next offer.
bool BMManager::CheckPackage_First(std::string_view type, bool condition)
{
    // This covers the first showing only: the package has never been shown by itself and never
    // been bought. Later showings belong to CheckPackage_AutoShow, which needs a show count above
    // 0.
    if (GetPackageAutoShowCount(type) != 0 || !condition || GetPackageBuyCount(type) != 0)
        return false;
    return HasPackage(type) && AutoShowPackagePopup(type);
}

bool BMManager::CheckPackage_AutoShow(std::string_view type, bool condition, int session)
{
    if (!condition || GetPackageBuyCount(type) != 0 || GetPackageAutoShowCount(type) <= 0)
        return false;
    // A session limit of 0 means no limit. With a limit of 2, a package shown once this session
    // passes and one shown twice does not.
    if (session != 0 && GetPackageAutoShowSessionCount(type) >= session)
        return false;
    return HasPackage(type) && AutoShowPackagePopup(type);
}

// The offer pages live on the package panel, which the shop's screens bring; until it holds a page
// for the name, none opens and no count changes.
bool BMManager::AutoShowPackagePopup(std::string_view type)
{
    return false;
}

bool BMManager::OnlyCheckPackage_IconShow(std::string_view type, bool condition)
{
    if (GetPackageBuyCount(type) > 0)
        return false;
    // Once the offer has been shown by itself, its icon stays until the purchase, even when the
    // condition no longer holds.
    return GetPackageAutoShowCount(type) > 0 || condition;
}

// Finds the place of a package in the three parallel lists of the save, and adds the name when it
// is new. Even a plain question about a count can therefore change the save.
size_t BMManager::PackageSlot(std::string_view type)
{
    ShopPackageSaveData& saved = PackageSave();
    const auto it = std::ranges::find(saved.ids, type);
    // Taken before the append, which may invalidate the iterator. With three names stored, a new
    // one gets slot 3, exactly where it is then added.
    const auto slot = size_t(it - saved.ids.begin());
    if (it == saved.ids.end())
        saved.ids.emplace_back(type);
    // Lists of a stored file that fell out of step are made whole rather than read past their end.
    saved.buycounts.resize(std::max(saved.buycounts.size(), saved.ids.size()), 0);
    saved.autoShowCounts.resize(std::max(saved.autoShowCounts.size(), saved.ids.size()), 0);
    return slot;
}

int32_t BMManager::GetPackageBuyCount(std::string_view type)
{
    // The element is picked after PackageSlot has returned, so the list is already long enough for
    // a new name.
    return PackageSave().buycounts[PackageSlot(type)];
}

int32_t BMManager::GetPackageAutoShowCount(std::string_view type)
{
    return PackageSave().autoShowCounts[PackageSlot(type)];
}

void BMManager::SetPackageBuyCount(std::string_view type)
{
    ++PackageSave().buycounts[PackageSlot(type)];
    // Comes after the increment, so the screens refresh with the new count.
    PackageUIUpdate();
}

void BMManager::SetPackageAutoShowCount(std::string_view type)
{
    ++PackageSave().autoShowCounts[PackageSlot(type)];
    PackageUIUpdate();
}

int32_t BMManager::GetPackageAutoShowSessionCount(std::string_view type)
{
    auto it = packageSessionAutoShowDict.find(type);
    // Init makes an entry for each package name; any other name is added here with 0, so the
    // caller still gets a number.
    if (it == packageSessionAutoShowDict.end()) {
        Log::Warning("이러면 안되지만, 패키지 세션 데이터가 추가 되었어요.");
        it = packageSessionAutoShowDict.emplace(std::string(type), 0).first;
    }
    return it->second;
}

void BMManager::SetPacakageAutoShowSessionCount(std::string_view type)
{
    // Called for its side effect: it makes sure the entry exists, so the result of the find below
    // can be used unchecked.
    GetPackageAutoShowSessionCount(type);
    ++packageSessionAutoShowDict.find(type)->second;
}

void BMManager::PackageUIUpdate()
{
    if (!UIHandler::HasInstance())
        return;
    if (auto* shop = UIHandler::GetPanel<ShopPanel>())
        shop->PackageUpdate();
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->PackageUpdate();
}

const PiggyBankData* BMManager::GetPiggyBankCurrentData() const
{
    const int32_t gem = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
    // Both ends of a level belong to it, and the first matching row wins. An amount that falls
    // between levels gives null.
    const auto it = std::ranges::find_if(
        piggyBankData, [gem](const PiggyBankData& row) { return row.Min_Gem <= gem && gem <= row.Max_Gem; });
    return it == piggyBankData.end() ? nullptr : &*it;
}

const PiggyBankData* BMManager::GetPiggyBankMaxData() const
{
    // The last row is taken as the full bank, so the table has to list its levels in rising order.
    return maxPiggyBankLevel > 0 ? &piggyBankData[size_t(maxPiggyBankLevel - 1)] : nullptr;
}

void BMManager::GetPiggyBankGem()
{
    const PiggyBankData* full = GetPiggyBankMaxData();
    if (full == nullptr)
        return;
    int32_t& gem = DataManager::GetSaveData().bmSaveData.piggyBank.gem;
    // With a full bank of 500, an amount of 495 becomes 500 rather than 505.
    gem = std::clamp(gem + kPiggyGemsPerUpgrade, 0, full->Max_Gem);
    if (UIHandler::HasInstance())
        if (auto* popup = UIHandler::GetPopup<PiggyBankPopup>())
            popup->Setting();
    // The full bank is announced once per Init. During a tutorial the popup is held back without
    // being counted, so the next upgrade after it can still show it.
    if (piggyShowCount == 0 && gem == full->Max_Gem && !TutorialManager::Instance().OnTutorial()) {
        ++piggyShowCount;
        UIHandler::ShowPopup("PiggyBankPopup");
    }
}

void BMManager::BuyPiggyBank()
{
    const PiggyBankData* full = GetPiggyBankMaxData();
    PiggyBankSaveData& bank = DataManager::GetSaveData().bmSaveData.piggyBank;
    // Only a full bank pays out; anything less leaves the save as it is.
    if (full == nullptr || bank.gem < full->Max_Gem) {
        Log::Debug("피기뱅크가 부족합니다./");
        return;
    }
    bank.gem = 0;
    ++bank.open;
    // The payout is the full amount, which is what the bank held, since every addition is capped
    // there.
    GameManager::GetGem(full->Max_Gem, "PiggyBankPurchase");
    UIHandler::HidePopup("PiggyBankPopup");
    // Saving comes last, so the emptied bank, the opening count and the gems are stored together.
    DataManager::Instance().SaveNow();
}

int BMManager::GetShopBuyCount() const
{
    // The cat that only the staff package sells.
    constexpr int kPackageStaffIndex = 3;
    const SaveData& save = DataManager::GetSaveData();
    const BMSaveData& shop = save.bmSaveData;
    // Piggy bank openings, package purchases and gem purchases are added up, plus one for the cat:
    // 1 opening, packages 2 and 1, 3 gem packs and the cat give 8.
    int count = shop.piggyBank.open;
    for (int n : shop.shop.packageData.buycounts)
        count += n;
    for (int n : shop.shop.gemData.buyCounts)
        count += n;
    const auto& staff = save.catSaveData.staffIdxList;
    if (std::find(staff.begin(), staff.end(), kPackageStaffIndex) != staff.end())
        count += 1;
    return count;
}

std::function<void()> BMManager::GetPackageItem(const PackageData::PackageItem& item,
                                               std::string_view getType) const
{
    // The item and the source text are copied into the action, because a string_view could outlive
    // its text before the action runs.
    return [item, source = std::string(getType)] { Grant(item, source); };
}

std::function<void()> BMManager::GetPackageItem(int32_t id, int32_t amount, std::string_view getType) const
{
    return GetPackageItem(PackageData::PackageItem{id, amount}, getType);
}

std::function<void()> BMManager::GetPackageItems(
    const PackageData& packageData, std::string_view getType) const
{
    // Copying the item list keeps the action valid after MakePackageData has rebuilt the products.
    return [items = packageData.itemList, source = std::string(getType)] {
        for (const auto& item : items)
            Grant(item, source);
    };
}

// The save is looked up when the grant runs, so an action kept across a reload of the scene
// pays into the record that is live then. The shop's box cells refresh themselves when the shop
// screen shows them.
void BMManager::Grant(const PackageData::PackageItem& item, const std::string& getType)
{
    ShopSaveData& shop = DataManager::GetSaveData().bmSaveData.shop;
    switch (ItemType(item.item)) {
    case ItemType::Gem: GameManager::GetGem(item.amount, getType); break;
    case ItemType::Gold: GameManager::GetMoney(BigInt(item.amount), true); break;
    case ItemType::BasicBox: shop.basicBoxSaveData.holdCount += item.amount; break;
    case ItemType::SpecialBox: shop.specialBoxSaveData.holdCount += item.amount; break;
    case ItemType::LuxuryBox: shop.luxuryBoxSaveData.holdCount += item.amount; break;
    // The two permanent benefits are flags, so their amount is ignored and a second grant changes
    // nothing.
    case ItemType::remove_ads: shop.adRemoveUser = true; break;
    case ItemType::x2_all_revenue: shop.doubleCoinUser = true; break;
    // For a costume item the amount is the costume's number, not a quantity. In the default case
    // the item number itself is passed on, and the amount is not used.
    case ItemType::Costume: CostumeManager::Instance().AddGachaSaveData(item.amount, 1, 0); break;
    default: CostumeManager::Instance().AddGachaSaveData(item.item, 1, 0); break;
    }
}

const ItemData* BMManager::GetItemData(int32_t id) const
{
    // The table is read on the first request and then kept. The flag, not the map, records the
    // reading, so an empty table is not loaded again and again. If two rows share an Idx, the
    // first one stays.
    if (!itemRowsRead) {
        for (const ItemData& row : DataTableManager::DBLoad<ItemData>("Item"))
            itemRows.emplace(row.Idx, row);
        itemRowsRead = true;
    }
    const auto it = itemRows.find(id);
    return it == itemRows.end() ? nullptr : &it->second;
}

const ItemTypeData* BMManager::GetItemTypeData(const ItemData& item) const
{
    if (!itemTypeRowsRead) {
        for (const ItemTypeData& row : DataTableManager::DBLoad<ItemTypeData>("ItemType"))
            itemTypeRows.emplace(row.Idx, row);
        itemTypeRowsRead = true;
    }
    // The item's Type is the key into the second table; a type without a row gives null.
    const auto it = itemTypeRows.find(item.Type);
    return it == itemTypeRows.end() ? nullptr : &it->second;
}

std::string BMManager::GetItemImage(const PackageData::PackageItem& item) const
{
    constexpr std::string_view kFolder = "ItemIconFolder/";
    // The item table is asked first. Only an item it does not know is looked up as a costume, by
    // its amount, and if that fails too the path is empty.
    if (const ItemData* data = GetItemData(item.item))
        return std::string(kFolder) + data->Icon;
    if (const auto* costume = CostumeManager::GetCostumeData(item.amount))
        return std::string(kFolder) + costume->Icon;
    return {};
}

std::vector<std::vector<PackageData>> BMManager::GetPackages(ShopType type) const
{
    std::vector<std::vector<PackageData>> groups;
    for (const PackageData& product : shopPackageData) {
        if (product.shopType != type)
            continue;
        // Products of one name form a group, in the order in which the names first appear: A, B, A
        // gives {A, A} and {B}. A group is created with its first product, so front() always has
        // something to read.
        auto group = std::ranges::find_if(groups, [&](const std::vector<PackageData>& g) {
            return g.front().Product_Name == product.Product_Name;
        });
        if (group == groups.end())
            groups.push_back({product});
        else
            group->push_back(product);
    }
    return groups;
}

bool BMManager::CheckGemCanBuy(std::string_view id) const
{
    const auto product = std::ranges::find(shopPackageData, id, &PackageData::productId);
    // An unknown product or a limit of 0 or less counts as unlimited.
    if (product == shopPackageData.end() || product->limit <= 0)
        return true;
    const ShopGemSaveData& bought = DataManager::GetSaveData().bmSaveData.shop.gemData;
    // Stopping at the shorter list keeps an id without a count from being read past the end. With
    // a limit of 3, two purchases still allow another and three do not.
    for (size_t i = 0; i < bought.ids.size() && i < bought.buyCounts.size(); ++i)
        if (bought.ids[i] == id)
            return bought.buyCounts[i] < product->limit;
    // No stored count means nothing has been bought yet, and the limit is at least 1 here.
    return true;
}

void BMManager::SetGemBuyCount(std::string_view id)
{
    ShopGemSaveData& bought = DataManager::GetSaveData().bmSaveData.shop.gemData;
    // The two lists are kept the same length, so a count always sits beside its id.
    bought.buyCounts.resize(bought.ids.size());
    const auto it = std::ranges::find(bought.ids, id);
    if (it == bought.ids.end()) {
        bought.ids.emplace_back(id);
        bought.buyCounts.push_back(1);
    } else {
        ++bought.buyCounts[size_t(it - bought.ids.begin())];
    }
    // The purchase is already counted at this point, so it holds without any UI, and screens that
    // refresh see the new count.
    if (!UIHandler::HasInstance())
        return;
    if (auto* shop = UIHandler::GetPanel<ShopPanel>())
        shop->ShopGemUIUpdate();
    if (auto* lack = UIHandler::GetPopup<GemLackPopup>())
        lack->Setting_UI();
}

}  // namespace tov
