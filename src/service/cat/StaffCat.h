#pragma once
#include <string>
#include "service/cat/CostumeCat.h"

namespace tov {

/// An owned staff cat on the stage. Its costumes dress it and count for the restaurant, but their
/// bonuses for the cat itself do not act on it: it works at the area's plain speed and values.
class StaffCat : public CostumeCat {
public:
    void SetMoveData() override;
    void ValueSetting() override;
    /// Puts on a staff cat's body: the fur skin of the cat rig that the staff index is drawn in.
    void SetSkeleton(const std::string& _skeleton);
    /// The body put on last.
    const std::string& Body() const { return body; }

private:
    std::string body;
};

}  // namespace tov
