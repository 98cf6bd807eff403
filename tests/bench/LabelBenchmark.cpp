// What a label costs when the game sets it every frame to what it already says (a price, a
// timer that has not ticked), against a text that really changes.
#include <string>
#include <benchmark/benchmark.h>
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace tov {
namespace {

/// Lays every text out as one line of fixed-width characters, as cheaply as a text renderer can.
struct GridText : ITextRenderer {
    TextImage Render(std::string_view text, const TextStyle& s) override
    {
        TextImage image;
        image.logicalSize = Measure(text, s);
        image.bitmap.width = int(image.logicalSize.x);
        image.bitmap.height = int(image.logicalSize.y);
        image.bitmap.rgba.resize(size_t(image.bitmap.width * image.bitmap.height * 4));
        return image;
    }
    glm::vec2 Measure(std::string_view text, const TextStyle& s) override
    {
        return {float(text.size()) * s.size / 2, s.size};
    }
};

struct LabelScene {
    GridText text;
    Scene scene;
    Text* label;
    LabelScene()
    {
        Platform::Get().text = &text;
        GameObject& canvas = scene.Create("canvas", nullptr, true);
        canvas.AddComponent<Canvas>();
        GameObject& o = scene.Create("price", &canvas, true);
        static_cast<RectTransform&>(o.transform()).sizeDelta = {400, 80};
        label = &o.AddComponent<Text>();
    }
    ~LabelScene() { Platform::Get().text = nullptr; }
};

void SetSameText(benchmark::State& state)
{
    LabelScene s;
    const std::string price = "1,234,567 Gold";
    s.label->SetText(price);
    s.label->preferredSize();
    for (auto _ : state) {
        s.label->SetText(price);
        benchmark::DoNotOptimize(s.label);
    }
}
BENCHMARK(SetSameText);

void SetSameTextAndDraw(benchmark::State& state)
{
    LabelScene s;
    DrawList list;
    const std::string price = "1,234,567 Gold";
    for (auto _ : state) {
        s.label->SetText(price);
        s.label->Draw(list, 1);
        list.Clear();
    }
}
BENCHMARK(SetSameTextAndDraw);

void SetChangedTextAndDraw(benchmark::State& state)
{
    LabelScene s;
    DrawList list;
    const std::string prices[2] = {"1,234,567 Gold", "1,234,568 Gold"};
    int i = 0;
    for (auto _ : state) {
        s.label->SetText(prices[i ^= 1]);
        s.label->Draw(list, 1);
        list.Clear();
    }
}
BENCHMARK(SetChangedTextAndDraw);

}  // namespace
}  // namespace tov
