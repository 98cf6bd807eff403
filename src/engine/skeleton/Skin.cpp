/*
 * Keeps attachments in a map ordered by slot and then name, which gives lookup, merging and
 * listing one key.
 */
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SkeletonData.h"

namespace tov {

void Skin::SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment)
{
    entries[{slot, name}] = std::move(attachment);
}

// The pointer is borrowed from the entry, so replacing or clearing that entry may end it. A null
// stored on purpose reads like a missing entry.
const Attachment* Skin::GetAttachment(int slot, std::string_view name) const
{
    const auto it = entries.find(std::pair<int, std::string>(slot, name));
    return it == entries.end() ? nullptr : it->second.get();
}

void Skin::AddSkin(const Skin& other)
{
    if (&other == this)
        return;
    for (const auto& [key, attachment] : other.entries)
        entries[key] = attachment;
}

std::vector<Skin::Entry> Skin::Entries() const
{
    std::vector<Entry> out;
    out.reserve(entries.size());
    for (const auto& [key, attachment] : entries)
        out.push_back({key.first, key.second, attachment});
    return out;
}

}  // namespace tov
