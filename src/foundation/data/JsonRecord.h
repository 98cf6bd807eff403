#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "foundation/data/BigInt.h"

// Heavy to compile: include it only in the source files that read or write records.

namespace tov {

/// How a record is read from a text: the reader's limits, and whether a member of the wrong kind
/// refuses the whole text.
struct JsonRecordMode {
    JsonLimits limits{};
    bool whole = false;
};

/// Reads and writes any record described with `BOOST_DESCRIBE_STRUCT` as a JSON object whose keys
/// are its member names: members in declaration order, nested records, lists, integers of every
/// width, enumerations as their numbers, floats in their shortest form, texts, flags, and big integers
/// as decimal texts.
/// A member missing from the text keeps its default; a member of the wrong kind, or a number that
/// does not fit, keeps its default and logs an error naming where it was. A whole read (`Whole`)
/// instead refuses the text at its first such member: what a save holds must not quietly become
/// a default that the next write makes permanent.
class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    using Mode = JsonRecordMode;
    static constexpr Mode Whole(JsonLimits limits = {}) { return Mode{limits, true}; }

    /// What a read found wrong so far, shared by every place of one read.
    struct Report {
        bool whole = false;
        size_t wrong = 0;
        bool Refused() const { return whole && wrong > 0; }
    };

    /// Where in a text a value sits, for error lines ("Stage[3].Area"); built only when needed.
    struct Where {
        const Where* parent = nullptr;
        std::string_view key;
        size_t index = npos;
        Report* report = nullptr;
        static constexpr size_t npos = size_t(-1);
        std::string Text() const
        {
            std::string head = parent ? parent->Text() : std::string();
            if (index != npos)
                return head + "[" + std::to_string(index) + "]";
            return head.empty() ? std::string(key) : head + "." + std::string(key);
        }
    };

    /// Parses a whole text as one record through the guarded reader; nothing (and an error) when it
    /// is not JSON within the limits, not of the record's kind, or, in a whole read, holds a member
    /// of the wrong kind.
    template <class T>
    static std::optional<T> FromText(std::string_view text, std::string_view name, const Mode& mode = {})
    {
        auto parsed = ReadJson<Json>(text, mode.limits);
        if (!parsed) {
            Log::Error("{} {}", name, parsed.error);
            return std::nullopt;
        }
        return FromJson<T>(*parsed.value, name, mode.whole);
    }

    /// Reads a document already parsed; as `FromText`.
    template <class T>
    static std::optional<T> FromJson(const Json& j, std::string_view name, bool whole)
    {
        Report report{whole};
        T out{};
        if (!Read(j, out, Where{nullptr, name, Where::npos, &report}))
            return std::nullopt;
        if (report.Refused()) {
            Log::Error("{} is refused: a value in it is not of its kind", name);
            return std::nullopt;
        }
        return out;
    }

    /// The record as text: indented one member per line when `pretty`, else compact. Bytes that are
    /// not UTF-8 in a text become U+FFFD instead of failing the whole write.
    template <class T>
    static std::string ToText(const T& value, bool pretty)
    {
        return Write(value).dump(pretty ? prettyIndent : -1, ' ', false, Json::error_handler_t::replace);
    }

