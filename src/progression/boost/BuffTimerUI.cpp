/*
 * Drives one boost chip through two widget pointers that Bind looks up; the setters skip a widget
 * that is null.
 */
#include "progression/boost/BuffTimerUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/SUtil.h"

namespace tov {

// The prefix is joined as it stands, so it must bring its own separator: "wings/" gives
// "wings/icon".
void BuffTimerUI::Bind(const Layout& layout, const std::string& prefix)
{
    icon = layout.Get<Image>(prefix + "icon");
    timeText = layout.Get<Text>(prefix + "timeText");
}

bool BuffTimerUI::UpdateActive()
{
    // Calling an empty std::function would throw, hence the test.
    if (ActiveCheck)
        gameObject().SetActive(ActiveCheck());
    return gameObject().activeSelf();
}

void BuffTimerUI::SetSprite(const Sprite* spr)
{
    if (icon)
        icon->SetSprite(spr);
}

void BuffTimerUI::SetText(float seconds)
{
    if (timeText)
        timeText->SetText(SUtil::GetTimeText(seconds));
}

void BuffTimerUI::SetIcon(std::string_view sprite)
{
    if (icon)
        icon->SetSprite(sprite);
}

}  // namespace tov
