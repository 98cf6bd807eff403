#include "progression/visitcat/VisitCatPopup.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameManager.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "door_to_door_sales_popup_1";
}  // namespace

void VisitCatPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
    gemText = layout.Get<Text>("gemPill/label");
}

// The counter is right from the first opening, before any change of the gems has written it.
void VisitCatPopup::Show()
{
    UpdateGemUI(GameManager::GetGemAmount());
    UIPopup::Show();
}

void VisitCatPopup::Localize() { soon.Localize(kTitleKey); }

void VisitCatPopup::UpdateGemUI(int64_t gem)
{
    if (gemText)
        gemText->SetText(std::to_string(gem));
}

}  // namespace tov
