/*
 * Small value types for colours, rectangles and pixel sizes, whose operations return new values
 * and clamp nothing.
 */
#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tov {

/// A colour with straight (not premultiplied) components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with zero alpha, so a fade between this and White() changes alpha alone.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// From 0xRRGGBB and an alpha.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        // Bits above the low 24 are ignored; 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0.
        return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
                alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle: x and y are its minimum corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Both edges count as inside, so a point on the shared edge of two touching rectangles is in
    // both; a negative w or h contains nothing.
    constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

struct IntSize {
    int w = 0, h = 0;
    constexpr bool operator==(const IntSize&) const = default;
};

}  // namespace tov
