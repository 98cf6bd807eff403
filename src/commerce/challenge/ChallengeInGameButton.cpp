/*
 * Binds the challenge button's widgets and writes to them on request; a widget missing from the
 * layout is skipped.
 */
#include "commerce/challenge/ChallengeInGameButton.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void ChallengeInGameButton::Bind(const Layout& layout, const std::string& prefix)
{
    challengeButton = layout.Get<Button>(prefix + "challengeButton");
    redDot = layout.Object(prefix + "redDot");
    // The timer text is the caption inside the button, so it is looked up below the button's own
    // path.
    timeText = layout.Get<Text>(prefix + "challengeButton/label");
}

void ChallengeInGameButton::Init()
{
    if (challengeButton) {
        // Clearing first keeps a repeated Init from opening the panel twice per click.
        challengeButton->onClick.RemoveAllListeners();
        challengeButton->onClick.AddListener([] { UIHandler::ShowPanel("ChallengePanel"); });
    }
}

void ChallengeInGameButton::Setting(bool on) { gameObject().SetActive(on); }

void ChallengeInGameButton::UpdateRedDotUI(bool on)
{
    if (redDot)
        redDot->SetActive(on);
}

void ChallengeInGameButton::UpdateTimerText(std::string_view text)
{
    if (timeText)
        timeText->SetText(text);
}

}  // namespace tov
