/*
 * Looks up the fill image by name below the widget on waking; without that child the pointer stays
 * null.
 */
#include "foundation/main/CookingTablePreviewUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace tov {

void CookingTablePreviewUI::Awake()
{
    if (GameObject* fill = gameObject().FindDeep(kFillName))
        nextTableFill = fill->GetComponent<Image>();
}

}  // namespace tov
