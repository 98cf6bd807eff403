#pragma once
#include "service/cat/Cat.h"

namespace tov {

/// The hired manager cat: it works with its own costume values, and its dishes sell for its
/// profit value times its hire bonus while the hire runs.
class HireCat : public Cat {
public:
    float profitValue = 1;
    float profitAdd_Hire_Costume = 1;
    /// Its own costume bonuses to speed and cooking.
    float makingSpeed_CostumeValue = 1;
    float moveSpeed_CostumeValue = 1;
    float perfectFood_CostumeValue = 0;
    float instantFood_CostumeValue = 0;

    void SetMoveData() override;
    void ValueSetting() override;
};

}  // namespace tov
