#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "platform/Geometry.h"

namespace tov {

class Button;
class CCButton;
class CookingStar;
class CookingTable;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

/// The small panel over a cooking table, opened by a tap on the table. Before the table is unlocked
/// it shows the dish and its unlock price; afterwards the level, the cooking time, the price of a
/// dish, the level-up price with a button that repeats while held, and the stars toward the next
/// bonus. Only one panel is open at a time: the menu remembers which.
class CookingUI : public Component {
public:
    /// The hold-to-repeat level-up: seconds between the first repeats, and how many come slowly.
    static constexpr float kRepeatInterval = 0.15f;
    static constexpr int kSlowRepeats = 7;
    /// How far the windows move in when the panel would stick out of the screen.
    static constexpr float kFitShift = 140;
    /// The share of the screen's height under the main screen's top bar and stage gauge.
    static constexpr float kRoomBelowTopBar = 0.85f;
    /// The star template, one made per star of the table.
    static constexpr const char* starTemplate = "templates/world/CookingStar";

    /// Takes its table and builds both views, closed.
    void Init(CookingTable& table);
    /// A tap on the table: opens the view of its level, or closes the open panel. Nothing while a
    /// view is still growing or shrinking.
    void UIClick(int currentLevel);
    /// Both views refreshed.
    void UpdateCookingUI();
    /// The unlock button can be pressed while the coins suffice.
    void UpdateUnLockUI();
    /// The level, time, price and cost texts, the level-up button and the star gauge.
    void UpdateUpgradeUI();
    /// A view grows in (only from nothing) or shrinks away (only from its full size).
    void UIObjectOn(Transform& target);
    void UIObjectOff(Transform& target);
    /// Both views closed.
    void OffUI();
    /// A level-up earned a star: it lights, the bonus shows and the gems fly to the gem counter.
    void GradeUp(int gainGemAmount);
    /// The bonus badge shows for a second.
    void CallBonusUI();
    void Localize();
    /// Moves both windows in when a corner of the level-up window lies off the screen; a panel
    /// that would stand under the main screen's top bar goes below its table.
    void FitScreen();
    /// The panel stands below its table.
    bool IsBelow() const { return below; }
    /// A view is growing or shrinking.
    bool Tween() const { return tween; }
    /// The table's replay of a saved level lights its stars without a bonus.
    void LightStar(int index);

    bool isShow = false;
    Ref<GameObject> upgradeObject;
    Ref<RectTransform> upgradeWindow;
    Ref<Text> foodNameText;
    Ref<Text> currentLevelText;
    Ref<Text> makingTimeText;
    Ref<Text> revenueText;
    Ref<Text> upgradeCostText;
    Ref<Button> upgradeButton;
    Ref<Image> upgradeFoodImage;
    Sequence buttonTween;
    Ref<Transform> starRoot;
    std::vector<Ref<CookingStar>> starList;
    Ref<Image> gaugeFillObject;
    Ref<GameObject> bonusUI;
    Ref<Text> bonusText;
    Ref<RectTransform> gemRect;
    Ref<RectTransform> priceTextArea;
    Ref<GameObject> unlockObject;
    Ref<RectTransform> unlockWindow;
    Ref<Button> unlockButton;
    Ref<Text> unlockFoodText;
    Ref<Image> unlockFoodImage;
    Ref<Text> unlockCostText;
    Ref<CookingTable> cookingTable;

private:
    void FindParts();
    void MakeStars(int count);
    void UnlockAction();
    void UpgradeAction();
    void SetGaugeColor(bool full);
    void PlaceBelow();
    /// A button the coins do not reach (or a complete table's) looks it: the strokes of its texts
    /// and its icons go muted along with its face.
    void SetButtonUsable(Button* button, bool usable);

    /// The captions over the cooking time and the revenue, and the level the next purchase reaches.
    Ref<Text> cookTimeCaption;
    Ref<Text> revenueCaption;
    Ref<Text> nextLevelText;
    bool tween = false;
    bool gaugeFull = false;
    bool below = false;
    Sequence bonusSequence;
    std::vector<Ref<Transform>> shrinking;
    /// The buttons' texts and their strokes as the template gives them.
    struct ButtonStroke {
        Ref<Button> button;
        Ref<Text> text;
        Color stroke;
    };
    std::vector<ButtonStroke> buttonStrokes;
};

}  // namespace tov
