#pragma once
#include "foundation/data/DB.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/JsonRecord.h"

// The row lists of `DataTableManager`, kept apart because the JSON reader is heavy to compile.

namespace tov {

/// A table is a list of flat rows, and no larger than the data package that may bring it.
inline constexpr JsonLimits kTableLimits{size_t(16) << 20, 8};

template <class T>
std::vector<T> DataTableManager::DBLoad(std::string_view fileName)
{
    const auto text = TableText(fileName);
    if (!text)
        return {};
    return JsonToList<T>(*text, fileName);
}

template <class T>
std::vector<T> DataTableManager::JsonToList(std::string_view json, std::string_view name)
{
    const auto read = ReadJson<JsonRecord::Json>(json, kTableLimits);
    if (!read) {
        Log::Error("the table {} {}", name, read.error);
        return {};
    }
    const JsonRecord::Json& rows = *read.value;
    if (!rows.is_array()) {
        Log::Error("the table {} is not a JSON list of rows", name);
        return {};
    }
    DB<T> db;
    if (!JsonRecord::Read(rows, db.target, JsonRecord::Where{nullptr, name}))
        return {};
    return std::move(db.target);
}

}  // namespace tov
