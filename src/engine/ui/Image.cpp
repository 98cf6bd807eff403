/*
 * Draws a sprite, or a flat colour when there is none, into the object's rectangle. Draw works out
 * tint, matrix and rectangle once, then picks a plain quad, a sliced one or a partial fill. Radial
 * fills below a full turn go through DrawRadial, which builds a triangle fan from points on the
 * rectangle's rim. Configure sets the same fields from properties.
 */
#include "engine/ui/Image.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "engine/asset/Resources.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace tov {
namespace {

/// A picture with no sprite is a flat rectangle of its colour.
const Sprite& FlatSprite()
{
    static const Sprite flat{.name = "flat"};
    return flat;
}

/// The largest rectangle of the sprite's shape that fits in `r`, centred.
Rect FitAspect(Rect r, glm::vec2 spriteSize)
{
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.w <= 0 || r.h <= 0)
        return r;
    const float aspect = spriteSize.x / spriteSize.y;
    // A 200 by 100 sprite has aspect 2. In a 300 by 100 rectangle it stays 200 wide, moved in by
    // 50; in a 100 by 100 one it becomes 50 high, moved up by 25.
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

/// The point where a ray from the centre, `angle` radians clockwise from straight up, leaves `r`.
glm::vec2 RimPoint(const Rect& r, float angle)
{
    const glm::vec2 c = r.center();
    const glm::vec2 d{std::sin(angle), std::cos(angle)};
    // The nearer edge wins. A ray parallel to an edge never reaches it, so the huge value stands
    // in for a division by zero: straight up in a 100 by 50 rectangle, ty = 25 is taken.
    const float tx = std::abs(d.x) > 1e-6f ? r.w * 0.5f / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? r.h * 0.5f / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

// Needs a rectangle with a positive size, which Draw has checked, since the texture coordinates
// divide by it.
void DrawRadial(DrawList& list, const Sprite& s, const glm::mat4& m, const Rect& r, Color color, float amount)
{
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float end = amount * kTurn;
    const float corner = std::atan2(r.w, r.h);  // the top right corner's angle
    const float corners[4] = {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                              kTurn - corner};
    std::vector<glm::vec2> rim{RimPoint(r, 0)};
    // Corners the sweep has passed become rim points, or the fan would cut them off. Half a turn
    // on a square gives rim points at 0, 45, 135 and 180 degrees, hence three triangles.
    for (float a : corners)
        if (a < end)
            rim.push_back(RimPoint(r, a));
    rim.push_back(RimPoint(r, end));

    auto vertexAt = [&](glm::vec2 p) {
        const float fx = (p.x - r.x) / r.w, fy = (p.y - r.y) / r.h;
        // The rectangle's y runs up and the texture's runs down, hence 1 - fy.
        return Vertex{p, color, {s.uv.x + fx * s.uv.w, s.uv.y + (1 - fy) * s.uv.h}};
    };
    std::vector<Vertex> vertices{vertexAt(r.center())};
    std::vector<int> indices;
    for (size_t i = 0; i < rim.size(); ++i) {
        vertices.push_back(vertexAt(rim[i]));
        // The centre is vertex 0, so rim point i is vertex i + 1 and each triangle joins it to the
        // rim point before.
        if (i > 0)
            indices.insert(indices.end(), {0, int(i), int(i + 1)});
    }
    list.Triangles(s.Texture(), m, vertices, indices);
}

}  // namespace

void Image::SetSprite(const Sprite* s) { pic = s; }

// Keeps the address of the sprite it is given, so that sprite has to outlive its use here.
void Image::SetSprite(std::string_view name) { pic = &Resources::GetSprite(name); }

void Image::SetNativeSize()
{
    if (pic)
        rectTransform().SetSize(pic->size);
}

void Image::Draw(DrawList& list, float groupAlpha) const
{
    const Color tint = color.WithAlpha(color.a * groupAlpha);
    const Sprite& s = pic ? *pic : FlatSprite();
    const glm::mat4 m = transform().localToWorld();
    Rect r = rectTransform().rect();
    if (r.w <= 0 || r.h <= 0 || tint.a <= 0)
        return;
    // Fitted before filling, so `fillAmount` counts along the visible picture and not along the
    // whole rectangle.
    if (preserveAspect && pic && type != Type::Sliced)
        r = FitAspect(r, pic->size);
    switch (type) {
    case Type::Simple:
        list.Quad(s, m, r, tint);
        break;
    case Type::Sliced:
        list.Sliced(s, m, r, tint);
        break;
    case Type::Filled: {
        const float f = std::clamp(fillAmount, 0.f, 1.f);
        if (f <= 0)
            break;
        // The rectangle and the part of the sprite shrink together, so the picture is cropped, not
        // squeezed: 0.25 of a 200 unit width draws 50 units with a quarter of the picture.
        if (fillMethod == FillMethod::Horizontal)
            list.Quad(s, m, {r.x, r.y, r.w * f, r.h}, tint, {0, 0, f, 1});
        else if (fillMethod == FillMethod::Vertical)
            list.Quad(s, m, {r.x, r.y, r.w, r.h * f}, tint, {0, 0, 1, f});
        else if (f >= 1)
            list.Quad(s, m, r, tint);
        else
            DrawRadial(list, s, m, r, tint, f);
        break;
    }
    }
}

void Image::Configure(const Properties& props)
{
    Graphic::Configure(props);
    std::string text;
    if (props.Read("sprite", text))
        SetSprite(std::string_view(text));
    // An unknown word is reported through Fail and assigns nothing here.
    if (props.Read("type", text)) {
        if (text == "simple")
            type = Type::Simple;
        else if (text == "sliced")
            type = Type::Sliced;
        else if (text == "filled")
            type = Type::Filled;
        else
            props.Fail("type", "is not simple, sliced or filled");
    }
    if (props.Read("fillMethod", text)) {
        if (text == "horizontal")
            fillMethod = FillMethod::Horizontal;
        else if (text == "vertical")
            fillMethod = FillMethod::Vertical;
        else if (text == "radial")
            fillMethod = FillMethod::Radial360;
        else
            props.Fail("fillMethod", "is not horizontal, vertical or radial");
    }
    // Taken as given; Draw clamps it to 0 to 1.
    props.Read("fillAmount", fillAmount);
    props.Read("preserveAspect", preserveAspect);
}

}  // namespace tov
