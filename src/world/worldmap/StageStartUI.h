#pragma once
#include "world/worldmap/StageCardUI.h"

namespace tov {

class Button;
class Layout;
class Text;

/// The main screen's new-stage overlay: the new stage's name, icon and dishes, and the start button
/// that puts the overlay away and opens the features tied to the stage.
class StageStartUI : public StageCardUI {
public:
    void Bind(const Layout& layout);
    /// Hides the overlay and gives the start button its action.
    void Init();
    /// Shows the overlay for the stage just built.
    void Set();
    void Localize();

    Text* title_Desc_Text = nullptr;
    Text* stageNameText = nullptr;
    Button* startButton = nullptr;
    Text* startText = nullptr;

private:
    void OnStart();
};

}  // namespace tov
