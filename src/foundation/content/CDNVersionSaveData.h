#pragma once
#include "foundation/content/PatchData.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tov {

/// The local record of which patch entries (above all the data package) this device holds.
struct CDNVersionSaveData {
    std::vector<PatchData> versionDataList;

    /// Overwrites the entry with `data.Idx` (its version and path), or appends it.
    void Save(const PatchData& data);
    /// The place in the list of each entry number, made from the list on first use and kept up
    /// by `Save`; the first entry of a number counts, as a search of the list would find it.
    const std::unordered_map<int32_t, size_t>& VersionDataDict() const;
    /// The entry with this number, or null.
    const PatchData* Find(int32_t idx) const;

    /// The compact text written to the record file.
    std::string ToText() const;
    /// Nothing (and an error) when the text is not a record.
    static std::optional<CDNVersionSaveData> FromText(std::string_view text, std::string_view name);

private:
    /// Not written to the file: only the list is.
    mutable std::unordered_map<int32_t, size_t> versionDataDict;
    /// How many entries of the list the index covers; a list grown or replaced since is indexed again.
    mutable size_t indexedCount = 0;
};
BOOST_DESCRIBE_STRUCT(CDNVersionSaveData, (), (versionDataList))

} // namespace tov
