#pragma once
#include "commerce/CommercePanel.h"

namespace tov {

/// The attendance board: a gift for each day the player comes back to the café.
class AttendanceCheckPanel : public CommercePanel {
protected:
    const char* TitleKey() const override { return "attendance_title"; }
};

}  // namespace tov
