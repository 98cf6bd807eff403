#pragma once
#include "engine/core/Routine.h"
#include "foundation/content/DataPackage.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tov {

struct PatchData;

/// Brings in the data package of the version the content check settled on: from the cache in the
/// data folder when it holds that version, downloaded otherwise. A new package replaces the cached
/// one only once every table in it has been read.
class AssetBundleManager {
public:
    static constexpr std::string_view bundleName = "jsondatapack";
    static constexpr std::string_view cacheFolder = "ContentCache";

    static AssetBundleManager& Instance();

    /// Spans frames; awaited by the data chain after `CDNManager::Load`.
    Routine Load();
    /// The package folder's address on the content server, the test folder when the build asks.
    static std::string GetCDNJsonURL();
    /// Where the package of a version is cached, below the data folder.
    static std::string CachePath(uint32_t version);

    /// The loaded package's tables; nothing when no package could be had.
    std::optional<DataPackage::Tables> jsonAssetBundle;

private:
    AssetBundleManager() = default;
    Routine Download(PatchData entry);
    std::optional<DataPackage::Tables> ReadCached(uint32_t version) const;
    bool Keep(const PatchData& entry, const std::string& bytes);
    /// Removes every cached version of the package but `kept`.
    static void DropOtherVersions(uint32_t kept, std::optional<uint32_t> previous);
};

} // namespace tov
