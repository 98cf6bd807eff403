#pragma once
#include "foundation/data/BigInt.h"
#include "foundation/ui/UIPanel.h"

namespace tov {

class Button;
class Text;

/// The invitation reward board: the friends the player has invited and what each milestone pays.
/// Until the board's rows come, it shows the gem counter, its frame and an "opening soon" line.
class InviteFriendPanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    /// Appears at once, without the panels' fade.
    void Show() override;
    void Localize() override;
    /// Writes the gems as plain decimal text into the board's counter.
    void UpdateGemUI(const BigInt& amount);

private:
    Button* exitBtn = nullptr;
    Text* titleText = nullptr;
    Text* gemAmountText = nullptr;
    Text* soonText = nullptr;
};

}  // namespace tov
