#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <map>
#include "commerce/shop/PackageData.h"
#include "commerce/shop/ShopRows.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The shop's manager: products, grants and the offers that open by themselves.
class BMManager : public MonoSingleton<BMManager> {
public:
    /// Start-up step: the basic box's day and cool-down, the shop's tables and products, the piggy
    /// bank's levels and this run's offer counts; then a frame.
    Routine Init();

    /// Opens the offer `type` for the first time when `condition` holds and it was never shown by
    /// itself nor bought. True only when an offer page was opened.
    bool CheckPackage_First(std::string_view type, bool condition);
    /// Opens the offer `type` again, when `condition` holds, it was once shown by itself and never
    /// bought, and this run has shown it fewer than `session` times (0: no limit). True only when
    /// an offer page was opened.
    bool CheckPackage_AutoShow(std::string_view type, bool condition, int session);

    /// Whether the main screen shows the offer button of `type`: never once it was bought, else when
    /// it was offered by itself before or `condition` holds.
    bool OnlyCheckPackage_IconShow(std::string_view type, bool condition);
    /// The paid purchases so far: packages, gem packs, full piggy banks, and the staff package's cat.
    int GetShopBuyCount() const;
    /// Refreshes the offer buttons of the main screen (the shop's own cells refresh when it shows).
    void PackageUIUpdate();

    // A package's saved counts, by its product name; a name not saved yet gets counts of 0.
    int32_t GetPackageBuyCount(std::string_view type);
    int32_t GetPackageAutoShowCount(std::string_view type);
    void SetPackageBuyCount(std::string_view type);
    void SetPackageAutoShowCount(std::string_view type);
    /// How often the offer page opened by itself in this run.
    int32_t GetPackageAutoShowSessionCount(std::string_view type);
    void SetPacakageAutoShowSessionCount(std::string_view type);

    /// The piggy bank's level that holds the stored gems, or none.
    const PiggyBankData* GetPiggyBankCurrentData() const;
    /// The full piggy bank: its highest level; none before the table is read.
    const PiggyBankData* GetPiggyBankMaxData() const;
    /// Every level of the piggy bank, lowest first.
    const std::vector<PiggyBankData>& GetPiggyBankTotalData() const { return piggyBankData; }
    /// The gems of one upgrade purchase go into the piggy bank, up to the full bank; the first time
    /// in a run that it fills, outside a tutorial, its popup opens.
    void GetPiggyBankGem();

    /// The paid opening of the full piggy bank: it is emptied and its gems are paid. Refused while
    /// the bank is not full.
    void BuyPiggyBank();

    /// The "Item" row of a reward code, or none.
    const ItemData* GetItemData(int32_t id) const;
    /// The "ItemType" row of an item's kind, or none.
    const ItemTypeData* GetItemTypeData(const ItemData& item) const;
    /// The picture of a reward entry: its item's icon, or, for a code without an "Item" row, the icon of
    /// the costume whose id is the entry's amount. Empty when neither is known.
    std::string GetItemImage(const PackageData::PackageItem& item) const;

    /// The products of one kind, grouped by product name, each group in table order and the groups in
    /// the order of their first row.
    std::vector<std::vector<PackageData>> GetPackages(ShopType type) const;
    /// Whether the gem pack `id` may still be bought: it has no limit, or was bought fewer times.
    bool CheckGemCanBuy(std::string_view id) const;
    /// Counts one purchase of the gem pack `id`, and lets the screens that offer gem packs choose again.
    void SetGemBuyCount(std::string_view id);

    /// The grant of one reward entry, done each time the action is called and not before: gems,
    /// coins times the income rate, box tickets, the two lasting rewards, or a costume at level 1
    /// (the entry's amount for the costume code, else the code itself). `getType` says where the
    /// reward came from.
    std::function<void()> GetPackageItem(
        const PackageData::PackageItem& item, std::string_view getType) const;
    std::function<void()> GetPackageItem(int32_t id, int32_t amount, std::string_view getType) const;
    /// The grants of every entry of a product, in its order, as one action.
    std::function<void()> GetPackageItems(const PackageData& packageData, std::string_view getType) const;

private:
    static void Grant(const PackageData::PackageItem& item, const std::string& getType);
    bool HasPackage(std::string_view type) const;
    /// Opens the offer page of that name; false when there is none to open.
    bool AutoShowPackagePopup(std::string_view type);
    void MakePackageData(const std::vector<ShopData>& rows);
    /// The saved position of a package name, made with counts of 0 when it is not saved yet.
    size_t PackageSlot(std::string_view type);
    static void CheckBasicBoxDay();
    Routine BasicGachaTimer();

    std::vector<PackageData> shopPackageData;
    /// The names of the offers (products of the package kind), in the order of their first row.
    std::vector<std::string> packageNames;
    std::vector<PiggyBankData> piggyBankData;
    int maxPiggyBankLevel = 0;
    int piggyShowCount = 0;
    std::map<std::string, int32_t, std::less<>> packageSessionAutoShowDict;
    RoutineHandle basicGachaTimer;
    /// The "Item" rows by code, read on first use.
    mutable std::map<int32_t, ItemData> itemRows;
    mutable bool itemRowsRead = false;
    /// The "ItemType" rows by kind, read on first use.
    mutable std::map<int32_t, ItemTypeData> itemTypeRows;
    mutable bool itemTypeRowsRead = false;
};

}  // namespace tov
