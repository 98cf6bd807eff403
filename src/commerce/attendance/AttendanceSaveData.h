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

    /// Counts a day of attendance: the first check counts one, a later one counts one more when the
    /// UTC day of the month differs from the last check's. The check is stamped now.
    void AttendanceCheck();
    /// The whole board was claimed on an earlier UTC day than today: the board is over.
    bool IsContentCompleted() const;
    /// One of the days counted so far (at most the board's length) is not claimed yet.
    bool CanReceiveAnyReward() const;
};
BOOST_DESCRIBE_STRUCT(AttendanceSaveData, (),
                      (wholeGiftReceiveCompletedDay, lastAttendanceCheckedDateTime, attendanceCheckedCount,
                       giftReceiveCompletedList))

}  // namespace tov
