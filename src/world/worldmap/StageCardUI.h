#pragma once
#include <string_view>
#include <vector>
#include "engine/core/Component.h"

namespace tov {

class Image;
class Layout;
class ParticleSystem;
class Text;

/// What the main screen's two stage cards share: the title, the current stage's picture, a line of
/// text, the stage's dishes and the sparkles that burst when the card opens.
class StageCardUI : public Component {
public:
    Text* titleText = nullptr;
    Image* stageIconImage = nullptr;
    Text* infoText = nullptr;
    std::vector<Image*> foodUIList;
    ParticleSystem* particle = nullptr;

protected:
    /// Binds the shared parts by name within the card's own object, and gives that layout to the card.
    Layout BindCard(const Layout& screen);
    /// Shows the card with the current stage's picture and dishes, and starts the sparkles; whether
    /// the stage has dishes to show.
    bool ShowCard();
    /// Stops the sparkles and hides the card.
    void HideCard();
    static void SetText(Text* label, std::string_view key);
};

}  // namespace tov
