#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

namespace tov {
namespace {

/// A world renderer that notes when it is drawn.
struct Noted : Renderer {
    std::vector<std::string>* log = nullptr;
    void Draw(DrawList& list) const override { log->push_back(gameObject().name); }
};

Noted& Add(Scene& scene, std::vector<std::string>& log, const char* name, int layer, int order,
           GameObject* parent = nullptr)
{
    auto& r = scene.Create(name, parent).AddComponent<Noted>();
    r.log = &log;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
}

TEST(FrameDrawer, DrawsTheWorldByLayerThenOrderThenHierarchy)
{
    Scene scene;
    std::vector<std::string> log;
    auto& camera = scene.Create("camera").AddComponent<Camera>();
    camera.background = Color::Hex(0x336699);
    auto& front = Add(scene, log, "front", SortingLayers::Index("Effect"), -5);
    Add(scene, log, "late", 0, 3);
    Add(scene, log, "early", 0, 3, &front.gameObject());  // same layer and order as "late", earlier in the hierarchy
    Add(scene, log, "first", 0, -1);
    Add(scene, log, "off", 0, 0).SetEnabled(false);
    auto& hidden = Add(scene, log, "hidden", 0, 0);
    Add(scene, log, "child of hidden", 0, 0, &hidden.gameObject());
    hidden.gameObject().SetActive(false);

    DrawList list;
    FrameDrawer::Draw(scene, list);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "early", "late", "front"}));
    // The camera's background is the one quad in the list, over the whole canvas.
    EXPECT_EQ(list.VertexCount(), 4u);
}

TEST(FrameDrawer, WithoutACameraTheWorldIsNotDrawn)
{
    Scene scene;
    std::vector<std::string> log;
    Add(scene, log, "sprite", 0, 0);
    DrawList list;
    FrameDrawer::Draw(scene, list);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.VertexCount(), 0u);
}

}  // namespace
}  // namespace tov
