/*
 * Keeps the bubble's text key, so that Localize can look the line up again after a language
 * change, and reports the bubble's end to the tutorial's list.
 */
#include "progression/tutorial/WorldDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {

void WorldDialogUI::Awake()
{
    if (!text)
        text = gameObject().FindDeepComponent<Text>("text");
}

void WorldDialogUI::Set(std::string_view key, float x, float y, bool reverse)
{
    textLocalKey = std::string(key);
    Localize();
    transform().SetLocalPosition({x, y, 0});
    if (reverse) {
        glm::vec3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
        // The mirrored parent would mirror the letters too; a second -1 on x cancels it: -1 * -1 =
        // 1.
        if (text)
            text->transform().SetLocalScale({-1, 1, 1});
    }
    gameObject().SetActive(true);
}

void WorldDialogUI::Localize()
{
    if (text)
        text->SetText(Global::GetLocalData(textLocalKey));
}

void WorldDialogUI::OnDestroy()
{
    // At shutdown the manager may be gone first, and then there is no list to leave.
    if (TutorialManager::HasInstance())
        TutorialManager::Instance().RemoveDialogList(*this);
}

}  // namespace tov
