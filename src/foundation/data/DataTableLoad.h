#pragma once
#include "foundation/data/DB.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/JsonRecord.h"

// The row lists of `DataTableManager`, kept apart because the JSON reader is heavy to compile.

namespace tov {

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
    const JsonRecord::Json rows = JsonRecord::Json::parse(json, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        Log::Error("the table {} is not a JSON list of rows", name);
        return {};
    }
    DB<T> db;
    if (!JsonRecord::Read(rows, db.target, JsonRecord::Where{nullptr, name}))
        return {};
    return std::move(db.target);
}

}  // namespace tov
