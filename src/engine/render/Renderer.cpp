/*
 * Turns a sorting layer's name and a number from the properties into the values renderers are
 * sorted by; a name's place in the list is its index.
 */
#include "engine/render/Renderer.h"
#include <array>
#include "engine/core/Log.h"
#include "engine/core/Properties.h"

namespace tov {

int SortingLayers::Index(std::string_view name)
{
    static constexpr std::array<std::string_view, 4> kNames{"Default", "Object", "Effect", "UI"};
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return int(i);
    // Names must match exactly: "object" in lower case falls back to 0, the "Default" layer.
    Log::Error("Unknown sorting layer \"{}\"", name);
    return 0;
}

void Renderer::Configure(const Properties& props)
{
    std::string layer;
    if (props.Read("sortingLayer", layer))
        sortingLayer = SortingLayers::Index(layer);
    props.Read("sortingOrder", sortingOrder);
}

}  // namespace tov
