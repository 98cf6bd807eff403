#include "commerce/shop/BMManager.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/save/DataManager.h"
#include <algorithm>
#include "commerce/shop/ItemType.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "commerce/shop/GemLackPopup.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

bool BMManager::HasPackage(std::string_view type) const
{
    return std::ranges::find(packageNames, type) != packageNames.end();
}

// An offer is reported as made only when its page really opened: a name without an offer, or an
// offer without a page, is no offer at all.
bool BMManager::CheckPackage_First(std::string_view type, bool condition)
{
    return condition && HasPackage(type) && AutoShowPackagePopup(type);
}

bool BMManager::CheckPackage_AutoShow(std::string_view type, bool condition, int session)
{
    return condition && HasPackage(type) && AutoShowPackagePopup(type);
}

// The pages live on the package panel, which the shop brings; until then none opens.
bool BMManager::AutoShowPackagePopup(std::string_view type)
{
    return false;
}

// No purchase nor offer is recorded before the shop sells; the condition alone decides until then.
bool BMManager::OnlyCheckPackage_IconShow(std::string_view type, bool condition) const { return condition; }

int BMManager::GetShopBuyCount() const
{
    // The cat that only the staff package sells.
    constexpr int kPackageStaffIndex = 3;
    const SaveData& save = DataManager::GetSaveData();
    const BMSaveData& shop = save.bmSaveData;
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
    return [item, source = std::string(getType)] { Grant(item, source); };
}

std::function<void()> BMManager::GetPackageItem(int32_t id, int32_t amount, std::string_view getType) const
{
    return GetPackageItem(PackageData::PackageItem{id, amount}, getType);
}

std::function<void()> BMManager::GetPackageItems(
    const PackageData& packageData, std::string_view getType) const
{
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
    case ItemType::remove_ads: shop.adRemoveUser = true; break;
    case ItemType::x2_all_revenue: shop.doubleCoinUser = true; break;
    case ItemType::Costume: CostumeManager::Instance().AddGachaSaveData(item.amount, 1, 0); break;
    default: CostumeManager::Instance().AddGachaSaveData(item.item, 1, 0); break;
    }
}

const ItemData* BMManager::GetItemData(int32_t id) const
{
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
    const auto it = itemTypeRows.find(item.Type);
    return it == itemTypeRows.end() ? nullptr : &it->second;
}

std::string BMManager::GetItemImage(const PackageData::PackageItem& item) const
{
    constexpr std::string_view kFolder = "ItemIconFolder/";
    if (const ItemData* data = GetItemData(item.item))
        return std::string(kFolder) + data->Icon;
    if (const auto* costume = CostumeManager::GetCostumeData(item.amount))
        return std::string(kFolder) + costume->Icon;
    return {};
}

std::vector<std::vector<PackageData>> BMManager::GetPackages(ShopType type) const
{
    if (!productsRead) {
        for (const ShopData& row : DataTableManager::DBLoad<ShopData>("Shop"))
            if (std::optional<PackageData> product = PackageData::FromRow(row))
                products.push_back(std::move(*product));
        productsRead = true;
    }
    std::vector<std::vector<PackageData>> groups;
    for (const PackageData& product : products) {
        if (product.shopType != type)
            continue;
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
    GetPackages(ShopType::Gem);  // reads the products on first use
    const auto product = std::ranges::find(products, id, &PackageData::productId);
    if (product == products.end() || product->limit <= 0)
        return true;
    const ShopGemSaveData& bought = DataManager::GetSaveData().bmSaveData.shop.gemData;
    for (size_t i = 0; i < bought.ids.size() && i < bought.buyCounts.size(); ++i)
        if (bought.ids[i] == id)
            return bought.buyCounts[i] < product->limit;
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
    if (UIHandler::HasInstance())
        if (auto* lack = UIHandler::GetPopup<GemLackPopup>())
            lack->Setting_UI();
}

}  // namespace tov
