#pragma once
// For tests that build screens of the game from their own files without starting the whole game: a
// fresh clock and save, the packaged assets mounted and the game's components known by name.
#include <cstdlib>
#include "engine/asset/Resources.h"
#include "engine/core/Time.h"
#include "foundation/GameComponents.h"
#include "foundation/save/DataManager.h"

namespace tov {

/// Whether the assets could be mounted (from TOVALINE_ASSETS).
inline bool PrepareGameAssets()
{
    Time::Reset();
    const char* assets = std::getenv("TOVALINE_ASSETS");
    if (assets == nullptr || !Resources::Mount(assets))
        return false;
    RegisterGameComponents();
    DataManager::GetSaveData() = SaveData{};
    return true;
}

}  // namespace tov
