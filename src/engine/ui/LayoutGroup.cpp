/*
 * Measures a group's children and places them one after another along a main axis, 0 for a row and
 * 1 for a column. Rebuild lets a fitter size the group, collects and measures the children, shares
 * out spare room, then writes each child's anchors, size and position. Measuring recurses through
 * ChildSize, PreferredSizeOf and preferredSize, so a nested group reports what its own children
 * need. The same code serves both directions by indexing vectors with axis and cross.
 */
#include "engine/ui/LayoutGroup.h"
#include <algorithm>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {

bool IgnoresLayout(const GameObject& o)
{
    // A disabled element has no effect, so its object is laid out as usual.
    const auto* e = o.GetComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}

/// Calls `fn` with each child that the group places: alive, active and not ignoring layout.
template <class Fn>
void ForEachLaidChild(const GameObject& o, Fn&& fn)
{
    for (const auto& k : o.children())
        if (k->IsAlive() && k->activeSelf() && !IgnoresLayout(*k))
            if (RectTransform* rt = k->transform().AsRect())
                fn(*rt);
}

/// The alignment's place along an axis, from the start of a row (left) or a column (top).
float AlignFraction(LayoutGroup::Alignment a, int axis)
{
    // The enum runs row by row in threes: MiddleRight is 5, giving 5 % 3 = 2, so 1.0 across, and 5
    // / 3 = 1, so 0.5 down.
    const int i = int(a);
    return axis == 0 ? float(i % 3) * 0.5f : float(i / 3) * 0.5f;
}

}  // namespace

glm::vec2 LayoutGroup::PreferredSizeOf(const RectTransform& rt)
{
    // A group is asked before a label, so an object with both measures as its group.
    if (const LayoutGroup* g = rt.GetComponent<LayoutGroup>(); g && g->enabled())
        return g->preferredSize();
    if (const Text* t = rt.GetComponent<Text>(); t && t->enabled())
        return t->preferredSize();
    return rt.size();
}

glm::vec2 LayoutGroup::ChildSize(const RectTransform& child) const
{
    const glm::vec2 now = child.size();
    if (!childControlWidth && !childControlHeight)
        return now;
    const glm::vec2 preferred = PreferredSizeOf(child);
    return {childControlWidth ? preferred.x : now.x, childControlHeight ? preferred.y : now.y};
}

glm::vec2 LayoutGroup::preferredSize() const
{
    const int cross = 1 - axis;
    glm::vec2 total{padding.x + padding.z, padding.y + padding.w};
    float mainSum = 0, crossMax = 0;
    int count = 0;
    ForEachLaidChild(gameObject(), [&](const RectTransform& k) {
        const glm::vec2 s = ChildSize(k);
        mainSum += s[axis];
        crossMax = std::max(crossMax, s[cross]);
        ++count;
    });
    // Spacing goes between children only: widths 30 and 50, spacing 10 and padding 5 on each side
    // need 100. Without children just the padding remains.
    if (count > 0)
        mainSum += spacing * float(count - 1);
    total[axis] += mainSum;
    total[cross] += crossMax;
    return total;
}

void LayoutGroup::Rebuild()
{
    if (!isActiveAndEnabled())
        return;
    // The fitter goes first, as the group's own size is read further down to find the room.
    if (ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->Apply();
    RectTransform* self = transform().AsRect();
    if (self == nullptr)
        return;
    // The lists are kept between frames: a group lays out its children before every drawing.
    kids.clear();
    ForEachLaidChild(gameObject(), [this](RectTransform& k) { kids.push_back(&k); });
    if (kids.empty())
        return;
    if (reverseArrangement)
        std::ranges::reverse(kids);
    const int cross = 1 - axis;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Padding in reading order: the start and end of a row are left and right, of a column top and bottom.
    const float start[2] = {padding.x, padding.w};
    // Padding holds left, bottom, right, top, so a column starts at w and ends at y.
    const float end[2] = {padding.z, padding.y};
    const glm::vec2 own = self->size();
    const float room[2] = {own.x - start[0] - end[0], own.y - start[1] - end[1]};

    sizes.clear();
    // kids is not empty here, so the unsigned subtraction cannot wrap.
    float used = spacing * float(kids.size() - 1);
    for (const RectTransform* k : kids) {
        sizes.push_back(ChildSize(*k));
        used += sizes.back()[axis];
    }
    float left = room[axis] - used;
    float cellExtra = 0;
    if (expand[axis] && left > 0) {
        // Room 200 with two children of 40 and spacing 20 leaves 100, a share of 50. Controlled
        // children grow to 90; others stay 40 in cells of 90, and centred they start at 25 and
        // 135.
        const float share = left / float(kids.size());
        for (glm::vec2& s : sizes)
            if (control[axis])
                s[axis] += share;
        if (!control[axis])
            cellExtra = share;
        // The room is spent, so the alignment must not shift the whole row as well.
        left = 0;
    }
    const float mainFraction = AlignFraction(childAlignment, axis);
    const float crossFraction = AlignFraction(childAlignment, cross);
    // Children that need more than the room start at the padding and run past the far end,
    // whatever the alignment.
    float cursor = start[axis] + std::max(0.f, left) * mainFraction;
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform& k = *kids[i];
        glm::vec2 size = sizes[i];
        if (control[cross] && expand[cross])
            size[cross] = room[cross];
        // Distances of the child's edges from the group's left and top edges.
        glm::vec2 from;
        from[axis] = cursor + cellExtra * mainFraction;
        from[cross] = start[cross] + (room[cross] - size[cross]) * crossFraction;
        cursor += size[axis] + cellExtra + spacing;
        // With both anchors on the parent's top left corner, sizeDelta is the child's full size
        // and positions count from that corner.
        k.anchorMin = k.anchorMax = {0, 1};
        k.sizeDelta = size;
        // The position is that of the pivot, with y pointing up: 10 from the left and 5 from the
        // top, a 40 by 20 child with a central pivot lands at (30, -15).
        k.anchoredPosition = {from.x + k.pivot.x * size.x, -(from.y + (1 - k.pivot.y) * size.y)};
    }
}

void LayoutGroup::OnEnable() { Rebuild(); }

void LayoutGroup::LateUpdate() { Rebuild(); }

void LayoutGroup::Configure(const Properties& props)
{
    props.Read("padding", padding);
    props.Read("spacing", spacing);
    props.Read("childControlWidth", childControlWidth);
    props.Read("childControlHeight", childControlHeight);
    props.Read("childForceExpandWidth", childForceExpandWidth);
    props.Read("childForceExpandHeight", childForceExpandHeight);
    props.Read("reverseArrangement", reverseArrangement);
    std::string a;
    if (props.Read("childAlignment", a)) {
        // The order must match the Alignment enum, because the index found is cast to it. An
        // unknown name is reported and does not change the alignment.
        static constexpr std::string_view kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
        const auto* at = std::find(std::begin(kNames), std::end(kNames), a);
        if (at == std::end(kNames))
            props.Fail("childAlignment", "is not UpperLeft, MiddleCenter, LowerRight or another of the nine");
        else
            childAlignment = Alignment(at - std::begin(kNames));
    }
}

}  // namespace tov
