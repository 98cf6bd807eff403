/*
 * Copies the player's cat name from the save each time SetData runs.
 */
#include "service/cat/MasterCat.h"
#include "foundation/save/DataManager.h"

namespace tov {

void MasterCat::SetData(BlockItem* _block, StageAreaType _type)
{
    CostumeCat::SetData(_block, _type);
    myName = DataManager::GetSaveData().catSaveData.masterData.myCatName;
}

}  // namespace tov
