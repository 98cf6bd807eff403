#include "foundation/content/CDNVersionSaveData.h"
#include "foundation/data/JsonRecord.h"
#include <algorithm>

namespace tov {

void CDNVersionSaveData::Save(const PatchData& data)
{
    auto it = std::find_if(versionDataList.begin(), versionDataList.end(),
        [&](const PatchData& p) { return p.Idx == data.Idx; });
    if (it == versionDataList.end()) {
        versionDataList.push_back(data);
        return;
    }
    it->Version = data.Version;
    it->Path = data.Path;
}

std::map<int32_t, PatchData> CDNVersionSaveData::VersionDataDict() const
{
    // The first entry of a number counts, as a search of the list would find it.
    std::map<int32_t, PatchData> dict;
    for (const PatchData& p : versionDataList)
        dict.emplace(p.Idx, p);
    return dict;
}

const PatchData* CDNVersionSaveData::Find(int32_t idx) const
{
    auto it = std::find_if(
        versionDataList.begin(), versionDataList.end(), [&](const PatchData& p) { return p.Idx == idx; });
    return it == versionDataList.end() ? nullptr : &*it;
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
