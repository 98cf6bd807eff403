#pragma once
#include "engine/core/Routine.h"
#include "foundation/ui/UIPanel.h"

namespace tov {

class Image;
class RectTransform;
class Text;

/// The screen shown while the game starts: the café front, the logo and a loading gauge with the
/// ginger cat riding on its end. Showing it starts the game.
class TitlePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;
    void Show() override;
    void Hide() override;

    /// Asks the game manager to start, once the title is up.
    void GameStart();
    /// Ends after one second of frame time: the title stays that much longer at the end of start-up.
    Routine LoadingCo();
    /// How far start-up has come, 0 to 1: moves the gauge and the percentage.
    void SetProgress(float fraction);
    float progress() const { return shownProgress; }

private:
    void WriteLoadingText();

    Text* loadingText = nullptr;
    Text* buildVersionText = nullptr;
    Text* subtitleText = nullptr;
    /// The subtitle's ribbon, on show once it has its words.
    GameObject* subtitle = nullptr;
    Image* gaugeFill = nullptr;
    RectTransform* gaugeCat = nullptr;
    float shownProgress = 0;
    int shownPercent = -1;
};

}  // namespace tov
