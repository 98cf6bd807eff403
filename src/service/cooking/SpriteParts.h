#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

struct PartsJson;
struct Sprite;
class SpriteRenderer;

/// One decorative part of a piece of kitchen furniture (a pot on a cooking table, a bell on the
/// serving pass): a picture at its place under its furniture.
class SpriteParts : public Component {
public:
    /// Places the part and gives it its picture and draw order from the record.
    void Load(const PartsJson& json, const Sprite* sprite);
    SpriteRenderer* Renderer() const { return sr.get(); }

private:
    Ref<SpriteRenderer> sr;
};

}  // namespace tov
