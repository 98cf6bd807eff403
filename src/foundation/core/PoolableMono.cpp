/*
 * Lets a pooled component read its up-front copy count from its properties.
 */
#include "foundation/core/PoolableMono.h"
#include "engine/core/Properties.h"

namespace tov {

void PoolableMono::Configure(const Properties& props)
{
    props.Read("poolingInitCount", poolingInitCount);
}

}  // namespace tov
