#pragma once
#include <boost/describe.hpp>
#include <string>

namespace tov {

/// One row of the "Stage" table: what a stage holds, how hard it is and what clearing it pays.
struct StageData {
    int Idx = 0;
    int Area = 0;
    int Stage = 0;
    int Map_Type = 0;      ///< 1: cooks carry every dish; 3: drive-through; else over the serving pass
    int Customer_Num = 0;  ///< guests present at once at the start
    int Alba_Num = 0;      ///< floor cats at the start
    int User_Type = 0;     ///< the work area of the master cat
    int Max_FLevel = 0;    ///< the level every cooking table must reach
    int Max_TNum = 0;      ///< the most cooking spots a table grows to
    int Food_Num = 0;      ///< the dishes of the stage
    std::string Stage_Name;
    std::string Stage_Icon;
    int Complete_Reward = 0;  ///< the reward's item code
    int Complete_Reward_Num = 0;
    float Sell_Increase = 0;
    float Upgrade_Increase = 0;

    /// The stage icon's picture.
    std::string GetStageIcon() const;
};
BOOST_DESCRIBE_STRUCT(StageData, (), (Idx, Area, Stage, Map_Type, Customer_Num, Alba_Num, User_Type, Max_FLevel,
                                      Max_TNum, Food_Num, Stage_Name, Stage_Icon, Complete_Reward,
                                      Complete_Reward_Num, Sell_Increase, Upgrade_Increase))

}  // namespace tov
