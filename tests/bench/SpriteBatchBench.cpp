/*
 * Measures a frame of 500 rotated sprites in two ways, so that the renderer's share can be told
 * from the CPU's. Both benchmarks build a matrix for each sprite and add a quad to a DrawList; the
 * first flushes the list to a real renderer, while the second only clears it. The first therefore
 * needs a window and a texture, and the second needs neither.
 */
#include <benchmark/benchmark.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>
#include "desktop/DesktopWindow.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace tov {
namespace {

constexpr IntSize kOutput{540, 960};
constexpr int kSprites = 500;
constexpr int kTextureSide = 64;

/// Lists 500 turned, tinted sprites from one texture and flushes them to the offscreen renderer,
/// waiting for the drawing to finish: the cost of a busy frame's sprites.
void SpriteBatch(benchmark::State& state)
{
    auto window = desktop::DesktopWindow::Open({kOutput, "bench", false});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    desktop::SdlRenderer& renderer = window->renderer();
    // Every byte is 255, so the texture is opaque white and the tint alone decides a sprite's
    // colour.
    std::vector<uint8_t> pixels(size_t(kTextureSide) * kTextureSide * 4, 255);
    Sprite sprite;
    sprite.texture = renderer.CreateTexture(kTextureSide, kTextureSide, pixels.data());
    DrawList list;
    list.SetView(Letterbox(kOutput).CanvasToOutputMatrix());
    const float side = Letterbox::kCanvasSize.x / 9;
    int frame = 0;
    for (auto _ : state) {
        renderer.BeginFrame(Color::Black());
        // The remainders scatter the sprites without random numbers, so every run draws the same
        // layout: sprite 10 lands at 1370 mod 1080 = 290 and 2110 mod 1920 = 190. The frame number
        // adds one degree to every angle per frame.
        for (int i = 0; i < kSprites; ++i) {
            glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(std::fmod(float(i) * 137.f, 1080.f),
                                                                 std::fmod(float(i) * 211.f, 1920.f), 0));
            m = glm::rotate(m, glm::radians(float(i * 7 + frame)), glm::vec3(0, 0, 1));
            const Color tint{1, float(i % 3) / 2.f, 0.5f, 0.8f};
            // The rectangle starts at minus half its side, so the sprite turns about its own
            // centre.
            list.Quad(sprite, m, {-side / 2, -side / 2, side, side}, tint);
        }
        list.Flush(renderer);
        renderer.Finish();
        renderer.EndFrame();
        ++frame;
    }
    state.counters["drawCalls"] = renderer.DrawCallsThisFrame();
    renderer.DestroyTexture(sprite.texture);
}
BENCHMARK(SpriteBatch)->Unit(benchmark::kMillisecond);

/// The same 500 sprites listed only: the CPU's share, without the renderer.
void SpriteListing(benchmark::State& state)
{
    DrawList list;
    list.SetView(Letterbox(kOutput).CanvasToOutputMatrix());
    Sprite sprite;
    // This list is never flushed, so the handle needs no real texture behind it.
    sprite.texture = 1;
    const float side = Letterbox::kCanvasSize.x / 9;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(float(i), float(i), 0));
            m = glm::rotate(m, glm::radians(float(i * 7)), glm::vec3(0, 0, 1));
            list.Quad(sprite, m, {-side / 2, -side / 2, side, side}, Color::White());
        }
        benchmark::DoNotOptimize(list.VertexCount());
        // Without this the list would grow with every iteration and the later ones would measure
        // something else.
        list.Clear();
    }
}
BENCHMARK(SpriteListing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tov
