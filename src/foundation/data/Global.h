#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/data/DefineData.h"
#include "foundation/data/LocalData.h"
#include "foundation/data/ProjectSettingDataSO.h"
#include "foundation/game/SystemLanguage.h"

namespace tov {

/// The design constants ("Define") and the visible texts ("LocalKey") that everybody reads by key,
/// and the build's flags.
class Global {
public:
    static constexpr std::string_view defineTableName = "Define";
    static constexpr std::string_view localTableName = "LocalKey";
    static constexpr std::string_view projectSettingResource = "ProjectSettingData";
    /// The number in the name of the tutorial funnel event.
    static constexpr int LogVersion = 1;

    /// Loads both tables and indexes them by key (the first row of a key wins), then waits a frame.
    static Routine Init();

    // A constant's value read as a number; a missing key or a value that does not read as that
    // kind of number logs an error and gives 0.
    static int32_t GetDefineIntValue(std::string_view key);
    static float GetDefineFloatValue(std::string_view key);
    static double GetDefineDoubleValue(std::string_view key);
    static int64_t GetDefineLongValue(std::string_view key);

    /// The text of a key in the game's language; a missing key logs it and gives the key itself.
    static std::string GetLocalData(std::string_view key);
    static std::string GetLocalData(std::string_view key, SystemLanguage language);
    /// The English text of a key, as an analytics value.
    static std::string GetEventLogData(std::string_view key);

    static const std::vector<DefineData>& defineData();
    static const std::vector<LocalData>& localData();

    /// The build's flags, read from the packaged record on first use.
    static const ProjectSettingDataSO& ProjectSettigData();
    /// Sets one flag by name, for test programs and the driver; the game never calls it. False,
    /// with an error, for a name that is no flag.
    static bool OverrideProjectSetting(std::string_view flag, bool value);

private:
    static ProjectSettingDataSO& Settings();
    static bool SetFlag(ProjectSettingDataSO& settings, std::string_view flag, bool value);
    static const std::string* DefineValue(std::string_view key);
    static const LocalData* LocalRow(std::string_view key);
};

}  // namespace tov
