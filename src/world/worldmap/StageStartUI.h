#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"

namespace tov {

class Button;
class Image;
class Layout;
class ParticleSystem;
class Text;

/// The main screen's new-stage overlay: the new stage's name, icon and dishes, and the start button
/// that puts the overlay away and opens the features tied to the stage.
class StageStartUI : public Component {
public:
    void Bind(const Layout& layout);
    /// Hides the overlay and gives the start button its action.
    void Init();
    /// Shows the overlay for the stage just built.
    void Set();
    void Localize();

    Text* titleText = nullptr;
    Text* title_Desc_Text = nullptr;
    Image* stageIconImage = nullptr;
    Text* stageNameText = nullptr;
    Text* infoText = nullptr;
    std::vector<Image*> foodUIList;
    Button* startButton = nullptr;
    Text* startText = nullptr;
    ParticleSystem* particle = nullptr;

private:
    void OnStart();
};

}  // namespace tov
