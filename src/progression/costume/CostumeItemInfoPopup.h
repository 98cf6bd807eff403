#pragma once
#include <optional>
#include <vector>
#include "foundation/ui/UIPopup.h"
#include "progression/costume/Costume.h"

namespace tov {

class BuffUI;
class Image;
class Text;

/// Tells what a costume is, without letting the player change anything: its picture, grade and
/// kind, its level, its income bonus and the special bonuses it gives, each with the level it
/// unlocks at. Rewards and offers show the costumes they give here.
class CostumeItemInfoPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Hide() override;
    void Localize() override;

    /// Shows `costume` from now on: its own picture and every text. The caller then opens the popup.
    void SetCostume(const Costume& costume);
    const std::optional<Costume>& costume() const { return currentCostume; }
    /// Fills the popup from the costume it holds.
    void DataSetting();

private:
    void BuffSetting(const Costume& costume);

    std::optional<Costume> currentCostume;
    Text* titleText = nullptr;
    Text* nameText = nullptr;
    Text* gradeText = nullptr;
    Image* gradePlate = nullptr;
    Image* typePlate = nullptr;
    Text* typeText = nullptr;
    Image* typeIcon = nullptr;
    Image* frameImage = nullptr;
    Image* costumeIcon = nullptr;
    Text* levelText = nullptr;
    Text* profitText = nullptr;
    Text* profitCaption = nullptr;
    std::vector<BuffUI*> costumeBuffUIList;
};

}  // namespace tov
