// Weak stand-ins for the two resource calls the UI toolkit makes, so that the engine links and its
// tests run before the packaged resources are built in: every picture is a placeholder and no file
// exists. The real definitions replace them at link time; this file goes once they are merged.
#include <map>
#include <string>
#include "engine/asset/Resources.h"
#include "engine/render/Sprite.h"

namespace tov {

[[gnu::weak]] const Sprite& Resources::GetSprite(std::string_view name)
{
    static std::map<std::string, Sprite, std::less<>> placeholders;
    auto it = placeholders.find(name);
    if (it == placeholders.end())
        it = placeholders.emplace(std::string(name), Sprite{.name = std::string(name), .placeholder = true}).first;
    return it->second;
}

[[gnu::weak]] std::optional<std::string> Resources::ReadText(std::string_view) { return std::nullopt; }

}  // namespace tov
