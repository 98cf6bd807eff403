#pragma once

namespace tov {

class Scene;

/// Makes the pools of the three unlock boxes (cat, table, cooking) from their templates, so that
/// the stage's owners can take boxes from them; a pool that exists already is left as it is.
void CreateBoxPools(Scene& scene);

}  // namespace tov
