#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "world/stage/StageData.h"

namespace tov {

class Button;
class GameObject;
class Image;
class Layout;
class StageFoodUI;
class Text;

/// One stage's card on the world map: its picture, name, goal, dishes and reward, in one of three
/// looks: complete (a stage behind the player), open (the stage being played, with its gauge and the
/// next button that leads to the stage-clear overlay) and locked (a stage still ahead).
class StageUI : public Component {
public:
    /// Takes the card's parts from its own objects and gives the next button its one action.
    void Bind(const Layout& layout);
    /// Fills the card for a stage's row, in the player's language.
    void Set(const StageData& row);
    void Complete();
    void Open();
    void Lock();
    /// The stage gauge's fill; the full-gauge mark shows at exactly 1.
    void SetGauge(float amount);
    /// Lifts the lock mark from the next button once every dish is at its goal (`on`). On the very
    /// last stage, once its reward is taken, the card shows its closing text in place of the button.
    void SetExpand(bool on);
    void Localize();
    /// The reward's amount as the cards show it ("x30"): a costume is one costume, whatever number
    /// names it.
    static std::string RewardCountText(const StageData& row);

    StageData stageData;
    bool hasRow = false;
    Image* stageIconImage = nullptr;
    Text* stageNameText = nullptr;
    Text* infoText = nullptr;
    GameObject* lockObj = nullptr;
    Button* nextButton = nullptr;
    GameObject* nextLockObj = nullptr;
    Text* nextText = nullptr;
    Image* rewardImage = nullptr;
    Text* rewardCountText = nullptr;
    Text* lock_NextText = nullptr;
    Image* lock_RewardImage = nullptr;
    Text* lock_RewardCountText = nullptr;
    std::vector<StageFoodUI*> stageFoodUIList;
    GameObject* gaugeObj = nullptr;
    Image* gaugeImage = nullptr;
    GameObject* maxGaugeImage = nullptr;
    Text* goalLevelText = nullptr;
    GameObject* completeObj = nullptr;
    Text* completeText = nullptr;
    Text* updateText = nullptr;
    /// The key of the text that `infoText` shows now.
    std::string infoFormat;
    /// The goal's format ("Goal: Lv {0}") in the player's language.
    std::string goalLevelForamt;

private:
    void OnNext();
    void SetInfo(const char* key);
    void SetIconColor(bool grey);
    void SetDishes();
    void SetReward();
    void LocalizeTexts();
};

}  // namespace tov
