#pragma once
#include <cstdint>
#include <string>
#include "commerce/CommercePanel.h"
#include "engine/tween/Sequence.h"

namespace tov {

class Button;
class RectTransform;
class Text;

/// The weekend challenge: the player's gems and event money, the time left, and the missions, the
/// event shop and the step track that spend the money.
class ChallengePanel : public CommercePanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Localize() override;

    /// A flying event-money icon has landed: the counter gives a little kick. The money itself was
    /// credited when the mission was claimed.
    void GainEventMoney();
    /// Writes the player's gems; the game manager pushes every change.
    void GemUIUpdate(int64_t gem);
    /// Writes the player's event money.
    void CoinUIUpdate(int64_t money);
    /// Writes the time left, after the "ends in" words.
    void TimerUIUpdate(double seconds);

    /// The event-money counter, where the flying icons land.
    RectTransform* eventMoneyRect = nullptr;

protected:
    const char* TitleKey() const override { return "Challenge_Event_1"; }

private:
    Text* gemAmountText = nullptr;
    Button* gemShopButton = nullptr;
    Text* eventMoneyText = nullptr;
    Text* timerText = nullptr;
    std::string timerFormat;
    Sequence moneyPunch;
};

}  // namespace tov
