#include "foundation/content/CDNVersionSaveData.h"
#include "foundation/data/JsonRecord.h"

namespace tov {
namespace {
// The record names a package or two; anything near this size or depth is not one.
constexpr JsonLimits kRecordLimits{size_t(1) << 20, 8};
}  // namespace

void CDNVersionSaveData::Save(const PatchData& data)
{
    const auto& dict = VersionDataDict();
    if (auto it = dict.find(data.Idx); it != dict.end()) {
        PatchData& held = versionDataList[it->second];
        held.Version = data.Version;
        held.Path = data.Path;
        return;
    }
    versionDataList.push_back(data);
    versionDataDict.emplace(data.Idx, versionDataList.size() - 1);
    indexedCount = versionDataList.size();
}

const std::unordered_map<int32_t, size_t>& CDNVersionSaveData::VersionDataDict() const
{
    // The file reader fills the list directly, so the index is made when first asked, and again
    // should the list have grown behind its back.
    if (indexedCount != versionDataList.size()) {
        versionDataDict.clear();
        for (size_t i = 0; i < versionDataList.size(); ++i)
            versionDataDict.emplace(versionDataList[i].Idx, i);
        indexedCount = versionDataList.size();
    }
    return versionDataDict;
}

const PatchData* CDNVersionSaveData::Find(int32_t idx) const
{
    const auto& dict = VersionDataDict();
    const auto it = dict.find(idx);
    return it == dict.end() ? nullptr : &versionDataList[it->second];
}

std::string CDNVersionSaveData::ToText() const
{
    return JsonRecord::ToText(*this, false);
}

std::optional<CDNVersionSaveData> CDNVersionSaveData::FromText(std::string_view text, std::string_view name)
{
    const auto read = ReadJson<JsonRecord::Json>(text, kRecordLimits);
    if (!read) {
        Log::Error("{} {}", name, read.error);
        return std::nullopt;
    }
    const JsonRecord::Json& j = *read.value;
    if (!j.is_object() || !j.contains("versionDataList") || !j["versionDataList"].is_array()) {
        Log::Error("{} is not a version record", name);
        return std::nullopt;
    }
    // An entry of the wrong kind would name a package that does not exist: the record is
    // unreadable as a whole, and left as it is.
    return JsonRecord::FromJson<CDNVersionSaveData>(j, name, true);
}

} // namespace tov
