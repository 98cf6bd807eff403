/*
 * Turns one shop table row into a product, or refuses the row whole. FromRow parses both comma
 * lists through SplitNumbers, compares their lengths, and then pairs them by position.
 */
#include "commerce/shop/PackageData.h"
#include <charconv>
#include <string_view>
#include "engine/core/Log.h"

namespace tov {

namespace {

// Empty text succeeds with no numbers, and a trailing comma is accepted: "1,2," gives 1 and 2. An
// empty piece as in "1,,2", a space or an overflowing number fails, with the earlier pieces left
// in `out`.
bool SplitNumbers(std::string_view text, std::vector<int32_t>& out)
{
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Parsing stops at the first character that is no digit, so the end test is what rejects
        // "12x".
        if (error != std::errc{} || end != piece.data() + piece.size())
            return false;
        out.push_back(value);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

std::optional<PackageData> PackageData::FromRow(const ShopData& row)
{
    PackageData data;
    data.nameKey = row.Local_Key;
    data.shopType = ShopType(row.Shop_Type);
    data.Product_Name = row.Product_Name;
    data.productId = row.Iap_ID;
    data.limit = row.Limit;
    data.sale = row.sale;
    if (!SplitNumbers(row.Item_Ids, data.items) || !SplitNumbers(row.Item_Amounts, data.amounts) ||
        data.items.size() != data.amounts.size()) {
        Log::Error("the shop row {} has item codes \"{}\" and amounts \"{}\" that do not pair up", row.Idx,
                   row.Item_Ids, row.Item_Amounts);
        return std::nullopt;
    }
    // The lengths are equal here, so one index serves both: "1,11" with "500,2" gives {1, 500} and
    // {11, 2}.
    for (size_t i = 0; i < data.items.size(); ++i)
        data.itemList.push_back({data.items[i], data.amounts[i]});
    return data;
}

}  // namespace tov
