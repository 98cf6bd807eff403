#include "services/backend/BackendManager.h"

namespace tov {

Routine BackendManager::Init()
{
    // The desktop's server calls are plain requests to the configured address: nothing to start.
    initialised = true;
    co_await NextFrame{};
}

}  // namespace tov
