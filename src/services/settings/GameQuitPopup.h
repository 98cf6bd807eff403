#pragma once
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class Text;

/// Asks whether to leave the game. The back key opens it; "Stay" and the back key close it.
class GameQuitPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;
    /// Ends the application, as the player asked.
    void QuitGame();

private:
    Text* titleText = nullptr;
    Text* quitText = nullptr;
    Text* reassureText = nullptr;
    Text* confirmText = nullptr;
    Text* cancelText = nullptr;
    Button* quitButton = nullptr;
    Button* cancelButton = nullptr;
};

}  // namespace tov