    /// Reads `j` into `out`. False when `j` is of the wrong kind, and `out` is left as it was.
    template <class T>
    static bool Read(const Json& j, T& out, const Where& where)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean())
                return Wrong(where, "a flag", j);
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(j, out, where);
        } else if constexpr (std::is_floating_point_v<T>) {
            return ReadFloat(j, out, where);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string())
                return Wrong(where, "a text", j);
            out = j.get<std::string>();
        } else if constexpr (std::is_same_v<T, BigInt>) {
            return ReadBigInt(j, out, where);
        } else if constexpr (std::is_enum_v<T>) {
            // Enumerations are stored as their numbers.
            std::underlying_type_t<T> number{};
            if (!ReadInteger(j, number, where))
                return false;
            out = T(number);
        } else if constexpr (IsVector<T>::value) {
            return ReadList(j, out, where);
        } else {
            static_assert(boost::describe::has_describe_members<T>::value, "describe the record first");
            if (!j.is_object())
                return Wrong(where, "a record", j);
            ReadMembers(j, out, where);
        }
        return true;
    }

    template <class T>
    static Json Write(const T& value)
    {
        if constexpr (std::is_same_v<T, float>) {
            return Json(ShortestDouble(value));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, BigInt>) {
            return Json(ToDecimalText(value));
        } else if constexpr (std::is_enum_v<T>) {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (IsVector<T>::value) {
            Json list = Json::array();
            for (const auto& item : value)
                list.push_back(Write(static_cast<const typename T::value_type&>(item)));
            return list;
        } else {
            static_assert(boost::describe::has_describe_members<T>::value, "describe the record first");
            Json object = Json::object();
            using Members = boost::describe::describe_members<T, Visible>;
            boost::mp11::mp_for_each<Members>([&](auto m) { object[m.name] = Write(value.*m.pointer); });
            return object;
        }
    }

private:
    static constexpr int prettyIndent = 2;
    static constexpr unsigned Visible = boost::describe::mod_public | boost::describe::mod_inherited;

    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};

    static bool Wrong(const Where& where, std::string_view expected, const Json& found)
    {
        const bool whole = where.report && where.report->whole;
        if (where.report)
            ++where.report->wrong;
        Log::Error("{}: expected {} but found {}{}", where.Text(), expected, JsonExcerpt(found),
                   whole ? "" : "; the default is kept");
        return false;
    }

    template <class T>
    static void ReadMembers(const Json& j, T& out, const Where& where)
    {
        using Members = boost::describe::describe_members<T, Visible>;
        boost::mp11::mp_for_each<Members>([&](auto m) {
            // A whole read stops at the first wrong member: the rest would only add error lines.
            if (where.report && where.report->Refused())
                return;
            if (auto it = j.find(m.name); it != j.end())
                Read(*it, out.*m.pointer, Where{&where, m.name, Where::npos, where.report});
        });
    }

    template <class T>
    static bool ReadInteger(const Json& j, T& out, const Where& where)
    {
        // A number beyond 64 bits has already become a float in the parser, and is refused here.
        if (!j.is_number_integer())
            return Wrong(where, "an integer", j);
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v > uint64_t(std::numeric_limits<T>::max()))
                return Wrong(where, "an integer that fits", j);
            out = T(v);
            return true;
        }
        const auto v = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || uint64_t(v) > uint64_t(std::numeric_limits<T>::max()))
                return Wrong(where, "an integer that fits", j);
        } else {
            if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
                return Wrong(where, "an integer that fits", j);
        }
        out = T(v);
        return true;
    }

    template <class T>
    static bool ReadFloat(const Json& j, T& out, const Where& where)
    {
        // The writer gives a value that is not finite as null: it reads back as the default, and a
        // whole read still takes the text, since the game wrote it so itself.
        if (j.is_null()) {
            Log::Warning("{}: a number that was not finite; the default is kept", where.Text());
            return true;
        }
        if (!j.is_number())
            return Wrong(where, "a number", j);
        const auto v = j.get<double>();
        constexpr double largestFloat = std::numeric_limits<float>::max();
        if (std::is_same_v<T, float> && (v > largestFloat || v < -largestFloat))
            return Wrong(where, "a number that fits", j);
        out = T(v);
        return true;
    }

    static bool ReadBigInt(const Json& j, BigInt& out, const Where& where)
    {
        if (!j.is_string())
            return Wrong(where, "a big integer as decimal text", j);
        auto v = ParseBigInt(j.get_ref<const std::string&>());
        if (!v)
            return Wrong(where, "a big integer as decimal text", j);
        out = std::move(*v);
        return true;
    }

    template <class U, class A>
    static bool ReadList(const Json& j, std::vector<U, A>& out, const Where& where)
    {
        if (!j.is_array())
            return Wrong(where, "a list", j);
        // A bad item would shift every item after it, and lists are often read side by side with
        // others, so the whole list keeps its default instead.
        std::vector<U, A> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            U item{};
            if (!Read(j[i], item, Where{&where, {}, i, where.report}))
                return false;
            if (where.report && where.report->Refused())
                return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    /// The double nearest to the float's shortest decimal text, so that 0.1f is written as 0.1.
    static double ShortestDouble(float f)
    {
        char text[std::numeric_limits<float>::max_digits10 + 8];
        const auto written = std::to_chars(text, text + sizeof text, f);
        double d = f;
        std::from_chars(text, written.ptr, d);
        return d;
    }
};

}  // namespace tov
