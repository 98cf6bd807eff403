#include "engine/core/Log.h"
#include <cstdio>

namespace tov {
namespace {
std::vector<std::string>& ErrorLines()
{
    static std::vector<std::string> lines;
    return lines;
}
bool quietLog = false;
Log::Level lowestLevel = Log::Level::Info;

/// The log file of this run; closed when the program ends.
struct LogFile {
    std::FILE* file = nullptr;
    ~LogFile() { Close(); }
    void Close()
    {
        if (file != nullptr)
            std::fclose(file);
        file = nullptr;
    }
};
LogFile& File()
{
    static LogFile log;
    return log;
}
}  // namespace

void Log::Write(Level level, std::string line)
{
    static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
    const bool printed = level == Level::Error || (!quietLog && level >= lowestLevel);
    if (printed) {
        std::fprintf(stderr, "[%s] %s\n", kTags[int(level)], line.c_str());
        if (std::FILE* file = File().file)
            std::fprintf(file, "[%s] %s\n", kTags[int(level)], line.c_str());
    }
    if (level == Level::Error)
        ErrorLines().push_back(std::move(line));
}

const std::vector<std::string>& Log::Errors() { return ErrorLines(); }
void Log::ClearErrors() { ErrorLines().clear(); }
void Log::SetQuiet(bool quiet) { quietLog = quiet; }
void Log::SetLevel(Level lowest) { lowestLevel = lowest; }
Log::Level Log::CurrentLevel() { return lowestLevel; }

bool Log::WriteToFile(const std::string& path)
{
    LogFile& log = File();
    log.Close();
    if (path.empty())
        return true;
    log.file = std::fopen(path.c_str(), "w");
    if (log.file == nullptr)
        return false;
    // A line at a time, so that what a crash leaves behind ends with the last line written.
    std::setvbuf(log.file, nullptr, _IOLBF, BUFSIZ);
    return true;
}

}  // namespace tov
