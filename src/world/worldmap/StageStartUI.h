#pragma once
#include "engine/core/Component.h"

namespace tov {

class Button;
class Layout;

/// The main screen's new-stage overlay: the new stage's name, goal and dishes, and the start button
/// that opens the features tied to the stage.
class StageStartUI : public Component {
public:
    void Bind(const Layout& layout, const std::string& prefix);
    /// Hides the overlay and gives the start button its action: the overlay goes and play begins.
    void Init();
    Button* startButton = nullptr;
};

}  // namespace tov
