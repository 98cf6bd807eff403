/*
 * Holds two tables and the build's flags in function-local statics that the methods of Global
 * share. A lookup by key goes through an index to a row position and from there to the row. Init
 * has to run first: until then the indexes are empty, so a number reads as 0 and a text as its own
 * key, each with an error logged. The flags need no such call, since Settings loads them on demand
 * and lays the overrides on top.
 */
#include "foundation/data/Global.h"
#include <charconv>
#include <map>
#include <optional>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/game/GameManager.h"

namespace tov {
namespace {

// The indexes hold positions in the vectors, so a vector and its index must be replaced together;
// a stale position could point at another row or past the end.
struct Tables {
    std::vector<DefineData> defines;
    std::vector<LocalData> texts;
    // The transparent comparator lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, size_t, std::less<>> defineIndex;
    std::map<std::string, size_t, std::less<>> textIndex;
};

Tables& State()
{
    static Tables tables;
    return tables;
}

template <class Row>
std::map<std::string, size_t, std::less<>> IndexByKey(const std::vector<Row>& rows)
{
    std::map<std::string, size_t, std::less<>> index;
    for (size_t i = 0; i < rows.size(); ++i)
        index.emplace(rows[i].Key, i);  // keeps the first row of a key
    return index;
}

// The whole text must be the number: "12abc", " 12" and "" are refused.
template <class T>
T ParseDefine(std::string_view key, const std::string* text)
{
    // DefineValue has already logged the missing key, so this stays silent.
    if (text == nullptr)
        return T{};
    T value{};
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // As int32_t, "12.5" stops at the dot, so ptr is not end, and "3000000000" sets ec as out of
    // range; both give 0. GetDefineLongValue reads the second one in full.
    if (ec != std::errc() || ptr != end || text->empty()) {
        Log::Error("the Define value of {} does not read as a number: \"{}\"", key, *text);
        return T{};
    }
    return value;
}

const std::string& Column(const LocalData& row, SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::German: return row.DE;
    case SystemLanguage::Indonesian: return row.IN;
    case SystemLanguage::Japanese: return row.JP;
    case SystemLanguage::Korean: return row.KR;
    case SystemLanguage::Portuguese: return row.PT;
    case SystemLanguage::Thai: return row.TH;
    case SystemLanguage::ChineseTraditional: return row.TW;
    // English has no case of its own and arrives here, as does every language not listed above;
    // GetEventLogData relies on this.
    default: return row.US;
    }
}

}  // namespace

Routine Global::Init()
{
    Tables& tables = State();
    tables.defines = DataTableManager::DBLoad<DefineData>(defineTableName);
    tables.texts = DataTableManager::DBLoad<LocalData>(localTableName);
    // Nothing suspends between the loads and the indexing, so no other routine on this thread sees
    // new rows with old positions.
    tables.defineIndex = IndexByKey(tables.defines);
    tables.textIndex = IndexByKey(tables.texts);
    co_await NextFrame{};
}

const std::vector<DefineData>& Global::defineData() { return State().defines; }
const std::vector<LocalData>& Global::localData() { return State().texts; }

const std::string* Global::DefineValue(std::string_view key)
{
    const Tables& tables = State();
    auto it = tables.defineIndex.find(key);
    if (it == tables.defineIndex.end()) {
        Log::Error("there is no Define row {}", key);
        return nullptr;
    }
    // The pointer leads into the table itself and lasts until Init replaces the rows.
    return &tables.defines[it->second].Value;
}

int32_t Global::GetDefineIntValue(std::string_view key)
{
    return ParseDefine<int32_t>(key, DefineValue(key));
}

float Global::GetDefineFloatValue(std::string_view key)
{
    return ParseDefine<float>(key, DefineValue(key));
}

double Global::GetDefineDoubleValue(std::string_view key)
{
    return ParseDefine<double>(key, DefineValue(key));
}

int64_t Global::GetDefineLongValue(std::string_view key)
{
    return ParseDefine<int64_t>(key, DefineValue(key));
}


const LocalData* Global::LocalRow(std::string_view key)
{
    const Tables& tables = State();
    auto it = tables.textIndex.find(key);
    if (it == tables.textIndex.end()) {
        Log::Error("LocalKey has no text {}", key);
        return nullptr;
    }
    return &tables.texts[it->second];
}

std::string Global::GetLocalData(std::string_view key)
{
    return GetLocalData(key, GameManager::Instance().systemLanguage);
}

std::string Global::GetLocalData(std::string_view key, SystemLanguage language)
{
    const LocalData* row = LocalRow(key);
    return row ? Column(*row, language) : std::string(key);
}

std::string Global::GetEventLogData(std::string_view key)
{
    return GetLocalData(key, SystemLanguage::English);
}

namespace {
// The packaged record is read once it can be: a program may ask for the flags (or set one) before
// the assets are mounted, and a record read too early would hide the build's own values for good.
struct SettingsState {
    ProjectSettingDataSO flags;
    bool loaded = false;
    bool reported = false;
    std::vector<std::pair<std::string, bool>> overrides;
};
SettingsState& FlagState()
{
    static SettingsState state;
    return state;
}
}  // namespace

ProjectSettingDataSO& Global::Settings()
{
    SettingsState& state = FlagState();
    if (state.loaded)
        return state.flags;
    // While the record is still unread, each call starts again from the defaults and replays the
    // overrides below.
    state.flags = ProjectSettingDataSO{};
    if (const auto text = DataTableManager::ReadPackaged(projectSettingResource)) {
        if (auto read = JsonRecord::FromText<ProjectSettingDataSO>(*text, projectSettingResource))
            state.flags = *read;
        // Set even when the text did not parse: the defaults then stay, and the record is not read
        // again.
        state.loaded = true;
    } else if (!state.reported && Resources::MountCount() > 0) {
        // With nothing mounted yet a missing record is expected, so that case stays silent and a
        // later call tries again.
        Log::Error("the packaged record {} is missing; the build's flags are at their defaults",
                   projectSettingResource);
        state.reported = true;
    }
    // Replayed in the order they were made, so the last value given for a flag wins.
    for (const auto& [flag, value] : state.overrides)
        SetFlag(state.flags, flag, value);
    return state.flags;
}

const ProjectSettingDataSO& Global::ProjectSettigData() { return Settings(); }

bool Global::SetFlag(ProjectSettingDataSO& settings, std::string_view flag, bool value)
{
    bool found = false;
    using Flags = boost::describe::describe_members<ProjectSettingDataSO, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Flags>([&](auto m) {
        // Names match exactly, case included, and only members listed in BOOST_DESCRIBE_STRUCT can
        // be found.
        if (flag == m.name) {
            settings.*m.pointer = value;
            found = true;
        }
    });
    return found;
}

bool Global::OverrideProjectSetting(std::string_view flag, bool value)
{
    // Trying the name on a throwaway record keeps unknown names out of the overrides.
    ProjectSettingDataSO probe;
    if (!SetFlag(probe, flag, value)) {
        Log::Error("{} is not a flag of {}", flag, projectSettingResource);
        return false;
    }
    FlagState().overrides.emplace_back(std::string(flag), value);
    Settings();
    // Once the record is loaded, Settings returns early without replaying the overrides, so the
    // flag must also be set directly.
    SetFlag(FlagState().flags, flag, value);
    return true;
}

}  // namespace tov
