#pragma once

namespace tov {

class Properties;
class SkeletonInstance;

/// The attributes an asset file sets on a skeleton component, read the same way in the world and
/// on a canvas.
class SkeletonSetup {
public:
    /// skeleton="skeletons/cat" skin="ginger" animation="idle" loop="true" flipX="false"
    static void Configure(SkeletonInstance& instance, const Properties& props);
};

}  // namespace tov
