/*
 * Turns the raw bytes of a data package into a map from table name to that table's JSON text.
 * `Read` checks the size, unpacks the bytes if they start like an archive, and passes the
 * resulting text to `ReadTables`, which checks the shape of every table. Each step returns nothing
 * on failure and leaves the reason in `why`, so a caller gets either the whole map or none of it.
 */
#include "foundation/content/DataPackage.h"
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <zip.h>
#include "engine/core/JsonReader.h"

namespace tov {
namespace {
// Every archive starts with a local entry header.
constexpr std::string_view kZipMagic { "PK\x03\x04", 4 };

// Discards instead of closing: the archive is only read, so there is nothing to write back. This
// also releases the source that the archive took over.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
} // namespace

std::optional<DataPackage::Tables> DataPackage::Read(std::string_view bytes, std::string& why)
{
    // A package of exactly `maxBytes` (16 << 20 = 16777216) still passes; one byte more is
    // refused.
    if (bytes.size() > maxBytes) {
        why = fmt::format("the package is larger than {} bytes", maxBytes);
        return std::nullopt;
    }
    if (!IsZipped(bytes))
        return ReadTables(bytes, why);
    const auto text = Unzip(bytes, why);
    if (!text)
        return std::nullopt;
    return ReadTables(*text, why);
}

bool DataPackage::IsZipped(std::string_view bytes)
{
    return bytes.starts_with(kZipMagic);
}

std::optional<std::string> DataPackage::Unzip(std::string_view bytes, std::string& why)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads straight from `bytes`, which must
    // therefore outlive the archive, as it does within this function.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        why = fmt::format("the archive cannot be read: {}", zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // The archive takes ownership of the source only when opening succeeds, so here it has to
        // be freed by hand.
        zip_source_free(source);
        why = fmt::format("the archive cannot be read: {}", zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(archive.get(), 0) != 1) {
        why = "the archive does not hold exactly one entry";
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in `valid` which fields it filled in; without the size bit, `stat.size` means
    // nothing.
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        why = "the archive's entry has no size";
        return std::nullopt;
    }
    // The size is checked before anything is unpacked, so a small archive cannot fill the memory.
    if (stat.size > maxBytes) {
        why = fmt::format("the archive's entry unpacks to more than {} bytes", maxBytes);
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), 0, 0));
    if (!entry) {
        why = fmt::format("the archive's entry cannot be opened: {}", zip_strerror(archive.get()));
        return std::nullopt;
    }
    // One byte more than the entry claims, to notice an entry that holds more than it says.
    std::string text(size_t(stat.size) + 1, '\0');
    const zip_int64_t got = zip_fread(entry.get(), text.data(), text.size());
    // For an entry that claims 10 bytes the buffer has 11: reading 11 shows that it holds more,
    // reading 9 that it was cut short, and -1 is a read error.
    if (got < 0 || zip_uint64_t(got) != stat.size) {
        why = "the archive's entry is damaged or not the size it claims";
        return std::nullopt;
    }
    text.resize(size_t(got));
    return text;
}

std::optional<DataPackage::Tables> DataPackage::ReadTables(std::string_view text, std::string& why)
{
    const auto read = ReadJson<nlohmann::ordered_json>(text, {maxBytes, maxDepth});
    if (!read) {
        why = fmt::format("the package {}", read.error);
        return std::nullopt;
    }
    const nlohmann::ordered_json& json = *read.value;
    if (!json.is_object()) {
        why = "the package is not a JSON object";
        return std::nullopt;
    }
    Tables tables;
    for (const auto& [name, rows] : json.items()) {
        if (name.empty() || !rows.is_array()) {
            why = fmt::format("the table \"{}\" is not a list", TextExcerpt(name));
            return std::nullopt;
        }
        for (const auto& row : rows) {
            if (!row.is_object()) {
                why = fmt::format("the table \"{}\" holds something that is not a row", TextExcerpt(name));
                return std::nullopt;
            }
        }
        // The rows are written out again as compact text, with the keys of each row in their
        // original order. An empty list is accepted and becomes "[]".
        tables.emplace(name, rows.dump());
    }
    return tables;
}

} // namespace tov
