#pragma once
// Small fakes and helpers for the UI tests: a renderer that keeps what it is given, a text renderer
// that counts its work, and pointer input fed in canvas units.
#include <ostream>
#include <string>
#include <vector>
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LabelAtlas.h"
#include "platform/Platform.h"
#include "platform/Text.h"

namespace tov::testkit {

/// Keeps every triangle and clip it is handed, in output pixels (the tests draw with an identity
/// view, so these are canvas units).
struct RecordingRenderer : IRenderer {
    struct Call {
        TextureId texture;
        std::vector<Vertex> vertices;  // in index order, three to a triangle
        std::optional<Rect> clip;
    };
    std::vector<Call> calls;
    std::optional<Rect> clip;
    TextureId nextTexture = 1;
    int uploads = 0;
    std::vector<int> resizedTo;  ///< the heights textures were grown to, in order

    TextureId CreateTexture(int, int, const uint8_t*) override { return nextTexture++; }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override { ++uploads; }
    void ResizeTexture(TextureId, int, int height) override { resizedTo.push_back(height); }
    void DestroyTexture(TextureId) override {}
    IntSize OutputSize() const override { return {1080, 1920}; }
    void BeginFrame(Color) override {}
    void SetClip(std::optional<Rect> c) override { clip = c; }
    void DrawTriangles(TextureId texture, std::span<const Vertex> v, std::span<const int> idx) override
    {
        Call call{texture, {}, clip};
        for (int i : idx)
            call.vertices.push_back(v[size_t(i)]);
        calls.push_back(std::move(call));
    }
    void Finish() override {}
    void EndFrame() override {}
    Bitmap ReadPixels() override { return {}; }
    int DrawCallsThisFrame() const override { return int(calls.size()); }

    std::vector<Vertex> AllVertices() const
    {
        std::vector<Vertex> out;
        for (const Call& c : calls)
            out.insert(out.end(), c.vertices.begin(), c.vertices.end());
        return out;
    }
};

/// Lays text out as a grid: every byte is `size / 2` wide and a line is `size` tall; with a
/// width to wrap at, lines break after as many bytes as fit. It counts renders and measures.
struct CountingTextRenderer : ITextRenderer {
    int renders = 0;
    int measures = 0;
    TextStyle lastStyle;

    static glm::vec2 Layout(std::string_view text, const TextStyle& s, int* perLine = nullptr)
    {
        const float charWidth = s.size / 2;
        int fit = int(text.size());
        if (s.maxWidth > 0)
            fit = std::max(1, int(s.maxWidth / charWidth));
        fit = std::max(1, std::min(fit, int(text.size())));
        const int lines = (int(text.size()) + fit - 1) / fit;
        if (perLine)
            *perLine = fit;
        return {float(std::min(fit, int(text.size()))) * charWidth, float(lines) * s.size};
    }
    TextImage Render(std::string_view text, const TextStyle& s) override
    {
        ++renders;
        lastStyle = s;
        int perLine = 1;
        const glm::vec2 size = Layout(text, s, &perLine);
        TextImage image;
        image.bitmap.width = int(size.x);
        image.bitmap.height = int(size.y);
        image.bitmap.rgba.assign(size_t(image.bitmap.width * image.bitmap.height * 4), 255);
        image.logicalSize = size;
        for (int i = 0; i < int(text.size()); ++i)
            image.cuts.push_back({float(i % perLine + 1) * s.size / 2, i / perLine});
        for (int line = 0; line * perLine < int(text.size()); ++line)
            image.lineBottoms.push_back(float(line + 1) * s.size);
        return image;
    }
    glm::vec2 Measure(std::string_view text, const TextStyle& s) override
    {
        ++measures;
        return Layout(text, s);
    }
};

/// Installs fakes into the platform for one test and takes them out again.
struct PlatformFakes {
    RecordingRenderer renderer;
    CountingTextRenderer text;
    explicit PlatformFakes(bool withText = true)
    {
        Platform::Get().renderer = &renderer;
        Platform::Get().text = withText ? &text : nullptr;
    }
    ~PlatformFakes()
    {
        LabelAtlas::Shared().Reset();  // its pages were this renderer's textures
        Platform::Get().renderer = nullptr;
        Platform::Get().text = nullptr;
    }
};

/// A UI object: its rectangle's centre at `center` in its parent (anchored at the parent's centre).
inline RectTransform& UiObject(Scene& scene, GameObject* parent, std::string name, glm::vec2 center,
                               glm::vec2 size)
{
    GameObject& o = scene.Create(std::move(name), parent, true);
    auto& rt = static_cast<RectTransform&>(o.transform());
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return rt;
}

inline GameObject& MakeCanvas(Scene& scene, int order = 0)
{
    GameObject& o = scene.Create("canvas", nullptr, true);
    o.AddComponent<Canvas>().sortingOrder = order;
    return o;
}

/// Canvas units to the output pixels that input events carry (y down, one pixel a unit).
inline glm::vec2 ToOutput(glm::vec2 canvas) { return {canvas.x, Canvas::kReferenceSize.y - canvas.y}; }

inline void Frame(Scene& scene, float dt = 1.f / 60)
{
    Time::Advance(dt);
    scene.Update();
    Input::BeginFrame();
}

inline void Pointer(InputEvent::Kind kind, glm::vec2 canvas)
{
    Input::SetOutputToCanvas({1, 1}, {0, 0}, Canvas::kReferenceSize.y);
    InputEvent e;
    e.kind = kind;
    e.position = ToOutput(canvas);
    Input::Feed(e);
}

inline void Press(Scene& scene, glm::vec2 at)
{
    Pointer(InputEvent::Kind::PointerDown, at);
    Frame(scene);
}
inline void MoveTo(Scene& scene, glm::vec2 at)
{
    Pointer(InputEvent::Kind::PointerMove, at);
    Frame(scene);
}
inline void Release(Scene& scene, glm::vec2 at)
{
    Pointer(InputEvent::Kind::PointerUp, at);
    Frame(scene);
}
inline void Tap(Scene& scene, glm::vec2 at)
{
    Press(scene, at);
    Release(scene, at);
}

/// The error lines logged since the last call, and clears them.
inline std::vector<std::string> TakeErrors()
{
    std::vector<std::string> e = Log::Errors();
    Log::ClearErrors();
    return e;
}

}  // namespace tov::testkit

namespace tov::testkit {
/// A canvas point given from the canvas's centre, where children anchored at the centre sit.
inline glm::vec2 C(float x, float y) { return Canvas::kReferenceSize * 0.5f + glm::vec2(x, y); }
}  // namespace tov::testkit

namespace tov {
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "{" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "}";
}
}  // namespace tov
