#include "commerce/shop/TempIAPCat.h"
#include <string>
#include <vector>
#include "commerce/shop/TempIAPCatPopup.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
/// What the package dresses staff cat 3 in: a captain's cap, a sailor collar and a spyglass.
const std::vector<std::string> kPackageCostumes = {"head/head_004", "cloth/cloth_104", "hand/hand_204"};
}  // namespace

void TempIAPCat::Awake()
{
    MapCat::Awake();
    if (!arrow)
        arrow = gameObject().FindDeep("arrow");
}

void TempIAPCat::Init()
{
    touch = false;
    if (arrow)
        arrow->SetActive(true);
    Dress(kPackageCostumes);
    Hide();
}

void TempIAPCat::Delete() { Hide(); }

void TempIAPCat::Interact()
{
    if (!touch) {
        touch = true;
        if (arrow)
            arrow->SetActive(false);
    }
    if (UIHandler::HasInstance())
        UIHandler::ShowPopup<TempIAPCatPopup>();
}

}  // namespace tov
