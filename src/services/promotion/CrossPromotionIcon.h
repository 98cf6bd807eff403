#pragma once
#include "engine/core/Component.h"

namespace tov {

class Button;
class Image;

/// The main screen's icon of the studio's other game, for players whose device speaks one of the
/// languages it is offered in. A press opens the promotion popup.
class CrossPromotionIcon : public Component {
public:
    /// The start-up's set-up, once per start: whether the icon shows, its picture and its press.
    void CrossPromotionIcon_Setting();
    /// Shows the icon only for a device set to Japanese, Korean or Traditional Chinese, and only
    /// where a content server holds its picture.
    void Init();

private:
    /// The picture and the button, taken on first use: the icon may never have been switched on.
    void Resolve();
    Image* iconImage = nullptr;
    Button* iconButton = nullptr;
};

}  // namespace tov
