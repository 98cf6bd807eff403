/*
 * Adds one description line to the carousel cell: Bind finds it below the cell's name, and
 * Localize fills it after the base class's texts.
 */
#include "commerce/shop/DoubleCoinSPU.h"
#include "engine/asset/Template.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {

void DoubleCoinSPU::Bind(const Layout& layout, const std::string& cell)
{
    ShopPackageUI::Bind(layout, cell);
    descText = layout.Get<Text>(cell + "/descText");
}

void DoubleCoinSPU::Localize()
{
    ShopPackageUI::Localize();
    if (descText)
        descText->SetText(Global::GetLocalData("shop_6"));
}

}  // namespace tov
