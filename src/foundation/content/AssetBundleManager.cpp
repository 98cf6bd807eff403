#include "foundation/content/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "foundation/content/CDNManager.h"
#include "foundation/content/ContentRequest.h"
#include "foundation/data/ContentCheck.h"
#include "foundation/data/Global.h"
#include "foundation/util/UrlText.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include <fmt/format.h>
#include <memory>

namespace tov {
namespace {
constexpr std::string_view kPackageFolder = "/casual/Tovaline/Json/";
constexpr std::string_view kTestPackageFolder = "/casual/Tovaline/Json/Test/";
} // namespace

AssetBundleManager& AssetBundleManager::Instance()
{
    static AssetBundleManager instance;
    return instance;
}

std::string AssetBundleManager::GetCDNJsonURL()
{
    const bool test = Global::ProjectSettigData().isLoadingTestData;
    return CDNManager::BaseAddress() + std::string(test ? kTestPackageFolder : kPackageFolder);
}

std::string AssetBundleManager::CachePath(uint32_t version)
{
    return fmt::format("{}/{}.{}", cacheFolder, bundleName, version);
}

Routine AssetBundleManager::Load()
{
    jsonAssetBundle.reset();
    if (Global::ProjectSettigData().jsonDataFromLocal) {
        co_await NextFrame {};
        co_return;
    }
    Log::Info("isLoadingTestData : {}", Global::ProjectSettigData().isLoadingTestData ? "True" : "False");
    const PatchData* held = CDNManager::VersionSavedData.Find(CDNManager::packageIdx);
    if (held == nullptr && !CDNManager::ServerPackage) {
        // Neither a recorded package nor one on offer: the packaged tables serve.
        Log::Info("뭔가 이상함");
        co_await NextFrame {};
        co_return;
    }
    auto cached = held ? ReadCached(held->Version) : std::nullopt;
    const std::optional<PatchData> offered = CDNManager::ServerPackage;
    if (offered && (!cached || offered->Version != held->Version))
        co_await Download(*offered);
    // A failed or refused download falls back on the package of the recorded version.
    if (!jsonAssetBundle)
        jsonAssetBundle = std::move(cached);
    held = CDNManager::VersionSavedData.Find(CDNManager::packageIdx);
    if (jsonAssetBundle && held)
        Log::Info("에셋 번들 로드 => Idx : {0}, Path : {1}, Version : {2}", held->Idx, held->Path,
                  held->Version);
    else
        Log::Info("에셋 번들 로드 실패");
    co_await NextFrame {};
}

Routine AssetBundleManager::Download(PatchData entry)
{
    auto answer = std::make_shared<HttpResponse>();
    HttpRequest request = CDNManager::Request("", CDNManager::timeouts.package, DataPackage::maxBytes);
    // The file name comes from the server's list: it stays one part of the path, whatever it holds.
    request.url = GetCDNJsonURL() + EscapeUrlComponent(entry.Path);
    Log::Info("Asset Bundle URL : {}", request.url);
    co_await ContentRequest::Get(std::move(request), answer);
    if (!answer->ok) {
        Log::Warning("the data package could not be downloaded: {}", answer->error);
        co_return;
    }
    std::string why;
    auto tables = DataPackage::Read(answer->body, why);
    if (!tables) {
        Log::Error("the downloaded data package is refused: {}", why);
        co_return;
    }
    // A package that would break the game is never kept: what served before goes on serving.
    if (const auto faults = ContentCheck::RunOnPackage(*tables); !faults.empty()) {
        Log::Error("the downloaded data package version {} is refused: {}", entry.Version,
                   ContentCheck::Summary(faults));
        co_return;
    }
    if (Keep(entry, answer->body))
        jsonAssetBundle = std::move(tables);
}

bool AssetBundleManager::Keep(const PatchData& entry, const std::string& bytes)
{
    // The new package is in its place before the record names it, and the old one goes only after
    // that: a failure at any step leaves a record that names a package that is there.
    IFiles* files = Platform::Get().files;
    if (files == nullptr)
        return false;
    files->CreateDirectory(std::string(cacheFolder));
    if (!files->WriteAtomic(CachePath(entry.Version), bytes)) {
        Log::Error("the data package version {} could not be cached; the old one stays", entry.Version);
        return false;
    }
    const CDNVersionSaveData before = CDNManager::VersionSavedData;
    const PatchData* old = before.Find(CDNManager::packageIdx);
    CDNManager::VersionSavedData.Save(entry);
    if (!CDNManager::WriteRecord()) {
        Log::Error("the version record could not be written; the old data package stays in use");
        CDNManager::VersionSavedData = before;
        if (!old || old->Version != entry.Version)
            files->Remove(CachePath(entry.Version));
        return false;
    }
    DropOtherVersions(entry.Version, old ? std::optional(old->Version) : std::nullopt);
    return true;
}

void AssetBundleManager::DropOtherVersions(uint32_t kept, std::optional<uint32_t> previous)
{
    // The record named only the previous version, but an unreadable or lost record leaves older
    // packages behind, so every cached version but the one now in use goes.
    IFiles& files = *Platform::Get().files;
    if (previous && *previous != kept)
        files.Remove(CachePath(*previous));
    const std::string keptName = CachePath(kept).substr(cacheFolder.size() + 1);
    const std::string prefix = std::string(bundleName) + ".";
    for (const std::string& name : files.List(std::string(cacheFolder)))
        if (name.starts_with(prefix) && name != keptName)
            files.Remove(std::string(cacheFolder) + "/" + name);
}

std::optional<DataPackage::Tables> AssetBundleManager::ReadCached(uint32_t version) const
{
    IFiles* files = Platform::Get().files;
    const auto bytes = files ? files->Read(CachePath(version)) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    std::string why;
    auto tables = DataPackage::Read(*bytes, why);
    if (!tables) {
        Log::Error("the cached data package version {} is refused: {}", version, why);
        return std::nullopt;
    }
    // One kept before its tables were checked this way may be broken; the packaged tables serve then.
    if (const auto faults = ContentCheck::RunOnPackage(*tables); !faults.empty()) {
        Log::Error("the cached data package version {} is refused: {}", version, ContentCheck::Summary(faults));
        return std::nullopt;
    }
    return tables;
}

} // namespace tov
