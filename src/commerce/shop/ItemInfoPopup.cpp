/*
 * Fills a card from one item row. Set stores copies of the item and its kind, so Localize can
 * write the texts again without another lookup. WriteTexts is the step both share, while the icon
 * is chosen in Set.
 */
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {

void ItemInfoPopup::Bind(const Layout& layout)
{
    CommercePopup::Bind(layout);
    nameText = layout.Get<Text>("nameText");
    typeText = layout.Get<Text>("typeText");
    iconImage = layout.Get<Image>("iconImage");
    descText = layout.Get<Text>("descText");
}

void ItemInfoPopup::Set(const ItemData& data)
{
    itemData = data;
    const ItemTypeData* type = BMManager::Instance().GetItemTypeData(data);
    itemTypeData = type ? std::optional(*type) : std::nullopt;
    if (iconImage) {
        // The amount is a filler: the lookup uses it just for a code without an "Item" row, as a
        // costume's id.
        const std::string icon = BMManager::Instance().GetItemImage({data.Idx, 1});
        if (!icon.empty())
            iconImage->SetSprite(icon);
    }
    WriteTexts();
}

void ItemInfoPopup::Localize()
{
    CommercePopup::Localize();
    if (init)
        WriteTexts();
}

void ItemInfoPopup::WriteTexts()
{
    // Localize can come before the first Set, when there is no item to write.
    if (!itemData)
        return;
    if (nameText)
        nameText->SetText(Global::GetLocalData(itemData->Name));
    // An item of a kind the tables do not describe shows no kind line rather than a stray key.
    if (typeText)
        typeText->SetText(itemTypeData ? Global::GetLocalData(itemTypeData->Desc) : std::string());
    if (descText)
        descText->SetText(Global::GetLocalData(itemData->Desc));
}

}  // namespace tov
