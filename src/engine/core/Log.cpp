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
}  // namespace

void Log::Write(Level level, std::string line)
{
    static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
    if (!quietLog || level == Level::Error)
        std::fprintf(stderr, "[%s] %s\n", kTags[int(level)], line.c_str());
    if (level == Level::Error)
        ErrorLines().push_back(std::move(line));
}

const std::vector<std::string>& Log::Errors() { return ErrorLines(); }
void Log::ClearErrors() { ErrorLines().clear(); }
void Log::SetQuiet(bool quiet) { quietLog = quiet; }

}  // namespace tov
