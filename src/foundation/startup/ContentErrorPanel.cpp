#include "foundation/startup/ContentErrorPanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void ContentErrorPanel::Bind(const Layout& layout)
{
    faultText = layout.Get<Text>("faultText");
}

void ContentErrorPanel::ShowFault(const std::string& fault)
{
    // The screens were never set up, so the title is switched off by hand.
    if (UIHandler::HasInstance())
        if (UIPanel* title = UIHandler::Instance().startPanel)
            title->gameObject().SetActive(false);
    if (faultText)
        faultText->SetText(fault);
    gameObject().SetActive(true);
}

}  // namespace tov
