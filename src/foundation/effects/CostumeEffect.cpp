/*
 * On landing, has the main panel play its costume tween; without a UI handler or panel nothing
 * happens.
 */
#include "foundation/effects/CostumeEffect.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void CostumeEffect::Land()
{
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->CostumeGainTween();
}

}  // namespace tov
