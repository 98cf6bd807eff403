/*
 * Answers display requests by writing them to the log; neither call changes the window or keeps
 * any state.
 */
#include "desktop/WindowDisplay.h"
#include "engine/core/Log.h"

namespace tov::desktop {

void WindowDisplay::SetResolution(int width, int height)
{
    Log::Info("display: the game asks for {}x{}; the window keeps the size the player gave it", width,
              height);
}

void WindowDisplay::SetQualityLevel(int level)
{
    Log::Info("display: detail level {}", level);
}

}  // namespace tov::desktop
