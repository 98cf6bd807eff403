/*
 * Keeps the game's files inside one root folder. Relative paths from callers go through Resolve
 * first, which refuses those that leave the root and gives the others as full paths for the file
 * calls. WriteAtomic fills a temporary file beside the target and renames it over, so a reader
 * finds the old content or the new, not a mixture. A write cut short leaves its temporary file
 * behind, and SweepUnfinishedWrites finds it by the name shape that TemporaryPattern and
 * IsTemporaryName share.
 */
#include "desktop/DesktopFiles.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tov::desktop {
namespace {

/// Whether `inner` is `outer` or lies below it; both are absolute and normal.
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    // Compares whole names, so /data/tov2 is not within /data/tov, as a comparison of text
    // prefixes would claim.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty())
            continue; // the empty name after a trailing separator
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// A write goes through ".NAME" + this + six letters or digits beside the file it replaces.
constexpr std::string_view kTemporaryMark = ".";
constexpr size_t kTemporaryLetters = 6;

// "saves/slot.json" gives "saves/.slot.json.XXXXXX"; mkostemp needs the X's at the very end and
// replaces them. The file shares the target's folder because rename cannot cross file systems.
std::string TemporaryPattern(const fs::path& file)
{
    return (file.parent_path() / ("." + file.filename().string() + std::string(kTemporaryMark)
                                  + std::string(kTemporaryLetters, 'X'))).string();
}

/// Whether a name is one that `TemporaryPattern` gives: a dot, a name, a dot, six letters or digits.
bool IsTemporaryName(std::string_view name)
{
    if (name.size() < 1 + 1 + kTemporaryMark.size() + kTemporaryLetters || name.front() != '.')
        return false;
    const std::string_view tail = name.substr(name.size() - kTemporaryLetters);
    const bool letters = std::ranges::all_of(tail, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    // In ".slot.json.Ab3dE9", 17 characters long, the last dot is expected at 17 - 6 - 1 = 10. A
    // file meant to be kept must not have a name of this shape, or the sweep removes it.
    const size_t mark = name.size() - kTemporaryLetters - kTemporaryMark.size();
    return letters && name.substr(mark, kTemporaryMark.size()) == kTemporaryMark && mark > 1;
}

/// Writes all of it, going round short writes and interruptions.
bool WriteAll(int fd, const std::string& content)
{
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as failure, since trying again could loop forever.
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

/// Makes a rename inside the folder survive a power cut.
bool SyncFolder(const fs::path& folder)
{
    // A rename changes the folder's own entries, which syncing the file does not cover.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

DesktopFiles::DesktopFiles(const std::string& rootPath)
{
    std::error_code ec;
    fs::create_directories(rootPath, ec);
    // Links in the root are resolved once here, because Resolve compares it with canonical paths;
    // a root reached through a link would otherwise seem to contain nothing.
    root = fs::weakly_canonical(fs::absolute(rootPath, ec), ec);
    if (ec)
        Log::Error("data folder {}: {}", rootPath, ec.message());
}

std::string DesktopFiles::Root() const
{
    return root.string();
}

std::optional<fs::path> DesktopFiles::Resolve(const std::string& path, const char* action) const
{
    const auto refuse = [&](const char* why) -> std::optional<fs::path> {
        Log::Error("files: refused to {} \"{}\": {}", action, path, why);
        return std::nullopt;
    };
    if (path.empty())
        return refuse("the path is empty");
    if (path.find('\0') != std::string::npos)
        return refuse("the path holds a NUL character");
    const fs::path relative(path);
    // Must come before the join below: joining an absolute path to the root would drop the root.
    if (relative.is_absolute())
        return refuse("the path is absolute");
    for (const auto& part : relative)
        if (part == "..")
            return refuse("the path climbs with \"..\"");
    // Symbolic links may still point elsewhere, so the path is judged by where it really leads.
    std::error_code ec;
    fs::path full = (root / relative).lexically_normal();
    const fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !IsWithin(real, root) || real == root)
        return refuse("the path leads outside the data folder");
    // The path is returned with its links unresolved, so renaming or removing a link acts on the
    // link and not on its target.
    return full;
}

bool DesktopFiles::Exists(const std::string& path) const
{
    const auto full = Resolve(path, "look for");
    std::error_code ec;
    return full && fs::exists(*full, ec);
}

// An empty file gives an empty string, while a missing file or a folder gives nothing.
std::optional<std::string> DesktopFiles::Read(const std::string& path) const
{
    const auto full = Resolve(path, "read");
    std::error_code ec;
    if (!full || !fs::is_regular_file(*full, ec))
        return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("files: could not read \"{}\"", path);
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<uint64_t> DesktopFiles::Size(const std::string& path) const
{
    const auto full = Resolve(path, "measure");
    std::error_code ec;
    if (!full || !fs::is_regular_file(*full, ec))
        return std::nullopt;
    const auto size = fs::file_size(*full, ec);
    if (ec)
        return std::nullopt;
    return uint64_t(size);
}

// The order matters: the content is synced before the rename, or a power cut could leave the new
// name on missing data. The folder must already exist, and the new file carries the permissions
// mkostemp gives, which are the owner's only.
bool DesktopFiles::WriteAtomic(const std::string& path, const std::string& content)
{
    const auto full = Resolve(path, "write");
    if (!full)
        return false;
    const fs::path folder = full->parent_path();
    // mkostemp writes the chosen letters into this string, which names the real file from then on.
    std::string temporary = TemporaryPattern(*full);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("files: could not write \"{}\": {}", path, std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Kept because close may overwrite errno before the message is made.
    const int failure = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), full->c_str()) != 0) {
        Log::Error("files: could not write \"{}\": {}", path, std::strerror(written ? errno : failure));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(folder))
        Log::Warning("files: the folder of \"{}\" could not be synced", path);
    return true;
}

bool DesktopFiles::Rename(const std::string& from, const std::string& to)
{
    const auto source = Resolve(from, "rename");
    const auto target = Resolve(to, "rename to");
    if (!source || !target)
        return false;
    // An existing file at the target is replaced without a word.
    if (::rename(source->c_str(), target->c_str()) != 0) {
        Log::Error("files: could not rename \"{}\" to \"{}\": {}", from, to, std::strerror(errno));
        return false;
    }
    SyncFolder(target->parent_path());
    // A move between folders changes the entries of both, so both are synced.
    if (source->parent_path() != target->parent_path())
        SyncFolder(source->parent_path());
    return true;
}

bool DesktopFiles::Remove(const std::string& path)
{
    const auto full = Resolve(path, "remove");
    if (!full)
        return false;
    if (::remove(full->c_str()) != 0) {
        // A file that is already gone is not worth an error line, but nothing was removed.
        if (errno != ENOENT)
            Log::Error("files: could not remove \"{}\": {}", path, std::strerror(errno));
        return false;
    }
    SyncFolder(full->parent_path());
    return true;
}

bool DesktopFiles::CreateDirectory(const std::string& path)
{
    const auto full = Resolve(path, "create the folder");
    if (!full)
        return false;
    std::error_code ec;
    fs::create_directories(*full, ec);
    // create_directories returns false for a folder that is already there, so success is judged by
    // what exists afterwards.
    if (!fs::is_directory(*full, ec)) {
        Log::Error("files: could not create the folder \"{}\"", path);
        return false;
    }
    return true;
}

std::vector<std::string> DesktopFiles::List(const std::string& folder) const
{
    std::vector<std::string> names;
    const auto full = Resolve(folder, "list");
    std::error_code ec;
    if (!full || !fs::is_directory(*full, ec))
        return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(*full, ec))
        if (entry.is_regular_file(ec))
            names.push_back(entry.path().filename().string());
    return names;
}

// Must not run during a WriteAtomic, whose temporary file it would take for a leftover. The result
// counts the files really removed, so one that cannot be deleted is left out of it.
size_t DesktopFiles::SweepUnfinishedWrites()
{
    size_t swept = 0;
    std::error_code ec;
    // Links are not followed: only what lies in the data folder itself is swept.
    const fs::recursive_directory_iterator end;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // is_regular_file follows links, so it takes the second test to skip a link to a file.
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || !IsTemporaryName(name))
            continue;
        std::error_code removed;
        if (fs::remove(it->path(), removed)) {
            ++swept;
            Log::Info("files: removed \"{}\", left by a write that was cut short",
                      fs::relative(it->path(), root, removed).string());
        }
    }
    return swept;
}

}  // namespace tov::desktop
