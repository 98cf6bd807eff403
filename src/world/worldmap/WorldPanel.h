#pragma once
#include <vector>
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPanel.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"

namespace tov {

class Button;

/// The world map: the current area with a card for each of its stages, opened from the main screen's expand
/// button.
class WorldPanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;
    /// The area shown, its stages' rows by stage number, and the stage being played.
    void Set(const AreaGameData& _areaData, const std::vector<StageData>& _stageDataList, int _currentStage);

    /// The current stage's card follows the stage gauge; its next button opens once the gauge is full.
    void UpdateGaugeValue(float amount) { gaugeValue = amount; }
    void UpdateExpandButton(bool on) { expandOpen = on; }

    AreaGameData areaData;
    std::vector<StageData> stageDataList;
    int currentStage = 0;
    float gaugeValue = 0;
    bool expandOpen = false;

private:
    OpeningSoon soon;
    Button* exitButton = nullptr;
};

}  // namespace tov
