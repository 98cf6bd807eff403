/*
 * Looks up a furniture picture below the current stage's path, and checks that it exists before
 * fetching it, so callers must be ready for a null result.
 */
#include "service/dining/FurnitureSprites.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "world/map/MapManager.h"

namespace tov {

const Sprite* FurnitureSprite(std::string_view folder, const std::string& name)
{
    if (name.empty())
        return nullptr;
    const std::string path = MapManager::GetStagePath() + std::string(folder) + name;
    if (!Resources::HasSprite(path)) {
        Log::Warning("there is no picture {}; the renderer is left without one", path);
        return nullptr;
    }
    return &Resources::GetSprite(path);
}

}  // namespace tov
