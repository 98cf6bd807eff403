#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "commerce/shop/ShopRows.h"
#include "commerce/shop/ShopType.h"

namespace tov {

/// One shop product as the shop shows and grants it.
struct PackageData {
    /// One reward entry: a code (an `ItemType`, else a costume id) and its amount.
    struct PackageItem {
        int32_t item = 0;
        int32_t amount = 0;
        bool operator==(const PackageItem&) const = default;
    };

    std::string nameKey;
    ShopType shopType = ShopType::Package;
    std::string Product_Name;
    std::string productId;
    std::vector<PackageItem> itemList;
    std::vector<int32_t> items;
    std::vector<int32_t> amounts;
    int32_t limit = 0;
    int32_t sale = 0;

    /// The product of a row; nothing, with an error naming the row, when its two lists are not
    /// whole numbers of the same count, so that no entry is paid with another's amount.
    static std::optional<PackageData> FromRow(const ShopData& row);
};

}  // namespace tov
