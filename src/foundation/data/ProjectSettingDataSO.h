#pragma once
#include <boost/describe/class.hpp>

namespace tov {

/// The build's flags, packaged as the resource "ProjectSettingData".
struct ProjectSettingDataSO {
    bool isTDEnabled = true;
    bool isEventLogEnabled = false;
    bool isTestingLogicEnabled = false;  ///< the debug overlay; only test programs and the driver turn it on
    bool checkGameInfo = false;
    bool jsonDataFromLocal = false;
    bool isLoadingTestData = false;
    bool ignoreUpdateNoticePopup = false;
};
BOOST_DESCRIBE_STRUCT(ProjectSettingDataSO, (), (isTDEnabled, isEventLogEnabled, isTestingLogicEnabled,
                                                 checkGameInfo, jsonDataFromLocal, isLoadingTestData,
                                                 ignoreUpdateNoticePopup))

}  // namespace tov
