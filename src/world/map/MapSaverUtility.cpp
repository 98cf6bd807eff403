/*
 * Turns packaged stage texts into records and records back into text, and copies scene sprites
 * into their record form. Reading goes from name to text to JSON to record, and errors are logged
 * where they are found and also handed back. A text that is missing, unreadable or not an object
 * gives no record, while field errors leave a record beside its errors. Callers therefore test the
 * data and the errors separately.
 */
#include "world/map/MapSaverUtility.h"
#include <functional>
#include <fmt/format.h>
#include "engine/asset/Resources.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/data/JsonRecord.h"
#include "service/cooking/SpriteParts.h"

namespace tov {

namespace {

using Json = JsonRecord::Json;

/// Logs a content error and keeps it for the caller.
void Report(std::vector<std::string>& errors, std::string line)
{
    Log::Error("{}", line);
    errors.push_back(std::move(line));
}

/// Collects the error lines that a record read logs, so that they can be handed back.
class ErrorCapture {
public:
    // Remembers only the log's length: if it held three lines here and holds five later, the last
    // two are the ones taken.
    ErrorCapture() : first(Log::Errors().size()) {}
    std::vector<std::string> Taken() const
    {
        const auto& all = Log::Errors();
        // A log that has not grown, or has become shorter, gives nothing; this also keeps the
        // start of the range inside the log.
        if (all.size() <= first)
            return {};
        return {all.begin() + std::ptrdiff_t(first), all.end()};
    }

private:
    size_t first;
};

// Reads any record type by its JsonRecord description. The extra step sees the raw JSON as well,
// for what that description does not cover.
template <class T>
MapRead<T> ParseRecord(std::string_view text, const std::string& name,
                       const std::function<void(const Json&, T&, std::vector<std::string>&)>& extra)
{
    MapRead<T> out;
    auto doc = ReadJson<Json>(text);
    if (!doc) {
        Report(out.errors, fmt::format("{} is not readable JSON: {}", name, doc.error));
        return out;
    }
    if (!doc.value->is_object()) {
        Report(out.errors,
            fmt::format("{} must hold one JSON object, but holds {}", name, JsonExcerpt(*doc.value)));
        return out;
    }
    T record{};
    const ErrorCapture capture;
    JsonRecord::Read(*doc.value, record, JsonRecord::Where{nullptr, name});
    // The captured lines are taken before the extra step runs. That step adds its own errors to
    // the list, so capturing later would list them twice.
    out.errors = capture.Taken();
    if (extra)
        extra(*doc.value, record, out.errors);
    out.data = std::move(record);
    return out;
}

/// Every group needs a picture: the group's look is chosen from its list.
void CheckGroupPictures(const StageJsonData& data, const std::string& name, std::vector<std::string>& errors)
{
    for (size_t i = 0; i < data.guestTableList.size(); ++i)
        if (data.guestTableList[i].tableSpriteList.empty())
            Report(errors, fmt::format("{}.guestTableList[{}]: a table group needs at least one picture in "
                                         "tableSpriteList",
                                         name, i));
}

}  // namespace

void SpriteRenderJson::ChangeSpriteKey(const std::string& oldKey, const std::string& newKey)
{
    if (name == oldKey)
        name = newKey;
}

namespace {
std::string OwnName(const Sprite* sprite)
{
    if (sprite == nullptr || sprite->placeholder)
        return {};
    const auto slash = sprite->name.rfind('/');
    return slash == std::string::npos ? sprite->name : sprite->name.substr(slash + 1);
}
}  // namespace

void SpriteRenderJson::Setting(const SpriteRenderer& renderer)
{
    name = OwnName(renderer.sprite());
    sortingOrder = renderer.sortingOrder;
}

SpriteRenderJson SpriteRenderJson::From(const SpriteRenderer& renderer)
{
    SpriteRenderJson record;
    record.Setting(renderer);
    return record;
}

SpriteJson SpriteJson::From(const Sprite* sprite)
{
    return {OwnName(sprite)};
}

// Keeps only x and y of the part's local position; the depth is dropped.
void PartsJson::Setting(const SpriteParts& part, const SpriteRenderer& renderer)
{
    const glm::vec3 local = part.transform().localPosition();
    localPosition = {local.x, local.y};
    sprite = SpriteRenderJson::From(renderer);
}

PartsJson PartsJson::From(const SpriteParts& part, const SpriteRenderer& renderer)
{
    PartsJson record;
    record.Setting(part, renderer);
    return record;
}

void SpriteJson::ChangeSpriteKey(const std::string& oldKey, const std::string& newKey)
{
    if (name == oldKey)
        name = newKey;
}

std::string MapSaverUtility::LayoutName(int areaIndex, int stageIndex)
{
    return fmt::format("{}stage_{}_{}", directoryPath, areaIndex, stageIndex);
}

std::string MapSaverUtility::StageFileName(int areaIndex, int stageIndex)
{
    return LayoutName(areaIndex, stageIndex) + ".stage";
}

MapRead<StageJsonData> MapSaverUtility::ParseLayout(std::string_view text, const std::string& name)
{
    const std::function<void(const Json&, StageJsonData&, std::vector<std::string>&)> serving =
        [&name](const Json& j, StageJsonData& record, std::vector<std::string>& errors) {
            // The pass is optional and is read apart from the rest. An absent or null entry leaves
            // it unset without an error, and a failed read leaves it unset with its errors.
            if (auto it = j.find("servingTable"); it != j.end() && !it->is_null()) {
                ServingTableJson pass{};
                const ErrorCapture capture;
                if (JsonRecord::Read(*it, pass, JsonRecord::Where{nullptr, name + ".servingTable"}))
                    record.servingTable = std::move(pass);
                for (auto& e : capture.Taken())
                    errors.push_back(std::move(e));
            }
            CheckGroupPictures(record, name, errors);
        };
    return ParseRecord<StageJsonData>(text, name, serving);
}

MapRead<StageFileJson> MapSaverUtility::ParseStageFile(std::string_view text, const std::string& name)
{
    return ParseRecord<StageFileJson>(text, name, {});
}

MapRead<StageJsonData> MapSaverUtility::TryLoadMap(int areaIndex, int stageIndex)
{
    const std::string name = LayoutName(areaIndex, stageIndex);
    // Existence is asked first, so a missing file and a failed read both end in the one error
    // below.
    auto text = Resources::Exists(name) ? Resources::ReadText(name) : std::nullopt;
    if (!text) {
        MapRead<StageJsonData> missing;
        Report(missing.errors, fmt::format("stage {}-{} has no layout file {}", areaIndex, stageIndex, name));
        return missing;
    }
    return ParseLayout(*text, name);
}

MapRead<StageFileJson> MapSaverUtility::TryLoadStageFile(int areaIndex, int stageIndex)
{
    const std::string name = StageFileName(areaIndex, stageIndex);
    auto text = Resources::Exists(name) ? Resources::ReadText(name) : std::nullopt;
    if (!text) {
        MapRead<StageFileJson> missing;
        Report(missing.errors, fmt::format("stage {}-{} has no stage file {}", areaIndex, stageIndex, name));
        return missing;
    }
    return ParseStageFile(*text, name);
}

StageJsonData MapSaverUtility::LoadMap(int areaIndex, int stageIndex)
{
    // Every error has been logged where it was found; a stage without a readable layout is built
    // without furniture rather than not at all.
    auto read = TryLoadMap(areaIndex, stageIndex);
    if (!read.data)
        return {};
    return std::move(*read.data);
}

std::string MapSaverUtility::LayoutText(const StageJsonData& data)
{
    // The pass is added by hand, as it is read by hand in ParseLayout. Without one the key is left
    // out, which reads back as no pass.
    Json j = JsonRecord::Write(data);
    if (data.servingTable)
        j["servingTable"] = JsonRecord::Write(*data.servingTable);
    // One tab per level and a closing newline.
    return j.dump(1, '\t') + "\n";
}

std::string MapSaverUtility::StageFileText(const StageFileJson& data)
{
    return JsonRecord::Write(data).dump(1, '\t') + "\n";
}

}  // namespace tov
