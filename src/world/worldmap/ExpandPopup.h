#pragma once
#include "foundation/ui/UIPopup.h"
#include "world/stage/StageData.h"

namespace tov {

class Button;
class Image;
class Text;

/// Offers the move to the next stage: the stage played and the one after it with their pictures and
/// names, the goal, the reward, a button to the world map and the button that moves on.
class ExpandPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;
    /// Fills the window for the stage played (`current`) and the one after it.
    void Set(const StageData& current, const StageData& next);
    /// The move-on button takes taps only once every dish of the stage is at its goal.
    void UpdateExpandButton(bool on);

    Image* currentStageIconImage = nullptr;
    Text* currentStageNameText = nullptr;
    Image* nextStageIconImage = nullptr;
    Text* nextStageNameText = nullptr;
    Text* goalText = nullptr;
    Image* rewardImage = nullptr;
    Text* rewardCountText = nullptr;
    Button* worldMapButton = nullptr;
    Button* expandButton = nullptr;

private:
    void LocalizeStages();

    StageData currentStage;
    StageData nextStage;
    bool filled = false;
    Text* titleText = nullptr;
    Text* currentTitleText = nullptr;
    Text* nextTitleText = nullptr;
    Text* questionText = nullptr;
    Text* noticeText = nullptr;
    Text* rewardTitleText = nullptr;
    Text* expandText = nullptr;
};

}  // namespace tov
