/*
 * Reads the settings graphics share; Image::Configure calls it first.
 */
#include "engine/ui/Graphic.h"
#include "engine/core/Properties.h"

namespace tov {

void Graphic::Configure(const Properties& props)
{
    props.Read("color", color);
    props.Read("raycastTarget", raycastTarget);
}

}  // namespace tov
