/*
 * Draws sprites into a recording renderer and queries box colliders, checking where quads land,
 * how they are tinted and which colliders a box finds. The sprite test sends two renderers through
 * one DrawList and reads the vertices back from the single call that Flush makes. The overlap test
 * fills a scene with objects that differ in layer, order, parent and state, then compares the
 * order of the hits. Each test builds its own Scene.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "support/RecordingRenderer.h"
#include "support/TestPictures.h"

namespace tov {
namespace {

constexpr float kNear = 1e-4f;

// Takes the smallest and largest corner, so winding and mirroring do not matter. The call must
// hold at least one corner, because the search starts from the first.
Rect BoundsOf(const test::RecordingRenderer::Call& call)
{
    glm::vec2 lo = call.corners.front().position, hi = lo;
    for (const Vertex& v : call.corners) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST(SpriteRendererTest, DrawsAtPivotAndSizeMirroredAndTintedAlone)
{
    Scene scene;
    test::TestPictures pictures;
    // A copy, so that its pivot can change while the picture it came from keeps its own.
    Sprite cornerPivot = *pictures.Get("crate");
    cornerPivot.pivot = {0, 0};

    GameObject& a = scene.Create("a");
    a.transform().SetLocalPosition({2, 3, 0});
    auto& first = a.AddComponent<SpriteRenderer>();
    first.SetSprite(&cornerPivot);
    auto& second = scene.Create("b").AddComponent<SpriteRenderer>();
    second.SetSprite(&cornerPivot);
    PropertyBlock block;
    block.SetColor(Color{1, 0, 0, 1});
    first.SetPropertyBlock(block);
    first.color = Color{1, 1, 1, 0.5f};

    struct Case {
        bool flipX, flipY;
        Rect bounds;  // 20 × 10 reference pixels are 0.2 × 0.1 world units
    };
    // The sprite mirrors about its pivot, which sits at (2, 3). Flipped in x, the 0.2 wide quad
    // runs from 1.8 to 2; flipped in y, the 0.1 tall one starts at 2.9.
    const Case cases[] = {
        {false, false, {2, 3, 0.2f, 0.1f}},
        {true, false, {1.8f, 3, 0.2f, 0.1f}},
        {false, true, {2, 2.9f, 0.2f, 0.1f}},
    };
    for (const Case& c : cases) {
        first.flipX = c.flipX;
        first.flipY = c.flipY;
        test::RecordingRenderer out;
        DrawList list;
        first.Draw(list);
        second.Draw(list);
        list.Flush(out);
        ASSERT_EQ(out.calls.size(), 1u);  // one texture, one batch
        const auto& corners = out.calls[0].corners;
        // A quad is two triangles, six corners. The first renderer owns corners 0 to 5 and the
        // second starts at 6.
        const test::RecordingRenderer::Call firstQuad{0, {corners.begin(), corners.begin() + 6}};
        const Rect r = BoundsOf(firstQuad);
        EXPECT_NEAR(r.x, c.bounds.x, kNear);
        EXPECT_NEAR(r.y, c.bounds.y, kNear);
        EXPECT_NEAR(r.w, c.bounds.w, kNear);
        EXPECT_NEAR(r.h, c.bounds.h, kNear);
        // Block colour times sprite colour: red at alpha 1 by white at alpha 0.5 gives red at 0.5.
        // The second quad stays white although it shares the batch.
        EXPECT_EQ(out.calls[0].corners[0].color, (Color{1, 0, 0, 0.5f}));
        EXPECT_EQ(out.calls[0].corners[6].color, Color::White());
    }
    block.Clear();
    first.SetPropertyBlock(block);
    EXPECT_FALSE(first.GetPropertyBlock().HasColor());
}

TEST(Physics2DTest, OverlapFindsLiveCollidersTopMostFirst)
{
    Scene scene;
    // A negative layer leaves the renderer out, and the order is then unused.
    const auto make = [&](const char* name, int layer, int order,
                          GameObject* parent = nullptr) -> GameObject& {
        GameObject& o = scene.Create(name, parent);
        if (layer >= 0) {
            auto& r = o.AddComponent<SpriteRenderer>();
            r.sortingLayer = layer;
            r.sortingOrder = order;
        }
        o.AddComponent<BoxCollider2D>();
        return o;
    };
    // Layer outranks order, so object on layer 1 beats low with order 5. On a tie the one created
    // later comes first.
    GameObject& low = make("low", 0, 5);
    GameObject& object = make("object", 1, 0);
    GameObject& later = make("later", 1, 0);
    GameObject& child = make("child", -1, 0, &low);  // ranks with the renderer above it, after it
    // The next four use layer 2, so one wrongly included would head the list.
    make("disabled", 2, 0).GetComponent<BoxCollider2D>()->SetEnabled(false);
    make("inactive", 2, 0).SetActive(false);
    scene.Destroy(make("destroyed", 2, 0));
    make("far", 2, 0).transform().SetLocalPosition({5, 0, 0});
    GameObject& big = make("big", 0, 0);
    big.transform().SetLocalPosition({3, 0, 0});
    big.transform().SetLocalScale(2);

    std::vector<std::string> names;
    for (BoxCollider2D* c : Physics2D::OverlapBox({0.2f, 0.2f}, {0.1f, 0.1f}))
        names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{later.name, object.name, child.name, low.name}));

    // The box follows the object's scale: 2 units wide around x = 3, so x = 3.95 is inside.
    const auto scaled = Physics2D::OverlapBox({3.95f, 0}, {0.01f, 0.01f});
    // At scale 1 big would end at x = 3.5, and far begins at 4.5, so this hit depends on the
    // scale.
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_EQ(&scaled[0]->gameObject(), &big);
    EXPECT_TRUE(Physics2D::OverlapBox({10, 10}, {1, 1}).empty());
    scene.FlushDestroyed();
}

}  // namespace
}  // namespace tov
