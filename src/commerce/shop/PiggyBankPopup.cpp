#include "commerce/shop/PiggyBankPopup.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"

namespace tov {

void PiggyBankPopup::Bind(const Layout& layout)
{
    CommercePopup::Bind(layout);
    currentGemText = layout.Get<Text>("gemUI/label");
    infoText = layout.Get<Text>("infoText");
}

void PiggyBankPopup::Show()
{
    CommercePopup::Show();
    Setting();
}

void PiggyBankPopup::Localize()
{
    CommercePopup::Localize();
    if (infoText)
        infoText->SetText(Global::GetLocalData("piggybank_desc_4"));
}

void PiggyBankPopup::Setting()
{
    if (currentGemText)
        currentGemText->SetText(std::to_string(DataManager::GetSaveData().bmSaveData.piggyBank.gem));
}

}  // namespace tov
