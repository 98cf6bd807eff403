#pragma once
#include <string>
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tov {

/// A picture on a canvas: whole, nine-sliced, or filled to a fraction.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    void SetSprite(const Sprite* s);
    /// By resource name ("ui/button_green"); a missing name shows a visible placeholder and logs.
    void SetSprite(std::string_view name);
    const Sprite* sprite() const { return pic; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  ///< 0..1, for `Filled`
    bool preserveAspect = false;
    /// Makes the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, float groupAlpha) const override;
    void Configure(const Properties& props) override;

private:
    const Sprite* pic = nullptr;
};

}  // namespace tov
