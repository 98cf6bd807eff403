#pragma once
#include "engine/core/Routine.h"
#include "foundation/ui/UIPanel.h"

namespace tov {

class Image;
class Text;
class Transform;

/// The screen between two stages: the cat walks on to the next café for two seconds while the next
/// stage is built behind it.
class NextStagePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;
    void Show() override;
    void Hide() override;
    /// Shows this screen for two seconds of game time, then the main screen.
    Routine Next();

private:
    Image* sr = nullptr;       ///< the picture of the change
    Transform* ps = nullptr;   ///< the sparkles around it
    Text* movingText = nullptr;
};

}  // namespace tov
