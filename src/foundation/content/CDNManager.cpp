/*
 * Fetches the published app version and the current data package entry, and keeps the local
 * version record in static state that AssetBundleManager reads afterwards. Load clears the old
 * answers, reads the record, runs the checks that the settings allow and writes the record back. A
 * failed check logs and leaves its result unset, so the caller goes on with what it has. The
 * record takes a new package version only in AssetBundleManager, after the package has been
 * cached.
 */
#include "foundation/content/CDNManager.h"
#include "engine/core/Log.h"
#include "foundation/content/ContentRequest.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/data/JsonRecord.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <vector>

namespace tov {

// AssetBundleManager changes this in memory before it calls WriteRecord, and puts its earlier copy
// back when the write fails.
CDNVersionSaveData CDNManager::VersionSavedData;
std::optional<GameInfoData> CDNManager::GameInfo;
bool CDNManager::ExistNewBuildVersion = false;
std::optional<PatchData> CDNManager::ServerPackage;
CDNManager::Timeouts CDNManager::timeouts;
bool CDNManager::recordUnreadable = false;

namespace {
// The version and patch texts are a few lines; anything near this is not what we asked for.
constexpr size_t kListMaxBytes = size_t(1) << 20;
// Both answers are short lists of flat records.
constexpr JsonLimits kAnswerLimits{kListMaxBytes, 8};
constexpr std::string_view kDefaultScheme = "https://";

// Splits "1.2.0" into {1, 2, 0}. An empty part ("1..2", "1." or an empty text), a part with other
// characters ("2b") and one above 65535 each make the whole text invalid.
std::optional<std::vector<uint16_t>> VersionParts(std::string_view text)
{
    std::vector<uint16_t> parts;
    size_t start = 0;
    while (true) {
        // With no further dot, find gives npos, which min turns into the text's end; that value
        // also marks the last part.
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        uint16_t value = 0;
        const auto r = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size())
            return std::nullopt;
        parts.push_back(value);
        if (dot == text.size())
            return parts;
        start = dot + 1;
    }
}
} // namespace

// Numbers are compared, not characters, so 1.10 is newer than 1.9. The first differing part
// decides.
std::optional<int> CDNManager::CompareVersion(std::string_view a, std::string_view b)
{
    const auto left = VersionParts(a);
    const auto right = VersionParts(b);
    if (!left || !right)
        return std::nullopt;
    const size_t common = std::min(left->size(), right->size());
    for (size_t i = 0; i < common; ++i)
        if ((*left)[i] != (*right)[i])
            return (*left)[i] < (*right)[i] ? -1 : 1;
    // Extra parts count only when one of them is not 0: 1.2 and 1.2.0 are the same version.
    const auto& longer = left->size() > right->size() ? *left : *right;
    // For texts of equal length this range is empty, so the result is 0.
    const auto rest = longer.begin() + std::ptrdiff_t(common);
    const bool extra = std::any_of(rest, longer.end(), [](uint16_t p) { return p != 0; });
    if (!extra)
        return 0;
    // Reached only when the longer text has a part above 0 beyond the common ones, so the longer
    // one is newer: 1.2.1 against 1.2 gives 1.
    return left->size() > right->size() ? 1 : -1;
}

// "pack.3" passes, "a/b" and ".." do not. The cast to unsigned char keeps bytes above 127, as in
// UTF-8 names, from counting as control characters where char is signed.
bool CDNManager::IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // No folder separator of either kind, no drive letter and no control characters.
    return std::none_of(name.begin(), name.end(),
        [](char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' '; });
}

std::string CDNManager::BaseAddress()
{
    std::string base = GameSettings::Get(GameSettings::contentServer);
    while (!base.empty() && (base.back() == '/' || base.back() == ' '))
        base.pop_back();
    // The min covers a text without any other character, where find_first_not_of gives npos.
    base.erase(0, std::min(base.find_first_not_of(' '), base.size()));
    if (base.empty())
        return base;
    const size_t scheme = base.find("://");
    if (scheme == std::string::npos)
        return std::string(kDefaultScheme) + base;
    const std::string_view name = std::string_view(base).substr(0, scheme);
    if (name != "https" && name != "http") {
        // The empty result makes Load treat this like a server that is not set, so no request goes
        // out.
        Log::Error("the content server {} is not a web address; the packaged tables are used", base);
        return {};
    }
    return base;
}

HttpRequest CDNManager::Request(std::string_view path, double totalSeconds, size_t maxBytes)
{
    HttpRequest request;
    // The base has no closing "/", so a path must bring its own leading one.
    request.url = BaseAddress() + std::string(path);
    request.connectTimeout = timeouts.connect;
    request.totalTimeout = totalSeconds;
    request.maxBytes = maxBytes;
    return request;
}

void CDNManager::ReadRecord()
{
    IFiles* files = Platform::Get().files;
    // Reset before any early return, so a missing file system or file leaves an empty record
    // rather than the one from an earlier load.
    VersionSavedData = {};
    recordUnreadable = false;
    if (files == nullptr)
        return;
    files->CreateDirectory(std::string(versionFolder));
    const auto text = files->Read(std::string(versionFile));
    if (!text)
        return;
    if (auto record = CDNVersionSaveData::FromText(*text, versionFile)) {
        VersionSavedData = std::move(*record);
        return;
    }
    // Read as no record: the packaged tables serve until a new package is taken. The file is
    // left alone rather than overwritten with an empty record.
    recordUnreadable = true;
    Log::Error("{} cannot be read; it is left as it is and no cached package is used", versionFile);
}

