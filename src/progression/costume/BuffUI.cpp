/*
 * Fills one bonus row from ready-made texts, taking its colours by grade from the costume panel;
 * Bind has to find the parts before Init can show anything.
 */
#include "progression/costume/BuffUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIHandler.h"
#include "progression/costume/CostumePanel.h"

namespace tov {

void BuffUI::Bind(const Layout& layout)
{
    buffImage = layout.Get<Image>("buffImage");
    levelText = layout.Get<Text>("buffImage/levelText");
    explainText = layout.Get<Text>("explainText");
    lockIcon = layout.Object("lockIcon");
}

void BuffUI::Init(int grade, const std::string& level, const std::string& explain, bool on)
{
    const CostumePanel* registry = UIHandler::GetPanel<CostumePanel>();
    // When there is no costume panel to ask, the colours stay as they were, while the texts and
    // the lock are still set.
    if (buffImage && registry)
        buffImage->color = registry->GetGradeColor(grade);
    if (levelText) {
        levelText->SetText(level);
        if (registry)
            levelText->style.outlineColor = registry->GetGradeOutlineColor(grade);
    }
    if (explainText)
        explainText->SetText(explain);
    buffOn = on;
    if (lockIcon)
        lockIcon->SetActive(!on);
}

}  // namespace tov
