#include "engine/core/Log.h"
#include <cstdio>
#include <map>

namespace tov {
namespace {
std::vector<std::string>& ErrorLines()
{
    static std::vector<std::string> lines;
    return lines;
}
bool quietLog = false;

// So many different error lines are remembered for their repeats; past that a line is printed
// each time, so that a flood of distinct lines cannot fill the memory.
constexpr size_t kRememberedLines = 1024;

void Print(Log::Level level, const std::string& line)
{
    static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", kTags[int(level)], line.c_str());
}

/// How often each printed error line has come since the last flush. Flushed when the program ends.
struct Repeats {
    std::map<std::string, size_t, std::less<>> counts;
    ~Repeats() { Flush(); }
    void Flush()
    {
        for (const auto& [line, count] : counts)
            if (count > 1)
                Print(Log::Level::Error, line + " (" + std::to_string(count) + " times in all)");
        counts.clear();
    }
};
Repeats& ErrorRepeats()
{
    static Repeats repeats;
    return repeats;
}
}  // namespace

void Log::Write(Level level, std::string line)
{
    if (level == Level::Error) {
        auto& counts = ErrorRepeats().counts;
        auto it = counts.find(line);
        if (it != counts.end())
            ++it->second;
        else if (counts.size() < kRememberedLines)
            counts.emplace(line, 1);
        if (it == counts.end())
            Print(level, line);
        ErrorLines().push_back(std::move(line));
        return;
    }
    if (!quietLog)
        Print(level, line);
}

const std::vector<std::string>& Log::Errors() { return ErrorLines(); }
void Log::ClearErrors() { ErrorLines().clear(); }
void Log::SetQuiet(bool quiet) { quietLog = quiet; }
void Log::Flush() { ErrorRepeats().Flush(); }

}  // namespace tov
