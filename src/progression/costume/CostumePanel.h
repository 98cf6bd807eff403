#pragma once
#include <array>
#include <string>
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPanel.h"
#include "platform/Geometry.h"

namespace tov {

class Button;

/// The staff screen: the master cat and the staff cats with their costumes and roles. It also
/// holds the looks of the five costume grades, which every costume cell and detail reads from it,
/// shown or not.
class CostumePanel : public UIPanel {
public:
    static constexpr int kGradeCount = 5;

    void Configure(const Properties& props) override;
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;

    // The looks of grade 1 (common) to 5 (legend); a grade outside those reads grade 1's.
    const std::string& GetGradeButton(int grade) const;
    Color GetGradeColor(int grade) const;
    Color GetGradeOutlineColor(int grade) const;

    /// Gives the selected staff cat a role: 1 either area, 2 the floor, 3 the kitchen. The master
    /// cat, or a slot whose staff cat the player does not own, keeps things as they are.
    void SetType(int type);

    /// The selected cat: 1 the master cat, n ≥ 2 the staff cat whose staff index is n (the number a
    /// costume's wear slot holds).
    int wearing = 1;

private:
    static size_t GradeAt(int grade);
    OpeningSoon soon;
    Button* exitButton = nullptr;
    std::array<std::string, kGradeCount> gradeButtonSpriteArray;
    std::array<Color, kGradeCount> gradeColorArray;
    std::array<Color, kGradeCount> gradeFontMateiralArray;
};

}  // namespace tov
