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

/// The main screen's stage-clear overlay: the cleared stage with its dishes, and the buttons that end
/// the stage.
class StageClearUI : public Component {
public:
    void Bind(const Layout& layout);
    /// Hides the overlay; its next and back buttons share one action that ends the stage.
    void Init();
    /// Shows the overlay for the current stage.
    void Set();
    void Localize();

    Text* titleText = nullptr;
    Image* stageIconImage = nullptr;
    Text* infoText = nullptr;
    std::vector<Image*> foodUIList;
    Button* backButton = nullptr;
    Button* nextButton = nullptr;
    Text* nextText = nullptr;
    Text* backText = nullptr;
    ParticleSystem* particle = nullptr;

private:
    void LocalizeNextText();
};

}  // namespace tov
