#pragma once
#include "engine/core/Component.h"

namespace tov {

class Button;
class Layout;

/// The main screen's stage-clear overlay, whose next button ends the stage.
class StageClearUI : public Component {
public:
    void Bind(const Layout& layout, const std::string& prefix);
    /// Hides the overlay; its next and back buttons both hide it and end the stage.
    void Init();
    Button* backButton = nullptr;
    Button* nextButton = nullptr;
};

}  // namespace tov
