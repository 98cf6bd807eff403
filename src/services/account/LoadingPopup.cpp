/*
 * Animates the loading word by setting the text with all its dots once and then changing only how
 * many characters are visible. Show reads the word that Localize prepared, so Localize has to run
 * first.
 */
#include "services/account/LoadingPopup.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {
namespace {
constexpr std::string_view kLoadingKey = "common_5";
constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kFullWidthDot = "\u3002";

// The word's own trailing dots would stand before the moving ones: "Loading...".
std::string WithoutTrailingDots(std::string text)
{
    // Repeats until a pass cuts nothing, so mixed endings go too: "Loading.…" loses the ellipsis
    // in the first pass and the dot in the second.
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string_view end : {std::string_view("."), kEllipsis, kFullWidthDot})
            if (text.ends_with(end)) {
                text.erase(text.size() - end.size());
                cut = true;
            }
    }
    return text;
}

int CodePoints(std::string_view text)
{
    int n = 0;
    // Counts the bytes that do not continue a UTF-8 character: "é" is two bytes but counts once.
    for (const unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void LoadingPopup::Bind(const Layout& layout) { loadingText = layout.Get<Text>("loadingText"); }

void LoadingPopup::Localize() { loadingStr = WithoutTrailingDots(Global::GetLocalData(kLoadingKey)); }

void LoadingPopup::Show()
{
    UIBase::Show();
    // Stops a routine left from an earlier Show, so that two never drive the same text.
    StopRoutine(dots);
    dots = StartRoutine(DotsCo());
}

void LoadingPopup::Hide()
{
    StopRoutine(dots);
    UIBase::Hide();
}

Routine LoadingPopup::DotsCo()
{
    if (loadingText == nullptr)
        co_return;
    loadingText->SetText(loadingStr + std::string(dotCount, '.'));
    const int word = CodePoints(loadingStr);
    // shown runs 0, 1, 2, 3 and back to 0, a cycle of one second.
    for (int shown = 0;; shown = (shown + 1) % (dotCount + 1)) {
        loadingText->maxVisibleCharacters = word + shown;
        co_await Seconds(dotSeconds);
    }
}

}  // namespace tov
