#pragma once
#include "world/worldmap/StageCardUI.h"

namespace tov {

class Button;
class Layout;
class Text;

/// The main screen's stage-clear overlay: the cleared stage with its dishes, and the buttons that end
/// the stage.
class StageClearUI : public StageCardUI {
public:
    void Bind(const Layout& layout);
    /// Hides the overlay; its next and back buttons share one action that ends the stage.
    void Init();
    /// Shows the overlay for the current stage.
    void Set();
    void Localize();

    Button* backButton = nullptr;
    Button* nextButton = nullptr;
    Text* nextText = nullptr;
    Text* backText = nullptr;

private:
    void LocalizeNextText();
};

}  // namespace tov
