/*
 * Dresses the seller, leaves it hidden after Init, and leads both a tap and the tutorial's press
 * to the same popup. The red dot is worked out from the save only when UpdateRedDot runs, so a
 * change to purchasedItems shows after the next call.
 */
#include "progression/visitcat/VisitCat.h"
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/visitcat/VisitCatPopup.h"

namespace tov {
namespace {
/// A cap, a black waistcoat and the tray of goods.
const std::vector<std::string> kSellerCostumes = {"head/head_002", "cloth/cloth_102", "hand/hand_202"};
}  // namespace

void VisitCat::Awake()
{
    MapCat::Awake();
    if (!reddot)
        reddot = gameObject().FindDeep("reddot");
}

void VisitCat::Init()
{
    Dress(kSellerCostumes);
    UpdateRedDot();
    Off();
}

void VisitCat::Off() { Hide(); }

void VisitCat::Interact()
{
    if (UIHandler::HasInstance())
        UIHandler::ShowPopup<VisitCatPopup>();
}

void VisitCat::OnClickButton()
{
    TouchTween();
    Interact();
}

void VisitCat::UpdateRedDot()
{
    const std::vector<bool>& taken = DataManager::GetSaveData().visitCatSystemSaveData.purchasedItems;
    // Slot 0 alone decides, and an empty list counts as not taken: {} and {false, true} show the
    // dot, {true, false} hides it.
    if (reddot)
        reddot->SetActive(taken.empty() || !taken.front());
}

}  // namespace tov
