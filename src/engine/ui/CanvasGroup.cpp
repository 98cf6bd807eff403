/*
 * Reads a canvas group's fade and its two input locks from the properties.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Properties.h"

namespace tov {

void CanvasGroup::Configure(const Properties& props)
{
    props.Read("alpha", alpha);
    props.Read("interactable", interactable);
    props.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace tov
