#pragma once
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/ui/UIPanel.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"

namespace tov {

class Button;
class GameObject;
class Image;
class ScrollRect;
class StageUI;
class Text;

/// The world map: the current area's picture and name, how far the player has come in it, and a card
/// for each of its stages (`StageUI`), stage 1 at the bottom; opened from the main screen's expand
/// button. Its pass button opens the area pass.
class WorldPanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Localize() override;
    /// The area shown, its stages' rows by stage number, and the stage being played; called for each
    /// stage built.
    void Set(const AreaGameData& _areaData, const std::vector<StageData>& _stageData, int _currentStageCount);

    /// The current stage's card follows the stage gauge; its next button opens once the gauge is full.
    void UpdateGaugeValue(float amount);
    void UpdateExpandButton(bool on);

    /// The scroll position that shows the card of a stage: stage 1 at the bottom, 7 at the top.
    static float ScrollTarget(int stageCount);

    AreaGameData areaData;
    std::vector<StageData> stageData;
    int currentStageCount = 0;
    std::vector<StageUI*> stageUIList;
    ScrollRect* stageScroll = nullptr;
    Button* battlePassPopupOpenButton = nullptr;
    GameObject* redDot = nullptr;

private:
    StageUI* CurrentCard() const;
    void LocalizeArea();
    Routine ScrollCo(float target);

    RoutineHandle scrolling;
    bool hasArea = false;
    Button* exitButton = nullptr;
    Image* areaBackgroundImage = nullptr;
    Text* areaNameText = nullptr;
    Text* stageProgressText = nullptr;
    Text* titleText = nullptr;
};

}  // namespace tov
