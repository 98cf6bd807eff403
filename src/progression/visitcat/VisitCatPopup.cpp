/*
 * Binds the popup's layout, gives its title key to the shared part and writes the gem count as
 * plain digits.
 */
#include "progression/visitcat/VisitCatPopup.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/ui/Text.h"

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

void VisitCatPopup::Localize() { soon.Localize(kTitleKey); }

void VisitCatPopup::UpdateGemUI(int64_t gem)
{
    // Before Bind has run there is no label, and the count is dropped.
    if (gemText)
        gemText->SetText(std::to_string(gem));
}

}  // namespace tov
