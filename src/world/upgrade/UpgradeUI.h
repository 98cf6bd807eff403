#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "world/upgrade/UpgradeRows.h"

namespace tov {

class Button;
class GameObject;
class Image;
class Layout;
class Text;

/// One row of the upgrade list (and the main screen's bottom bar): the kind's picture, the dish's
/// for a dish's upgrade, the name, what it does, and the coin button, covered while the coins are
/// short.
class UpgradeUI : public Component {
public:
    /// Takes the row's parts from its own objects.
    void Bind(const Layout& layout);
    /// Shows the row and makes its button buy it with coins.
    void Init(const BarUpdateData& row);
    /// The kind's description, formatted with the arguments.
    void SetDesc(const std::vector<std::string>& arguments);
    /// `on`: the price can be paid, and the cover goes; the button takes presses again.
    void Setting(bool on);
    void Localize();
    /// Presses the buy button's action, as the main screen's bar does for the row it shows.
    void Buy();

    /// Fills a row's or the instant slot's name, description and pictures from the row.
    static void Fill(const BarUpdateData& row, Image* foodIcon, Image* icon, Text* name, Text* desc);
    /// The description's arguments of the row's kind; false (logged) for a kind the game does not know.
    static bool DescArguments(const BarUpdateData& row, std::vector<std::string>& arguments);
    /// Sends ten gems from the bought button into the popup's piggy bank, once the gem shop is open.
    static void PiggyGems(const Button* from);

    BarUpdateData pantrel;
    Image* foodIcon = nullptr;
    Image* Icon_Image = nullptr;
    Text* Upgrade_NameText = nullptr;
    Text* Upgrade_Text = nullptr;
    Button* UpgradeButton = nullptr;
    Text* CostText = nullptr;
    GameObject* disabledUI = nullptr;
    Text* disabledCostText = nullptr;

private:
    void SetPrice();
    /// Pressed once: dead until the list is refreshed.
    bool pressed = false;
};

}  // namespace tov
