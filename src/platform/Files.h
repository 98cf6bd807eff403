#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tov {

/// The app's persistent data folder. Paths are relative to it and use "/".
class IFiles {
public:
    virtual ~IFiles() = default;
    virtual std::string Root() const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// The size of a file in bytes, known without reading it; nothing when it is missing, or when
    /// the platform cannot tell (whoever asks then reads it and measures).
    virtual std::optional<uint64_t> Size(const std::string& /*path*/) const { return std::nullopt; }
    /// Replaces the file whole: a temporary beside it, flushed and synced, renamed over the old one.
    /// False (and the old file untouched) when any step fails.
    virtual bool WriteAtomic(const std::string& path, const std::string& content) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    /// The names of the files directly in a folder, in no set order; none when it is missing. A
    /// platform that cannot list answers none, and whoever tidies up then keeps every file.
    virtual std::vector<std::string> List(const std::string& /*folder*/) const { return {}; }
    /// Removes the temporaries that writes cut short by a killed process left anywhere in the
    /// folder, and says how many went. Called at start, before anything writes.
    virtual size_t SweepUnfinishedWrites() { return 0; }
};

}  // namespace tov
