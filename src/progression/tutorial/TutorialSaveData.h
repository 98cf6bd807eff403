#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The tutorial's part of the save: which steps are done, which buttons are open, and the goal and
/// arrow on screen when the player left.
struct TutorialSaveData {
    std::vector<int16_t> completedTutorialList;  ///< in the order of completion
    std::vector<int16_t> contentsIdList;         ///< opened content ids, in the order of opening
    bool showPurpose = false;
    std::string purposeText;  ///< text key of the goal shown
    int16_t arrowTutoId = -1;  ///< the step whose arrow shows; -1 none
    std::vector<int16_t> loggedFunnelList;
    bool stage1LotsCoin = false;
    bool stage2LotsCoin = false;
    bool viewLobbyAdReward = false;
};
BOOST_DESCRIBE_STRUCT(TutorialSaveData, (),
                      (completedTutorialList, contentsIdList, showPurpose, purposeText, arrowTutoId,
                       loggedFunnelList, stage1LotsCoin, stage2LotsCoin, viewLobbyAdReward))

}  // namespace tov
