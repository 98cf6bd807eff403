#include "commerce/shop/PackageEntryCell.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ItemType.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
constexpr const char* kCostumeMark = "icons/costume";
}  // namespace

std::vector<PackageEntryCell> PackageEntryCell::BindAll(const Layout& layout, const std::string& parent,
                                                        int count)
{
    std::vector<PackageEntryCell> cells;
    for (int i = 1; i <= count; ++i) {
        const std::string name = parent + "/entries/entry" + std::to_string(i);
        cells.push_back({layout.Object(name), layout.Get<Image>(name + "/icon"), layout.Get<Text>(name + "/amount")});
    }
    return cells;
}

void PackageEntryCell::ShowAll(std::vector<PackageEntryCell>& cells,
                               const std::vector<PackageData::PackageItem>& items)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool used = i < items.size();
        if (cells[i].object)
            cells[i].object->SetActive(used);
        if (used)
            cells[i].Show(items[i]);
    }
}

void PackageEntryCell::Show(const PackageData::PackageItem& item)
{
    BMManager& shop = BMManager::Instance();
    if (icon) {
        // A costume whose picture is not drawn yet shows the costume mark; an item's picture is always
        // drawn, and a missing one is reported.
        const std::string picture = shop.GetItemImage(item);
        const bool costume = shop.GetItemData(item.item) == nullptr;
        icon->SetSprite(costume && !Resources::HasSprite(picture) ? std::string(kCostumeMark) : picture);
    }
    // A lasting reward and a costume are had once: they show no count (a costume entry's amount is its id).
    const ItemType type = ItemType(item.item);
    const bool counted = type == ItemType::Gem || type == ItemType::Gold || type == ItemType::BasicBox ||
                         type == ItemType::SpecialBox || type == ItemType::LuxuryBox;
    if (amount)
        amount->SetText(counted ? "x" + SUtil::GetGemText(item.amount) : std::string());
}

}  // namespace tov
