#pragma once
#include <optional>
#include <string>
#include <vector>
#include "world/map/StageFileJson.h"
#include "world/map/StageJsonData.h"

namespace tov {

/// What reading one stage's file gave: the record, or the content errors that kept it from being read
/// (each naming the file and what is wrong).
template <class T>
struct MapRead {
    std::optional<T> data;
    std::vector<std::string> errors;
    explicit operator bool() const { return data.has_value() && errors.empty(); }
};

/// Reads the packaged layout files and our stage files of the stages.
class MapSaverUtility {
public:
    static constexpr const char* directoryPath = "MapSaveData/";
    static constexpr const char* fileFormat = "stage_{0}_{1}.json";
    static constexpr const char* savePath = "assets/MapSaveData/";

    /// The packaged name of a stage's layout file ("MapSaveData/stage_2_10").
    static std::string LayoutName(int areaIndex, int stageIndex);
    /// The packaged name of a stage's own stage file ("MapSaveData/stage_2_10.stage").
    static std::string StageFileName(int areaIndex, int stageIndex);

    /// The stage's layout. A stage without a readable layout logs a content error and gives an empty
    /// record, so the stage is built without furniture instead of failing.
    static StageJsonData LoadMap(int areaIndex, int stageIndex);
    /// The same, with the errors handed back instead of logged.
    static MapRead<StageJsonData> TryLoadMap(int areaIndex, int stageIndex);
    static MapRead<StageJsonData> ParseLayout(std::string_view text, const std::string& name);

    static MapRead<StageFileJson> TryLoadStageFile(int areaIndex, int stageIndex);
    static MapRead<StageFileJson> ParseStageFile(std::string_view text, const std::string& name);

    /// The texts of both records, as the generator writes them.
    static std::string LayoutText(const StageJsonData& data);
    static std::string StageFileText(const StageFileJson& data);
};

}  // namespace tov
