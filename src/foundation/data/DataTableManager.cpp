#include "foundation/data/DataTableManager.h"
#include "engine/asset/Resources.h"
#include <fmt/format.h>
#include "engine/core/Log.h"

namespace tov {
namespace {
constexpr std::string_view packagedFolder = "JsonDataFolder/";
}

Routine DataTableManager::LoadAllJsonData(std::map<std::string, std::string> package)
{
    DBDictionary.clear();
    for (auto& [name, text] : package)
        DBDictionary.emplace(name, std::move(text));
    co_await NextFrame{};
}

std::optional<std::string> DataTableManager::TableText(std::string_view fileName)
{
    // Without a scene there is no package yet, and every table comes from the packaged copies.
    if (Scene::Current() != nullptr) {
        const auto& package = Instance().DBDictionary;
        if (auto it = package.find(fileName); it != package.end())
            return it->second;
    }
    if (auto text = ReadPackaged(fmt::format("{}{}", packagedFolder, fileName)))
        return text;
    Log::Error("the table {} is neither in the data package nor packaged", fileName);
    return std::nullopt;
}

DataTableManager::TextSource& DataTableManager::PackagedSource()
{
    static TextSource source;
    return source;
}

void DataTableManager::SetPackagedSource(TextSource source)
{
    PackagedSource() = std::move(source);
}

std::optional<std::string> DataTableManager::ReadPackaged(std::string_view resourceName)
{
    // The packaged resources, unless a test has put its own texts in their place.
    const TextSource& source = PackagedSource();
    return source ? source(resourceName) : Resources::ReadText(resourceName);
}

bool DataTableManager::PackagedExists(std::string_view resourceName)
{
    const TextSource& source = PackagedSource();
    return source ? source(resourceName).has_value() : Resources::Exists(resourceName);
}

}  // namespace tov
