#pragma once
#include "service/cat/Cat.h"

namespace tov {

/// A plain kitchen-kind worker in the chef's hat and coat, at the area's walking speed.
class ChefCat : public Cat {
public:
    void SetMoveData() override;
    void ValueSetting() override;
};

}  // namespace tov
