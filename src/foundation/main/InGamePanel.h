#pragma once
#include "foundation/ui/UIPanel.h"

namespace tov {

class StageClearUI;
class StageStartUI;

/// The main screen: the restaurant's counters, gauges and buttons over the running stage. It
/// switches on and off at once, without the panels' fade.
class InGamePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Show() override;
    void Hide() override;
    void Localize() override {}

    StageStartUI* startUI = nullptr;
    StageClearUI* clearUI = nullptr;

    bool IsStartUIShown() const;
    bool IsClearUIShown() const;
    /// What the back key does while the new-stage overlay shows: presses its start button.
    void PressStartButton();
};

}  // namespace tov
