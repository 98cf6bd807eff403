#pragma once
#include "engine/core/Routine.h"
#include "foundation/content/CDNVersionSaveData.h"
#include "foundation/content/PatchData.h"
#include "platform/Http.h"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tov {

/// Asks the content server which app version is published and which data package is current,
/// and keeps the local record of the package this device holds.
class CDNManager {
public:
    /// How long a request to the content server may take; past that it fails like any other.
    struct Timeouts {
        double connect = 5;
        double total = 10;
        double package = 30; ///< the data package's whole download
    };
    static constexpr std::string_view versionFolder = "VersionData";
    static constexpr std::string_view versionFile = "VersionData/Version_SaveData.json";
    static constexpr std::string_view gameInfoPath = "/casual/Tovaline/GameInfo/GameInfo.json";
    static constexpr std::string_view patchListPath = "/casual/Tovaline/Json/Patch.json";
    static constexpr int32_t packageIdx = 1;

    /// The version check, then the patch list, then the record written back; spans frames.
    static Routine Load();
    /// -1, 0 or 1 for two dot-separated version texts, compared number by number (1.2 equals
    /// 1.2.0); nothing when either has a part that is not a number from 0 to 65535.
    static std::optional<int> CompareVersion(std::string_view a, std::string_view b);
    /// True for a bare file name: no folder, no climbing, nothing absolute.
    static bool IsPlainFileName(std::string_view name);
    /// The configured base address with its scheme and without a closing "/"; empty when none is
    /// set or it is not a web address.
    static std::string BaseAddress();
    /// A GET of a path below the base address, with the time-outs.
    static HttpRequest Request(std::string_view path, double totalSeconds, size_t maxBytes);

    /// Writes the record to its file (compact); false when the write failed.
    static bool WriteRecord();

    static CDNVersionSaveData VersionSavedData;
    static std::optional<GameInfoData> GameInfo;
    static bool ExistNewBuildVersion;
    /// The server's package entry after a good patch list; nothing when none came.
    static std::optional<PatchData> ServerPackage;
    static Timeouts timeouts;

private:
    static Routine CheckGameInfo();
    static Routine CheckPatchList();
    static void ReadRecord();
    static std::optional<PatchData> PackageEntry(std::string_view body, std::string& why);
    /// Set when the record file was there but could not be read: it is left as it is.
    static bool recordUnreadable;
};

} // namespace tov
