#include "service/cooking/CookingTable.h"
#include "foundation/util/SUtil.h"

namespace tov {

BigInt CookingTable::GetCurrentRevenue() const { return currentSellCoin * sellCoin_PantrelValue; }

float CookingTable::GetCurrentMakingTime() const { return craftingTime / float(craftingTime_PantrelValue); }

// A table with no cooking time in its row would divide by zero: it is reported and earns nothing.
double CookingTable::GetRevenuePerSecond() const
{
    return SUtil::Divide(GetCurrentRevenue(), double(craftingTime / float(craftingTime_PantrelValue)));
}

void CookingTable::SetRevenuMultiplier(int32_t _value) { sellCoin_PantrelValue *= _value; }

void CookingTable::SetSavingMultiplier(int32_t _value) { craftingTime_PantrelValue *= _value; }

}  // namespace tov
