#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "platform/Files.h"

namespace tov::desktop {

/// The game's data folder on the desktop: saves and logs live here, and no path may lead outside it.
class DesktopFiles : public IFiles {
public:
    /// Creates the folder (with its parents) when it is missing.
    explicit DesktopFiles(const std::string& root);

    std::string Root() const override;
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::optional<uint64_t> Size(const std::string& path) const override;
    bool WriteAtomic(const std::string& path, const std::string& content) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectory(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) const override;
    size_t SweepUnfinishedWrites() override;

private:
    /// The full path of a relative one, or nothing (and an error line) when it would leave the root.
    std::optional<std::filesystem::path> Resolve(const std::string& path, const char* action) const;

    std::filesystem::path root;
};

}  // namespace tov::desktop
