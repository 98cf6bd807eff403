/*
 * Checks how the log folds repeated errors, by sending standard error to a temporary file and
 * counting the lines that land there. The guard swaps the descriptor itself, so its lifetime
 * bounds the capture, and reading the text ends it. The log is shared by the whole process, so the
 * test empties it before and after.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include "engine/core/Log.h"

namespace tov {
namespace {

/// What the log prints while it lives: standard error goes to a file of its own.
class CapturedErrors {
public:
    CapturedErrors()
    {
        // Text still buffered from before must go out first, or it would land in the captured
        // file.
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int file = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~CapturedErrors()
    {
        Restore();
        std::remove(path.c_str());
    }
    std::string Text()
    {
        Restore();
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    void Restore()
    {
        // Text() and the destructor both come here; -1 marks the descriptor as already given back,
        // so the second call does nothing.
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }
    std::string path = "/tmp/tov-log-" + std::to_string(::getpid()) + ".txt";
    int saved = -1;
};

size_t Count(const std::string& text, const std::string& piece)
{
    size_t n = 0;
    // Moving on by one character, not by the length of the piece, counts overlapping matches too.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

TEST(LogTest, ARepeatedErrorIsPrintedOnceAndItsCountOnceAtTheFlush)
{
    // Flushed before the capture starts, so counts pending from earlier tests stay out of the
    // file.
    Log::Flush();
    Log::ClearErrors();
    CapturedErrors captured;
    for (int frame = 0; frame < 1000; ++frame) {
        Log::Error("there is no Define row {}", "START_COIN");
        if (frame % 100 == 0)
            Log::Error("the frame {} is slow", frame);
    }
    Log::Flush();
    Log::Error("there is no Define row {}", "START_COIN");  // a new round after the flush
    const std::string text = captured.Text();
    // The newline in the piece keeps the summary line out of this count: one print comes from the
    // loop, one from after the flush.
    EXPECT_EQ(Count(text, "[error] there is no Define row START_COIN\n"), 2u) << text;
    EXPECT_EQ(Count(text, "[error] there is no Define row START_COIN (1000 times in all)\n"), 1u) << text;
    EXPECT_EQ(Count(text, "the frame"), 10u) << "distinct lines each print once";
    EXPECT_EQ(Count(text, "times in all"), 1u);
    // The driver and the tests still see every error that came.
    EXPECT_EQ(Log::Errors().size(), 1011u);
    Log::ClearErrors();
    Log::Flush();
}

}  // namespace
}  // namespace tov
