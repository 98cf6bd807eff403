/*
 * Runs one ad card from its countdown to its close. Bind must succeed before Begin, which uses the
 * bound parts unchecked; Update then adds up unscaled time, reveals the close button and fires the
 * completed callback. The button, the back key and outside callers all meet in Close, and its flag
 * lets the closed callback run once per Begin.
 */
#include "engine/ads/AdCard.h"
#include <algorithm>
#include <cmath>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {
constexpr const char* kBackKey = "Escape";
}  // namespace

bool AdCard::Bind(const Layout& layout)
{
    captionText = layout.Get<Text>("caption/label");
    titleText = layout.Get<Text>("titleText");
    messageText = layout.Get<Text>("messageText");
    countdownText = layout.Get<Text>("countdown/label");
    countdown = layout.Object("countdown");
    closeButton = layout.Get<Button>("closeButton");
    return captionText && titleText && messageText && countdownText && countdown && closeButton;
}

void AdCard::Begin(Setup s)
{
    setup = std::move(s);
    elapsed = 0;
    completedOnce = closing = false;
    // SecondsLeft is never negative, so -1 differs from any count and makes the first running
    // Update write the number.
    shownSeconds = -1;
    // Without this, a card begun a second time would keep its earlier listener too.
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([this] { Close(); });
    closeButton->gameObject().SetActive(setup.closeAfter <= 0);
    WriteTexts();
}

void AdCard::OnEnable()
{
    // The back key belongs to the card while it shows: it is taken before the screens below see it.
    if (Scene* scene = Scene::Current())
        backKeyHook = scene->AddPreUpdate([this] {
            if (Input::KeyDown(kBackKey)) {
                Input::ConsumeKey(kBackKey);
                Close();
            }
        });
}

void AdCard::OnDisable()
{
    // The hook captures this card, so it must not stay in the scene once the card is disabled.
    if (Scene* scene = Scene::Current(); scene && backKeyHook != 0)
        scene->RemoveHook(backKeyHook);
    backKeyHook = 0;
}

void AdCard::Update()
{
    // A closed card stops counting, so closing early can never lead to the completed callback.
    if (closing)
        return;
    elapsed += Time::unscaledDeltaTime();
    if (!completedOnce && elapsed >= setup.seconds) {
        completedOnce = true;
        countdown->SetActive(false);
        WriteTexts();
        if (setup.completed)
            setup.completed();
    }
    if (elapsed >= setup.closeAfter || completedOnce)
        closeButton->gameObject().SetActive(true);
    if (const int left = SecondsLeft(); left != shownSeconds && !completedOnce) {
        shownSeconds = left;
        countdownText->SetText(std::to_string(left));
    }
}

// Rounds up: with 4.8 seconds left it gives 5, and 0 comes only when the time is over.
int AdCard::SecondsLeft() const { return std::max(0, int(std::ceil(setup.seconds - elapsed))); }

bool AdCard::CloseButtonShown() const { return closeButton && closeButton->gameObject().activeSelf(); }

void AdCard::Close()
{
    if (closing)
        return;
    // Set before the callback, so that a call back into Close from there returns at once.
    closing = true;
    if (setup.closed)
        setup.closed();
}

void AdCard::WriteTexts()
{
    const auto text = [this](std::string_view key) {
        return setup.localize ? setup.localize(key) : std::string(key);
    };
    captionText->SetText(text("ad_card_caption"));
    titleText->SetText(text("ad_card_title"));
    const bool rewarded = setup.format == AdFormat::Rewarded;
    if (completedOnce && rewarded)
        messageText->SetText(text("ad_card_reward_earned"));
    else
        messageText->SetText(text(rewarded ? "ad_card_rewarded" : "ad_card_interstitial"));
}

}  // namespace tov
