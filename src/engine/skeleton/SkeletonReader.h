#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "engine/skeleton/SkeletonData.h"

namespace tov {

/// Reads our skeleton JSON into `SkeletonData`, naming the file and the place of the first fault.
class SkeletonReader {
public:
    SkeletonReader(std::string file, const SkeletonData::PictureLookup& pictures)
        : fileName(std::move(file)), lookup(pictures) {}

    /// The data, or null after logging an error.
    std::shared_ptr<const SkeletonData> Read(std::string_view json);

private:
    struct Impl;
    std::string fileName;
    const SkeletonData::PictureLookup& lookup;
};

}  // namespace tov
