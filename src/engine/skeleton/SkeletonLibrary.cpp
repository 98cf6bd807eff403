#include "engine/skeleton/SkeletonLibrary.h"
#include <map>
#include <string>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

namespace tov {

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view resourceName)
{
    // Faulty files are remembered too, so the error is logged once and not read again every time.
    // The data holds sprites of the mounted resources, so a new mount starts afresh.
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    static int mount = Resources::MountCount();
    if (mount != Resources::MountCount()) {
        loaded.clear();
        mount = Resources::MountCount();
    }
    if (const auto it = loaded.find(resourceName); it != loaded.end())
        return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (const auto text = Resources::ReadText(resourceName))
        data = SkeletonData::Parse(*text, std::string(resourceName),
                                   [](std::string_view picture) { return &Resources::GetSprite(picture); });
    else
        Log::Error("no skeleton \"{}\"", resourceName);
    loaded.emplace(std::string(resourceName), data);
    return data;
}

}  // namespace tov
