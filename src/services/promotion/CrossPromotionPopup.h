#pragma once
#include <string>
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class Image;
class Text;

/// A picture of the studio's other game with a button to its store page. The P key opens it, and so
/// does the main screen's promotion icon.
class CrossPromotionPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Show() override;
    void Localize() override;
    /// The start-up's set-up, once per start: the promoted edition by the device's language, its
    /// picture and the install button.
    void CrossPromotionPopup_Set();

    const std::string& PromotionAppId() const { return promotionAppId; }

private:
    void Install();
    Text* titleText = nullptr;
    Text* descText = nullptr;
    Image* promotionImage = nullptr;
    Button* installButton = nullptr;
    Text* installText = nullptr;
    std::string promotionAppId;
};

}  // namespace tov
