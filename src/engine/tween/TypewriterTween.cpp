// Kept apart from the other shortcuts: it is the one that needs the label's code, so a program that
// never types text out does not have to link it.
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace tov {

Tween Tweens::Typewriter(Text& text, float duration)
{
    auto get = [&text] { return text.maxVisibleCharacters; };
    auto set = [&text](const int& n) { text.maxVisibleCharacters = n; };
    Tween tween = To(text, get, set, text.characterCount(), duration);
    static_cast<PropertyTween<int>&>(*tween.core()).from = 0;
    return tween.SetEase(Ease::Linear);
}

}  // namespace tov
