#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include <boost/describe/members.hpp>
#include <fmt/format.h>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "foundation/data/BigInt.h"
#include "foundation/data/ContentCheck.h"

// The content check's reading of rows, kept apart because it includes the JSON reader. It asks of
// each value exactly what the table reader accepts, and says what it found where it does not.

namespace tov::content_checks {

using Json = nlohmann::ordered_json;

/// The built-in checks, registered with the first run.
std::vector<std::pair<std::string, ContentCheck::Check>> BuiltIn();

template <class T>
struct IsList : std::false_type {};
template <class U, class A>
struct IsList<std::vector<U, A>> : std::true_type {};

template <class T>
bool IntegerFits(const Json& j)
{
    if (!j.is_number_integer())
        return false;
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= uint64_t(std::numeric_limits<T>::max());
    const auto v = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>)
        return v >= 0 && uint64_t(v) <= uint64_t(std::numeric_limits<T>::max());
    else
        return v >= int64_t(std::numeric_limits<T>::min()) && v <= int64_t(std::numeric_limits<T>::max());
}

/// What a value of type T must be, for the fault's text; empty when `j` is one.
template <class T>
std::string_view Mismatch(const Json& j)
{
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean() ? "" : "a flag";
    } else if constexpr (std::is_integral_v<T>) {
        return IntegerFits<T>(j) ? "" : "an integer that fits";
    } else if constexpr (std::is_enum_v<T>) {
        return IntegerFits<std::underlying_type_t<T>>(j) ? "" : "an integer that fits";
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return "a number";
        const double v = j.get<double>();
        return std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<T>::max()) ? "" : "a number that fits";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string() ? "" : "a text";
    } else if constexpr (std::is_same_v<T, BigInt>) {
        return j.is_string() && ParseBigInt(j.get_ref<const std::string&>()) ? "" : "a big integer as decimal text";
    } else if constexpr (IsList<T>::value) {
        if (!j.is_array())
            return "a list";
        for (const Json& item : j)
            if (!Mismatch<typename T::value_type>(item).empty())
                return "a list whose every item is of the member's kind";
        return "";
    } else {
        static_assert(boost::describe::has_describe_members<T>::value, "describe the record first");
        if (!j.is_object())
            return "a record";
        std::string_view wrong;
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto m) {
            using M = std::remove_cvref_t<decltype(std::declval<T&>().*m.pointer)>;
            if (auto it = j.find(m.name); wrong.empty() && it != j.end() && !Mismatch<M>(*it).empty())
                wrong = "a record whose members are of their kinds";
        });
        return wrong;
    }
}

/// Checks every row of a table against its row record: each member that a row gives is of the
/// member's kind, and each of `required` is given. The rows, or none when the table is unusable.
template <class Row>
const Json* CheckRows(ContentTables& tables, std::string_view table, std::initializer_list<std::string_view> required,
                      std::vector<ContentError>& errors)
{
    const Json* rows = tables.Rows(table);
    if (rows == nullptr)
        return nullptr;
    for (size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        using Members = boost::describe::describe_members<Row, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto m) {
            using M = std::remove_cvref_t<decltype(std::declval<Row&>().*m.pointer)>;
            auto it = row.find(m.name);
            if (it == row.end())
                return;
            if (const std::string_view want = Mismatch<M>(*it); !want.empty())
                errors.push_back({std::string(table), i + 1, m.name,
                                  fmt::format("should be {}, not {}", want, JsonExcerpt(*it))});
        });
        for (std::string_view key : required)
            if (!row.contains(key))
                errors.push_back({std::string(table), i + 1, std::string(key), "is missing"});
    }
    return rows;
}

}  // namespace tov::content_checks
