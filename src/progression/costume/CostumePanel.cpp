#include "progression/costume/CostumePanel.h"
#include <algorithm>
#include <sstream>
#include "engine/asset/Template.h"
#include "engine/core/Properties.h"
#include "engine/ui/Button.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

namespace {

constexpr const char* kTitleKey = "costume_panel_title";

/// The words of a list written one after another with spaces between them.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

}  // namespace

// The grades' looks are the scene's: "gradeFrames", "gradeColors" and "gradeOutlines" each list the
// five grades in order.
void CostumePanel::Configure(const Properties& props)
{
    std::string text;
    if (props.Read("gradeFrames", text)) {
        const auto words = Words(text);
        if (words.size() != kGradeCount)
            props.Fail("gradeFrames", "names five pictures, one per grade");
        for (size_t i = 0; i < std::min(words.size(), gradeButtonSpriteArray.size()); ++i)
            gradeButtonSpriteArray[i] = words[i];
    }
    auto colours = [&](const char* name, std::array<Color, kGradeCount>& out) {
        if (!props.Read(name, text))
            return;
        const auto words = Words(text);
        if (words.size() != kGradeCount)
            props.Fail(name, "lists five colours, one per grade");
        for (size_t i = 0; i < std::min(words.size(), out.size()); ++i)
            if (!ParseColor(words[i], out[i]))
                props.Fail(name, "holds a word that is not a colour");
    };
    colours("gradeColors", gradeColorArray);
    colours("gradeOutlines", gradeFontMateiralArray);
}

void CostumePanel::Bind(const Layout& layout)
{
    soon.Bind(layout);
    exitButton = layout.Get<Button>("exitButton");
}

void CostumePanel::Init()
{
    // A page's close button goes back to the restaurant, as the back key does.
    if (exitButton)
        exitButton->onClick.AddListener([] { UIHandler::ShowPanel<InGamePanel>(); });
    wearing = 1;
    UIPanel::Init();
}

void CostumePanel::Localize() { soon.Localize(kTitleKey); }

size_t CostumePanel::GradeAt(int grade)
{
    return grade >= 1 && grade <= kGradeCount ? size_t(grade - 1) : 0;
}

const std::string& CostumePanel::GetGradeButton(int grade) const
{
    return gradeButtonSpriteArray[GradeAt(grade)];
}

Color CostumePanel::GetGradeColor(int grade) const { return gradeColorArray[GradeAt(grade)]; }

Color CostumePanel::GetGradeOutlineColor(int grade) const { return gradeFontMateiralArray[GradeAt(grade)]; }

// The staff cat is found by its staff index, not by its place in the list: a player may own staff
// cat 3 without staff cat 2, and the place would then name another cat or none.
void CostumePanel::SetType(int type)
{
    if (wearing < 2)
        return;
    auto& staff = DataManager::GetSaveData().catSaveData.staffList;
    auto it = std::ranges::find(staff, wearing, &StaffData::staffIndex);
    if (it == staff.end())
        return;
    it->currentType = StaffData::StaffType(type);
}

}  // namespace tov
