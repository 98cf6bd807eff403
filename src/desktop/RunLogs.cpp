/*
 * Shifts the numbered logs up by one to free the plain name for a new run; errors after the folder
 * exists do not stop it.
 */
#include "desktop/RunLogs.h"
#include <algorithm>
#include <fmt/format.h>

namespace tov::desktop {
namespace fs = std::filesystem;

fs::path RunLogs::RunFile(const fs::path& dataFolder, int back)
{
    const std::string name = back == 0 ? "tovaline.log" : fmt::format("tovaline.{}.log", back);
    return dataFolder / kFolder / name;
}

std::string RunLogs::StartRun(const fs::path& dataFolder, int runsKept)
{
    runsKept = std::max(1, runsKept);
    std::error_code ec;
    fs::create_directories(dataFolder / kFolder, ec);
    if (ec)
        return {};
    fs::remove(RunFile(dataFolder, runsKept - 1), ec);
    // Oldest first, so that each target name is free: with 5 kept, 3 moves to 4, then 2 to 3, and
    // last the plain file to 1.
    for (int back = runsKept - 2; back >= 0; --back)
        if (fs::exists(RunFile(dataFolder, back), ec))
            fs::rename(RunFile(dataFolder, back), RunFile(dataFolder, back + 1), ec);
    return RunFile(dataFolder, 0).string();
}

}  // namespace tov::desktop
