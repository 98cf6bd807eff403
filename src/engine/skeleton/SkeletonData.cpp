/*
 * Looks up a skeleton's parts by exact name, scanning each list from the front. Bones and slots
 * give the index that other records store, skins and animations the object itself.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonReader.h"

namespace tov {

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, const std::string& file,
                                                        const PictureLookup& pictures)
{
    return SkeletonReader(file, pictures).Read(json);
}

int SkeletonData::FindBone(std::string_view name) const
{
    // `SkeletonReader` calls this while the list is still growing, so it finds only bones read so
    // far; that is how repeated names and late parents are caught.
    for (size_t i = 0; i < boneList.size(); ++i)
        if (boneList[i].name == name)
            return int(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const
{
    for (size_t i = 0; i < slotList.size(); ++i)
        if (slotList[i].name == name)
            return int(i);
    return -1;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const
{
    for (const auto& s : skinList)
        if (s->name() == name)
            return s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const Animation& a : animationList)
        if (a.name == name)
            return &a;
    return nullptr;
}

}  // namespace tov
