#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The attendance board's part of the save: the days counted and the gifts claimed.
struct AttendanceSaveData {
    static constexpr int boardDays = 7;

    std::string wholeGiftReceiveCompletedDay;  ///< empty until the last gift is claimed
    /// A UTC moment as the decimal text of a 64-bit date carrying the UTC mark.
    std::string lastAttendanceCheckedDateTime;
    int32_t attendanceCheckedCount = 0;
    std::vector<bool> giftReceiveCompletedList = std::vector<bool>(boardDays, false);

    /// The last check at the moment the section is made.
    AttendanceSaveData();
};
BOOST_DESCRIBE_STRUCT(AttendanceSaveData, (),
                      (wholeGiftReceiveCompletedDay, lastAttendanceCheckedDateTime, attendanceCheckedCount,
                       giftReceiveCompletedList))

}  // namespace tov
