/*
 * Ties each effect class to the string under which asset files name it, by filling the component
 * registry.
 */
#include "foundation/effects/RegisterEffects.h"
#include "engine/asset/Template.h"
#include "foundation/effects/ChallengeIconEffect.h"
#include "foundation/effects/CoinEffect.h"
#include "foundation/effects/CostumeEffect.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/GemEffect.h"
#include "foundation/effects/IconMoveEffect.h"
#include "foundation/effects/PiggyGemEffect.h"

namespace tov {

void RegisterEffects()
{
    // The string, not the C++ type name, is what an asset must match: renaming a class here leaves
    // assets valid only while its string stays unchanged.
    ComponentRegistry::Register<EffectManager>("EffectManager");
    ComponentRegistry::Register<CoinEffect>("CoinEffect");
    ComponentRegistry::Register<GemEffect>("GemEffect");
    ComponentRegistry::Register<ChallengeIconEffect>("ChallengeIconEffect");
    ComponentRegistry::Register<CostumeEffect>("CostumeEffect");
    ComponentRegistry::Register<PiggyGemEffect>("PiggyGemEffect");
    ComponentRegistry::Register<IconMoveEffect>("IconMoveEffect");
}

}  // namespace tov