bool CDNManager::WriteRecord()
{
    IFiles* files = Platform::Get().files;
    if (files == nullptr)
        return false;
    files->CreateDirectory(std::string(versionFolder));
    if (!files->WriteAtomic(std::string(versionFile), VersionSavedData.ToText()))
        return false;
    // The file now holds a readable record, so later loads may write it again.
    recordUnreadable = false;
    return true;
}

Routine CDNManager::Load()
{
    GameInfo.reset();
    ServerPackage.reset();
    ExistNewBuildVersion = false;
    ReadRecord();
    const bool hasServer = !BaseAddress().empty();
    if (!hasServer)
        Log::Info("no content server is set; the packaged tables are used");
    const ProjectSettingDataSO& flags = Global::ProjectSettigData();
    if (hasServer && flags.checkGameInfo)
        co_await CheckGameInfo();
    if (hasServer && !flags.jsonDataFromLocal)
        co_await CheckPatchList();
    // An unreadable file is skipped here, but WriteRecord still replaces it once a new package has
    // been cached.
    if (!recordUnreadable)
        WriteRecord();
    // Gives up a frame even when both checks were skipped.
    co_await NextFrame {};
}

Routine CDNManager::CheckGameInfo()
{
    // Shared with the request, so the answer outlives the wait whichever side lets go of it last.
    auto answer = std::make_shared<HttpResponse>();
    co_await ContentRequest::Get(Request(gameInfoPath, timeouts.total, kListMaxBytes), answer);
    using Versions = std::vector<GameInfoData>;
    const auto list = answer->ok
        ? JsonRecord::FromText<Versions>(answer->body, gameInfoPath, JsonRecord::Whole(kAnswerLimits))
        : std::nullopt;
    if (!list || list->empty()) {
        Log::Warning("CDN에서 GameInfo 못가져옴");
        const std::string why = answer->ok ? "the answer is not a list of versions" : answer->error;
        Log::Info("the version check: {}", why);
        co_return;
    }
    // Only the first entry counts. It stays set even when the versions below cannot be compared.
    GameInfo = list->front();
    IDevice* device = Platform::Get().device;
    // Without a device the installed version is empty, CompareVersion gives nothing and no update
    // is announced.
    const std::string installed = device ? device->AppVersion() : std::string();
    const auto order = CompareVersion(installed, GameInfo->Build_Version);
    // The published version is the server's text: only an excerpt goes into the log.
    const std::string published = TextExcerpt(GameInfo->Build_Version);
    Log::Info("현재 앱 버전 : {}, 최신 앱 버전 : {}", installed, published);
    if (!order) {
        Log::Warning("the app versions {} and {} are not numbers; no update is announced", installed,
            published);
        co_return;
    }
    Log::Info("현재 빌드 버전 상태 : {}", *order);
    // A newer installed version counts too: the two builds differ either way.
    ExistNewBuildVersion = *order != 0;
}

Routine CDNManager::CheckPatchList()
{
    auto answer = std::make_shared<HttpResponse>();
    co_await ContentRequest::Get(Request(patchListPath, timeouts.total, kListMaxBytes), answer);
    if (!answer->ok) {
        Log::Warning("CDN에서 버전 최신 정보 못가져옴");
        Log::Info("the patch list: {}", answer->error);
        co_return;
    }
    std::string why;
    const auto entry = PackageEntry(answer->body, why);
    if (!entry) {
        Log::Error("the patch list is refused: {}", why);
        co_return;
    }
    // Set only from an entry that passed every check in PackageEntry, since AssetBundleManager
    // builds its download from it.
    ServerPackage = entry;
    const PatchData* held = VersionSavedData.Find(packageIdx);
    // Equality is what counts, not order: a lower version on the server is also taken as a new
    // package.
    if (held && held->Version == entry->Version)
        Log::Info("json 이미 최신 버전");
    else
        Log::Info("json 최신 버전 갱신");
    // The record takes a new version only once its package has downloaded and read.
    Log::Info("the data package on the server is version {}", entry->Version);
}

std::optional<PatchData> CDNManager::PackageEntry(std::string_view body, std::string& why)
{
    const auto read = ReadJson<JsonRecord::Json>(body, kAnswerLimits);
    if (!read) {
        // The reader's error continues the sentence begun by "it", as the other reasons here do in
        // the log line.
        why = fmt::format("it {}", read.error);
        return std::nullopt;
    }
    const JsonRecord::Json& list = *read.value;
    if (!list.is_array()) {
        why = "it is not a JSON list";
        return std::nullopt;
    }
    // The first entry with the wanted Idx decides. Entries before it are passed over unchecked,
    // and a fault in it refuses the list even if a later entry has the same Idx.
    for (const auto& item : list) {
        if (!item.is_object() || !item.contains("Idx") || item["Idx"] != packageIdx)
            continue;
        const auto version = item.find("Version");
        const auto path = item.find("Path");
        // The unsigned test refuses -1 and 1.5. The range is checked in 64 bits before narrowing,
        // because 4294967296 would otherwise turn into version 0.
        if (version == item.end() || !version->is_number_unsigned()
            || version->get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
            why = "entry 1 has no version from 0 to 4294967295";
            return std::nullopt;
        }
        if (path == item.end() || !path->is_string() || !IsPlainFileName(path->get<std::string>())) {
            why = "entry 1's path is not a bare file name";
            return std::nullopt;
        }
        return PatchData { packageIdx, uint32_t(version->get<uint64_t>()), path->get<std::string>() };
    }
    why = "it has no entry 1";
    return std::nullopt;
}

} // namespace tov
