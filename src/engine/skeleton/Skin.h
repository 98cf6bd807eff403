#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tov {

struct Attachment;

/// A set of looks for a skeleton: for a slot and an attachment name, the picture to show. A
/// character's fur, hat and scarf are separate skins that are combined into one it wears.
class Skin {
public:
    struct Entry {
        int slot;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };

    explicit Skin(std::string name) : skinName(std::move(name)) {}

    const std::string& name() const { return skinName; }
    /// Sets the attachment for a slot and name, replacing what was there.
    void SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment);
    /// The attachment for a slot and name, or null.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    /// Copies every entry of another skin into this one; an entry for the same slot and name replaces
    /// the one here, so the skin added last wins.
    void AddSkin(const Skin& other);
    /// Removes every entry.
    void Clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    /// Every entry, by slot and then name.
    std::vector<Entry> Entries() const;

private:
    std::string skinName;
    std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>, std::less<>> entries;
};

}  // namespace tov
