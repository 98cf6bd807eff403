#pragma once
// What every fuzz target shares: the packaged assets mounted once, a quiet log, a fixed clock and
// a data folder held in memory, so that one input costs microseconds and leaves nothing behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace tov::fuzz {

/// The bytes of one input as text.
inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits an input at its first NUL byte: the part before and the part after (empty without one).
inline std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view text)
{
    const size_t at = text.find('\0');
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// A fault of the reader under test: says what and stops the run where a sanitizer would.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}
inline void Expect(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

/// Mounts the packaged assets (TOVALINE_ASSETS, else the build's own folder) and quiets the log.
inline void Prepare()
{
    const char* env = std::getenv("TOVALINE_ASSETS");
    const std::string assets = env ? env : TOVALINE_ASSET_DIR;
    if (!Resources::Mount(assets))
        Fail("the packaged assets could not be mounted");
    Log::SetQuiet(true);
}

/// Every error line so far must be text that a JSON answer can carry, as the driver's `state`
/// hands them on; then they are forgotten, so that a long run does not pile them up.
inline bool IsUtf8(std::string_view s)
{
    try {
        (void)nlohmann::json(std::string(s)).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}
inline void CheckAndClearErrors()
{
    for (const std::string& line : Log::Errors())
        Expect(IsUtf8(line), "an error line is not UTF-8 text");
    Log::ClearErrors();
}

/// 2026-03-06 12:00:00 UTC, standing still.
struct FixedClock : IClock {
    double NowUtc() const override { return 1772798400.0; }
    int64_t UtcOffsetAt(double) const override { return 0; }
};

/// A data folder in memory. Writes replace a file whole, as the desktop's do.
struct MemoryFiles : IFiles {
    std::map<std::string, std::string> files;

    std::string Root() const override { return "/memory"; }
    bool Exists(const std::string& p) const override
    {
        if (files.contains(p))
            return true;
        const std::string folder = p + "/";
        for (const auto& [name, text] : files)
            if (name.starts_with(folder))
                return true;
        return false;
    }
    std::optional<std::string> Read(const std::string& p) const override
    {
        const auto it = files.find(p);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<uint64_t> Size(const std::string& p) const override
    {
        const auto it = files.find(p);
        return it == files.end() ? std::nullopt : std::optional<uint64_t>(it->second.size());
    }
    bool WriteAtomic(const std::string& p, const std::string& content) override
    {
        files[p] = content;
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override
    {
        const auto it = files.find(from);
        if (it == files.end() || files.contains(to))
            return false;
        files[to] = std::move(it->second);
        files.erase(from);
        return true;
    }
    bool Remove(const std::string& p) override { return files.erase(p) > 0; }
    bool CreateDirectory(const std::string&) override { return true; }
};

}  // namespace tov::fuzz
