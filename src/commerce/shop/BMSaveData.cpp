/*
 * Stamps a new basic box record with the current save time.
 */
#include "commerce/shop/BMSaveData.h"
#include "foundation/util/SUtil.h"

namespace tov {

BasicGachaSaveData::BasicGachaSaveData() : viewData(SUtil::GetCurrentSaveTime()) {}

}  // namespace tov
