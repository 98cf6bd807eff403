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
Log::Level lowestLevel = Log::Level::Info;

// So many different error lines are remembered for their repeats; past that a line is printed
// each time, so that a flood of distinct lines cannot fill the memory.
constexpr size_t kRememberedLines = 1024;

/// The log file of this run, and how often each printed error line has come since the last flush.
/// When the program ends the counts are written first, and then the file is closed.
struct Output {
    std::FILE* file = nullptr;
    std::map<std::string, size_t, std::less<>> repeats;
    ~Output()
    {
        FlushRepeats();
        Close();
    }
    void Close()
    {
        if (file != nullptr)
            std::fclose(file);
        file = nullptr;
    }
    void Print(Log::Level level, const std::string& line) const
    {
        static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
        std::fprintf(stderr, "[%s] %s\n", kTags[int(level)], line.c_str());
        if (file != nullptr)
            std::fprintf(file, "[%s] %s\n", kTags[int(level)], line.c_str());
    }
    void FlushRepeats()
    {
        for (const auto& [line, count] : repeats)
            if (count > 1)
                Print(Log::Level::Error, line + " (" + std::to_string(count) + " times in all)");
        repeats.clear();
    }
};
Output& Out()
{
    static Output output;
    return output;
}
}  // namespace

void Log::Write(Level level, std::string line)
{
    Output& out = Out();
    if (level == Level::Error) {
        auto it = out.repeats.find(line);
        if (it != out.repeats.end())
            ++it->second;
        else if (out.repeats.size() < kRememberedLines)
            out.repeats.emplace(line, 1);
        if (it == out.repeats.end())
            out.Print(level, line);
        ErrorLines().push_back(std::move(line));
        return;
    }
    if (!quietLog && level >= lowestLevel)
        out.Print(level, line);
}

const std::vector<std::string>& Log::Errors() { return ErrorLines(); }
void Log::ClearErrors() { ErrorLines().clear(); }
void Log::SetQuiet(bool quiet) { quietLog = quiet; }
void Log::SetLevel(Level lowest) { lowestLevel = lowest; }
Log::Level Log::CurrentLevel() { return lowestLevel; }
void Log::Flush() { Out().FlushRepeats(); }

bool Log::WriteToFile(const std::string& path)
{
    Output& out = Out();
    out.Close();
    if (path.empty())
        return true;
    out.file = std::fopen(path.c_str(), "w");
    if (out.file == nullptr)
        return false;
    // A line at a time, so that what a crash leaves behind ends with the last line written.
    std::setvbuf(out.file, nullptr, _IOLBF, BUFSIZ);
    return true;
}

}  // namespace tov
