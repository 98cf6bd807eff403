/*
 * Walks a branch depth first, parents before children, and skips dead or inactive objects with all
 * that lies below them.
 */
#include "engine/ui/LayoutRebuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace tov {
namespace {

void RebuildBranch(GameObject& o)
{
    if (!o.IsAlive() || !o.activeSelf())
        return;
    // A group's Rebuild applies the object's fitter itself, so the fitter is called directly only
    // without an enabled group.
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->enabled())
        g->Rebuild();
    else if (ContentSizeFitter* f = o.GetComponent<ContentSizeFitter>(); f && f->enabled())
        f->Apply();
    for (const auto& k : o.children())
        RebuildBranch(*k);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) { RebuildBranch(root.gameObject()); }

}  // namespace tov
