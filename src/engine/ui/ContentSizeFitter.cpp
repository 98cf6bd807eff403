/*
 * Resizes an object to the preferred size LayoutGroup reports for it, in LateUpdate or whenever
 * Apply is called.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace tov {

void ContentSizeFitter::Apply()
{
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (rt == nullptr || (!fitWidth && !fitHeight))
        return;
    // Measured once, before either axis changes, so setting the width does not alter the height
    // used in this pass.
    const glm::vec2 preferred = LayoutGroup::PreferredSizeOf(*rt);
    if (fitWidth)
        rt->SetSizeWithCurrentAnchors(0, preferred.x);
    if (fitHeight)
        rt->SetSizeWithCurrentAnchors(1, preferred.y);
}

// Skipping here keeps the size from being worked out twice.
void ContentSizeFitter::LateUpdate()
{
    // A group on the same object applies the fitter itself, before it places the children.
    if (const LayoutGroup* g = GetComponent<LayoutGroup>(); g && g->enabled())
        return;
    Apply();
}

void ContentSizeFitter::Configure(const Properties& props)
{
    props.Read("fitWidth", fitWidth);
    props.Read("fitHeight", fitHeight);
}

}  // namespace tov
