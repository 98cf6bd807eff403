#pragma once
#include <string>
#include "commerce/CommercePanel.h"

namespace tov {

class Button;
class Text;

/// Announces an open weekend challenge, with the time it has left, and leads to its missions.
class ChallengeStartPanel : public CommercePanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;
    /// Writes the time left once, as the panel is filled; it does not count down.
    void UISet(double remainTime);

protected:
    const char* TitleKey() const override { return "Challenge_Event_5"; }

private:
    Text* descriptionText_1 = nullptr;
    Text* descriptionText_2 = nullptr;
    Text* remainTimeText = nullptr;
    std::string remainTimeFormat;
    Button* startButton = nullptr;
    Text* startText = nullptr;
};

}  // namespace tov
