/*
 * Shows an amount as money text and redraws the label only when the amount differs from the one
 * last shown.
 */
#include "foundation/util/BigIntTest.h"
#include <charconv>
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/ui/Text.h"
#include "foundation/util/SUtil.h"

namespace tov {

void BigIntTest::Configure(const Properties& props)
{
    std::string text;
    if (!props.Read("new_amount", text))
        return;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, new_amount);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 and only the end
    // check rejects it.
    if (ec != std::errc() || ptr != end || text.empty())
        props.Fail("new_amount", "is not a decimal 64-bit integer");
}

void BigIntTest::Start()
{
    if (!tmGold)
        tmGold = GetComponent<Text>();
    // Drawn at once, because Update skips an amount of 0.
    shown = 0;
    Show();
}

void BigIntTest::Update()
{
    if (shown == new_amount)
        return;
    shown = new_amount;
    Show();
}

void BigIntTest::Show()
{
    if (Text* label = tmGold.get())
        label->SetText(SUtil::GetMoneyText(shown));
}

}  // namespace tov
