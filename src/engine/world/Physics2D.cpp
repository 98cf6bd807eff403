/*
 * Keeps a list of enabled colliders and finds those whose world bounds overlap a query box.
 * BoxCollider2D adds and removes itself, and both queries walk the whole list, working out the
 * bounds afresh each time. OverlapBox also ranks its hits by drawing order, which OverlapBoxAll
 * leaves out.
 */
#include "engine/world/Physics2D.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/world/BoxCollider2D.h"

namespace tov {
namespace {

struct DrawRank {
    int layer = 0;
    int order = 0;
    std::vector<int> path;  // sibling indices from the root, so that later objects compare greater
};

// Without a renderer on the object or above it, layer and order stay 0. The path is gathered from
// the object upwards and then reversed, so that comparison starts at the top of the hierarchy.
DrawRank RankOf(const BoxCollider2D& c)
{
    DrawRank rank;
    if (const auto* r = c.gameObject().GetComponentInParent<Renderer>()) {
        rank.layer = r->sortingLayer;
        rank.order = r->sortingOrder;
    }
    for (const GameObject* o = &c.gameObject(); o->parent(); o = o->parent())
        rank.path.push_back(o->siblingIndex());
    std::reverse(rank.path.begin(), rank.path.end());
    return rank;
}

// Touching edges count as overlap, so a query of size zero works as a point, even right on a box's
// border.
bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

Rect QueryBox(glm::vec2 center, glm::vec2 size)
{
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

std::vector<BoxCollider2D*>& Physics2D::Colliders()
{
    static std::vector<BoxCollider2D*> all;
    return all;
}

// Adding a collider twice keeps one entry; otherwise a query would return it twice.
void Physics2D::Add(BoxCollider2D& c)
{
    auto& all = Colliders();
    if (std::find(all.begin(), all.end(), &c) == all.end())
        all.push_back(&c);
}

void Physics2D::Remove(BoxCollider2D& c) { std::erase(Colliders(), &c); }

void Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, std::vector<BoxCollider2D*>& out)
{
    out.clear();
    const Rect query = QueryBox(center, size);
    for (BoxCollider2D* c : Colliders())
        if (c->isActiveAndEnabled() && Overlaps(query, c->WorldBounds()))
            out.push_back(c);
}

std::vector<BoxCollider2D*> Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size)
{
    const Rect query = QueryBox(center, size);
    // Objects never share a hierarchy path, so only colliders of one object could tie.
    std::vector<std::pair<DrawRank, BoxCollider2D*>> hits;
    for (BoxCollider2D* c : Colliders())
        if (c->isActiveAndEnabled() && Overlaps(query, c->WorldBounds()))
            hits.emplace_back(RankOf(*c), c);
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        const DrawRank& x = a.first;
        const DrawRank& y = b.first;
        if (x.layer != y.layer)
            return x.layer > y.layer;
        if (x.order != y.order)
            return x.order > y.order;
        // Vectors compare element by element, so {1, 0} comes before {0, 5}. A child's path
        // extends its parent's and compares greater, which puts the child first.
        return x.path > y.path;
    });
    std::vector<BoxCollider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits)
        out.push_back(h.second);
    return out;
}

}  // namespace tov
