#include "services/update/UpdateNoticePopup.h"
#include "foundation/content/CDNManager.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void UpdateNoticePopup::ReserveShow()
{
    if (CDNManager::ExistNewBuildVersion)
        UIHandler::ShowPopup(this);
}

}  // namespace tov
