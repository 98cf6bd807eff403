#pragma once
#include <filesystem>
#include <string>

namespace tov::desktop {

/// The game's log files in the data folder, one for each run, so that a player can send them:
/// `Logs/tovaline.log` is this run's, `Logs/tovaline.1.log` the one before, and so on; only the
/// last few runs are kept.
class RunLogs {
public:
    static constexpr int kRunsKept = 5;
    static constexpr const char* kFolder = "Logs";

    /// Moves the earlier runs' logs one place back, drops the oldest beyond `runsKept`, and gives the
    /// path of this run's file (empty when the folder cannot be made).
    static std::string StartRun(const std::filesystem::path& dataFolder, int runsKept = kRunsKept);
    /// The path of the log of the run `back` runs ago (0 is this one).
    static std::filesystem::path RunFile(const std::filesystem::path& dataFolder, int back);
};

}  // namespace tov::desktop
