#include "engine/asset/Resources.h"
#include "foundation/data/DataTableManager.h"

namespace tov {

// Apart from the rest of the manager, so that programs which never mount the packaged resources
// (the tests) need not link them.
void DataTableManager::UsePackagedResources()
{
    SetPackagedSource([](std::string_view name) { return Resources::ReadText(name); });
}

}  // namespace tov
