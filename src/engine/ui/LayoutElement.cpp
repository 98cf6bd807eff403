/*
 * Reads the flag that makes a layout group skip this object.
 */
#include "engine/ui/LayoutElement.h"
#include "engine/core/Properties.h"

namespace tov {

void LayoutElement::Configure(const Properties& props) { props.Read("ignoreLayout", ignoreLayout); }

}  // namespace tov
