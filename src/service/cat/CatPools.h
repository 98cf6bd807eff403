#pragma once

namespace tov {

class Scene;

/// Makes the pools of the cats (chef, floor, master, staff and hired cats) from their templates,
/// so that the cat manager can take them; a pool that exists already is left as it is.
void CreateCatPools(Scene& scene);

}  // namespace tov
