#pragma once
#include <cstdint>
#include "engine/core/Component.h"
#include "world/upgrade/UpgradeRows.h"

namespace tov {

class Button;
class GameObject;
class Image;
class Layout;
class Text;

/// The instant slot above the upgrade list: the next unbought upgrade for gems, while the coins are
/// short, a gem buying a few seconds of the stage's income.
class ImmediatelyUpgradeUI : public Component {
public:
    void Bind(const Layout& layout);
    /// An empty row, the title, and the cover opening the gem offer.
    void Init();
    /// Offers the row; then `Check`.
    void Setting(const BarUpdateData& row);
    /// The gem price and whether the slot shows.
    void Check();
    /// Nothing is left to offer: the slot hides.
    void TempNull();
    void Localize();
    /// The gem price of a row at a revenue a second: 0 when there is no revenue, whatever the price.
    static int64_t GemCost(const BarUpdateData& row, double revenuePerSecond, double secondsPerGem);

    Text* titleText = nullptr;
    BarUpdateData barData;
    Text* upgradeNameText = nullptr;
    Text* upgradeContentText = nullptr;
    Image* foodIcon = nullptr;
    Image* Icon_Image = nullptr;
    Button* upgradeButton = nullptr;
    Button* disableButton = nullptr;
    Text* diableText = nullptr;
    Text* costText = nullptr;
    int64_t cost = 0;
    bool tempNull = false;

private:
    void Buy();
    bool pressed = false;
};

}  // namespace tov
