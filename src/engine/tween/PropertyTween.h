#pragma once
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/tween/TweenCore.h"
#include "platform/Geometry.h"

namespace tov {

// The point a fraction x of the way from a to b; x may leave 0..1 (overshooting eases, loops
// that go on from where they ended). Weighted this way it gives a and b exactly at 0 and 1.
inline float Mix(float a, float b, float x) { return a * (1 - x) + b * x; }
inline int Mix(int a, int b, float x) { return a + int(std::lround(float(b - a) * x)); }
inline glm::vec2 Mix(glm::vec2 a, glm::vec2 b, float x) { return {Mix(a.x, b.x, x), Mix(a.y, b.y, x)}; }
inline glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float x)
{
    return {Mix(a.x, b.x, x), Mix(a.y, b.y, x), Mix(a.z, b.z, x)};
}
inline Color Mix(const Color& a, const Color& b, float x)
{
    return {Mix(a.r, b.r, x), Mix(a.g, b.g, x), Mix(a.b, b.b, x), Mix(a.a, b.a, x)};
}

/// A tween of one property read and written through two small functions, from the value the
/// property has when the tween begins (or a given one) to an end value.
template <class T>
class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Component& target, Getter get, Setter set, T to, float duration)
        : TweenCore(target, duration), read(std::move(get)), write(std::move(set)), to(to)
    {
    }

    std::optional<T> from;
    /// For angles in degrees: turn the short way round, whatever full turns the start holds.
    bool shortestAngle = false;

protected:
    void Capture() override
    {
        start = from ? *from : read();
        end = to;
        if constexpr (std::is_same_v<T, float>)
            if (shortestAngle)
                end = start + std::remainder(to - start, 360.f);
    }
    void Apply(float eased, long long loop) override
    {
        const float x = loopType == LoopType::Incremental ? eased + float(loop) : eased;
        if constexpr (std::is_same_v<T, float>)
            if (shortestAngle && x == 1) {
                write(to);  // lands on the angle asked for, not on its twin a turn away
                return;
            }
        write(Mix(start, end, x));
    }

private:
    Getter read;
    Setter write;
    T to;
    T start{};
    T end{};
};

}  // namespace tov
