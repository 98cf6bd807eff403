#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The relay ad reward's part of the save: when the relay day began and how far it went.
struct RelayAdRewardSaveData {
    /// A UTC date and time as "MM/dd/yyyy HH:mm:ss".
    std::string currentDate;
    int32_t currentAdCount = 0;
    std::vector<int32_t> currentReceiveRewards;

    /// The relay day begins at the moment the section is made.
    RelayAdRewardSaveData();
};
BOOST_DESCRIBE_STRUCT(RelayAdRewardSaveData, (), (currentDate, currentAdCount, currentReceiveRewards))

}  // namespace tov
