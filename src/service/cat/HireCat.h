#pragma once
#include "service/cat/Cat.h"
#include "service/cat/CostumeWorkValues.h"

namespace tov {

/// The hired manager cat: it works with its own costume values, and its dishes sell for its
/// profit value times its hire bonus while the hire runs.
class HireCat : public Cat, public CostumeWorkValues {
public:
    float profitValue = 1;
    float profitAdd_Hire_Costume = 1;

    void SetMoveData() override;
    void ValueSetting() override;
};

}  // namespace tov
