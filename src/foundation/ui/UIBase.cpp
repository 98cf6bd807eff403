/*
 * Gives screens their default set-up, which writes the texts, and their switching on and off.
 */
#include "foundation/ui/UIBase.h"
#include "engine/core/GameObject.h"

namespace tov {

void UIBase::Init()
{
    init = false;
    Localize();
    init = true;
}

void UIBase::Show() { gameObject().SetActive(true); }

void UIBase::Hide() { gameObject().SetActive(false); }

}  // namespace tov
