#pragma once
#include <memory>
#include <string_view>

namespace tov {

class SkeletonData;

/// The skeletons of the packaged resources ("skeletons/cat"), read once per mount of the resources
/// and shared by every character made from them, with their pictures from the sprite atlas.
class SkeletonLibrary {
public:
    /// The data, or null after logging an error when the file is missing or faulty.
    static std::shared_ptr<const SkeletonData> Get(std::string_view resourceName);
};

}  // namespace tov
