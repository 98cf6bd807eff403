/*
 * Draws a read-only view of one costume from a copy it holds. SetCostume stores the copy and fills
 * the popup through DataSetting, which hands the bonus rows to BuffSetting; Localize runs the same
 * path again, so the texts follow the language. Bind has to come first, since parts it did not
 * find are skipped when filling. Hide gives the copy up, and from then on there is nothing to draw
 * until the next SetCostume.
 */
#include "progression/costume/CostumeItemInfoPopup.h"
#include <algorithm>
#include <array>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/ui/UIHandler.h"
#include "progression/costume/BuffUI.h"
#include "progression/costume/CostumeManager.h"
#include "progression/costume/CostumePanel.h"

namespace tov {

namespace {

constexpr const char* kTitleKey = "costume_info_title";
constexpr const char* kLevelKey = "common_16";
constexpr const char* kProfitCaptionKey = "costume_info_profit";
constexpr const char* kProfitFormat = "+{0}%";
constexpr const char* kIconFolder = "ItemIconFolder/";
constexpr float kPercent = 100;
// The picture (a plain costume of the kind) and the text key of each kind of costume, in kind order:
// hat, clothing, accessory.
constexpr std::array<const char*, 3> kTypeSprites{"ItemIconFolder/costume_1", "ItemIconFolder/costume_101",
                                                  "ItemIconFolder/costume_201"};
constexpr std::array<const char*, 3> kTypeKeys{"costume_type_1", "costume_type_2", "costume_type_3"};

// Kinds count from 1 and the arrays from 0, so kind 3 gives place 2. A kind outside 1 to 3, such
// as the 0 of a costume without a table row, falls back to place 0, the hat.
size_t TypeAt(CostumeType type)
{
    const int t = int(type);
    return t >= 1 && t <= int(kTypeSprites.size()) ? size_t(t - 1) : 0;
}

}  // namespace

void CostumeItemInfoPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    nameText = layout.Get<Text>("nameText");
    gradePlate = layout.Get<Image>("gradePlate");
    gradeText = layout.Get<Text>("gradePlate/label");
    typePlate = layout.Get<Image>("typePlate");
    typeText = layout.Get<Text>("typePlate/label");
    typeIcon = layout.Get<Image>("typePlate/icon");
    frameImage = layout.Get<Image>("frameImage");
    costumeIcon = layout.Get<Image>("frameImage/costumeIcon");
    levelText = layout.Get<Text>("levelText");
    profitText = layout.Get<Text>("profitText");
    profitCaption = layout.Get<Text>("profitCaption");
    costumeBuffUIList.clear();
    layout.root().GetComponentsInChildren(costumeBuffUIList, true);
    // Each row gets a layout rooted at its own object, so the paths in BuffUI::Bind are looked up
    // within that row and not from the popup's root.
    for (BuffUI* row : costumeBuffUIList)
        row->Bind(Layout(row->gameObject(), layout.file()));
}

void CostumeItemInfoPopup::SetCostume(const Costume& costume)
{
    // A copy is kept so that a preview can be shown after the caller's own object is gone: the
    // copy shares the preview's record and keeps it alive.
    currentCostume.emplace(costume);
    DataSetting();
}

void CostumeItemInfoPopup::Hide()
{
    // With the copy gone, a later Localize renews just the title and the profit caption, and
    // costume() is empty.
    currentCostume.reset();
    UIPopup::Hide();
}

void CostumeItemInfoPopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    if (profitCaption)
        profitCaption->SetText(Global::GetLocalData(kProfitCaptionKey));
    // The name, grade, kind and bonus texts are looked up by key while filling, so a change of
    // language needs the whole fill again.
    if (currentCostume)
        DataSetting();
}

void CostumeItemInfoPopup::DataSetting()
{
    if (!currentCostume)
        return;
    const Costume& costume = *currentCostume;
    const int grade = costume.costumeData.Grade;
    if (nameText)
        nameText->SetText(Global::GetLocalData(costume.costumeData.Name));
    if (gradeText)
        gradeText->SetText(Global::GetLocalData(costume.costumeGradeData.Name));
    if (levelText)
        levelText->SetText(
            LocalFormat(Global::GetLocalData(kLevelKey), costume.Record().Level, costume.Max_Level));
    if (profitText)
        // The bonus in its shortest form: 24 shows as +24%, 2.5 as +2.5%.
        profitText->SetText(LocalFormat(kProfitFormat, fmt::format("{:g}", costume.myProfit * kPercent)));
    if (costumeIcon)
        costumeIcon->SetSprite(kIconFolder + costume.costumeData.Icon);
    const size_t type = TypeAt(costume.Type);
    if (typeIcon)
        typeIcon->SetSprite(kTypeSprites[type]);
    if (typeText)
        typeText->SetText(Global::GetLocalData(kTypeKeys[type]));
    // Grade colours and frames belong to the costume panel. Without it the plates and the frame
    // keep the look they had, and the rest of the popup is still filled.
    if (const CostumePanel* registry = UIHandler::GetPanel<CostumePanel>()) {
        for (Image* plate : {gradePlate, typePlate})
            if (plate)
                plate->color = registry->GetGradeColor(grade);
        // A grade with no frame name leaves the present sprite in place.
        if (frameImage && !registry->GetGradeButton(grade).empty())
            frameImage->SetSprite(registry->GetGradeButton(grade));
    }
    BuffSetting(costume);
}

// One row per bonus the costume's grade unlocks. A grade that lists more unlock levels than the
// costume has bonuses shows only the bonuses there are.
void CostumeItemInfoPopup::BuffSetting(const Costume& costume)
{
    const BuffGameData& buffs = costume.BuffData;
    // With unlock levels "5,10" and a single bonus this is min(2, 1) = 1 row.
    const size_t shown = std::min(buffs.buffLevelList.size(), buffs.buffTypeList.size());
    for (size_t i = 0; i < costumeBuffUIList.size(); ++i) {
        BuffUI* row = costumeBuffUIList[i];
        // The rows are reused from one costume to the next, so each is switched on or off every
        // time; otherwise a costume with one bonus would still show the second row of the costume
        // before it.
        row->gameObject().SetActive(i < shown);
        if (i >= shown)
            continue;
        const int32_t type = buffs.buffTypeList[i];
        const int32_t value = buffs.buffValueList[i];
        const CostumeDB::BuffTypeData* kind = CostumeManager::GetBuffTypeData(type);
        // A kind without a row in the text table gives an empty format, and the row still gets its
        // level and lock.
        const std::string format = kind ? Global::GetLocalData(kind->Desc) : std::string();
        const std::string name = Global::GetLocalData(costume.costumeData.Name);
        // The double profit text is offered three arguments: the costume's name, the value and the
        // product. A Profit_Add of 12 with a value of 2 gives 24 as the third. Other kinds get the
        // value alone.
        const std::string explain = BuffType(type) == BuffType::DoubleProfit
            ? LocalFormat(format, name, value, costume.Profit_Add * value)
            : LocalFormat(format, value);
        const int32_t unlock = buffs.buffLevelList[i];
        // The same comparison as in Costume::Setting: a bonus with unlock level 5 is locked at 4
        // and open at 5.
        const bool on = costume.Record().Level >= unlock;
        row->Init(costume.costumeData.Grade, std::to_string(unlock), explain, on);
    }
}

}  // namespace tov
