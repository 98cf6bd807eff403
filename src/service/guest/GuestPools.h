#pragma once

namespace tov {

class Scene;

/// Makes the pools of the animal guests and the cars from their templates, once.
void CreateGuestPools(Scene& scene);

}  // namespace tov
