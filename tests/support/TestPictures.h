#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include "engine/render/Sprite.h"

namespace tov::test {

/// Sprites made on demand for tests, each on its own texture so that the draw order can be read off
/// the renderer's calls. Pictures are 20 × 10 reference pixels with their pivot at the middle.
class TestPictures {
public:
    static constexpr glm::vec2 kSize{20, 10};

    const Sprite* Get(std::string_view name)
    {
        auto it = sprites.find(name);
        if (it == sprites.end()) {
            auto s = std::make_unique<Sprite>();
            s->name = std::string(name);
            s->texture = TextureId(sprites.size() + 1);
            s->size = kSize;
            it = sprites.emplace(std::string(name), std::move(s)).first;
        }
        return it->second.get();
    }
    TextureId TextureOf(std::string_view name) { return Get(name)->texture; }
    /// A lookup to hand to the loaders.
    auto Lookup()
    {
        return [this](std::string_view name) { return Get(name); };
    }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace tov::test
