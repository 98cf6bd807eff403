#pragma once
#include "foundation/content/PatchData.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

/// The local record of which patch entries (above all the data package) this device holds.
struct CDNVersionSaveData {
    std::vector<PatchData> versionDataList;

    /// Overwrites the entry with `data.Idx` (its version and path), or appends it.
    void Save(const PatchData& data);
    /// The entries by number, made from the list when asked.
    std::map<int32_t, PatchData> VersionDataDict() const;
    const PatchData* Find(int32_t idx) const;

    /// The compact text written to the record file.
    std::string ToText() const;
    /// Nothing (and an error) when the text is not a record.
    static std::optional<CDNVersionSaveData> FromText(std::string_view text, std::string_view name);
};
BOOST_DESCRIBE_STRUCT(CDNVersionSaveData, (), (versionDataList))

} // namespace tov
