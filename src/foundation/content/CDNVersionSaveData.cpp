#include "foundation/content/CDNVersionSaveData.h"
#include "foundation/data/JsonRecord.h"

namespace tov {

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
    const JsonRecord::Json j = JsonRecord::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("versionDataList")
        || !j["versionDataList"].is_array()) {
        Log::Error("{} is not a version record", name);
        return std::nullopt;
    }
    CDNVersionSaveData out;
    if (!JsonRecord::Read(j, out, JsonRecord::Where { nullptr, name }))
        return std::nullopt;
    return out;
}

} // namespace tov
