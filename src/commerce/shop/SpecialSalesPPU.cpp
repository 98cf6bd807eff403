#include "commerce/shop/SpecialSalesPPU.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {
namespace {
// The page names this many entries: itemText1, itemText2, ...
constexpr int kItemTexts = 2;
}  // namespace

void SpecialSalesPPU::Bind(const Layout& layout, const std::string& page)
{
    PopupPackageUI::Bind(layout, page);
    itemTexts.clear();
    for (int i = 1; i <= kItemTexts; ++i)
        itemTexts.push_back(layout.Get<Text>(page + "/itemText" + std::to_string(i)));
}

void SpecialSalesPPU::Set(const std::vector<PackageData>& group)
{
    PopupPackageUI::Set(group);
    Localize();
}

void SpecialSalesPPU::Localize()
{
    PopupPackageUI::Localize();
    // The names fit the page only when it has a text for every entry.
    const auto& products = group();
    if (products.empty() || products.front().itemList.size() != itemTexts.size())
        return;
    for (size_t i = 0; i < itemTexts.size(); ++i) {
        const ItemData* item = BMManager::Instance().GetItemData(products.front().itemList[i].item);
        if (itemTexts[i] && item)
            itemTexts[i]->SetText(Global::GetLocalData(item->Name));
    }
}

}  // namespace tov
