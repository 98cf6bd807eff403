#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// Tells why a costume gift of the attendance board cannot be claimed yet.
class AttendanceNoticePopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "attendance_notice_title"; }
};

}  // namespace tov
