#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>
#include "commerce/shop/BMSaveData.h"
#include "progression/tutorial/TutorialSaveData.h"

namespace tov {

// The player's whole progress: one record, written to one JSON file by `DataManager`. Members are
// written in declaration order and a member missing from the file keeps its default, so the order
// and the names below are the file's format. Later sections join the root in their place.

/// When the player last came and went, and the counter of returns within a day.
struct GameAccessData {
    std::string EnterTime;
    std::string QuitTime;
    int16_t dailyAppNoticeCount = 0;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;

    /// Both moments at now and the date at today's local date.
    GameAccessData();
    /// Stamps the departure: `QuitTime` at now and the date at today's local date.
    void Save();
};
BOOST_DESCRIBE_STRUCT(GameAccessData, (), (EnterTime, QuitTime, dailyAppNoticeCount, day, month, year))

/// The music and sound-effect switches.
struct MusicData {
    bool BGM = true;
    bool SFX = true;
};
BOOST_DESCRIBE_STRUCT(MusicData, (), (BGM, SFX))

/// The settings screen's switches.
struct SettingData {
    bool Vibration = true;
    bool LowQuality = false;
};
BOOST_DESCRIBE_STRUCT(SettingData, (), (Vibration, LowQuality))

/// Who the player is, the gems, the language and the settings.
struct UserSaveData {
    std::string UUID;
    std::string ADID;
    int32_t Language = -1;  ///< index into the supported languages; -1 until chosen
    int32_t Connect = 0;    ///< how many starts reached play
    int64_t Gem = 0;
    GameAccessData accessData;
    MusicData musicData;
    SettingData settingData;

    /// A fresh player with a new random id.
    UserSaveData();
    const std::string& UID() const { return UUID; }
};
BOOST_DESCRIBE_STRUCT(UserSaveData, (),
                      (UUID, ADID, Language, Connect, Gem, accessData, musicData, settingData))

/// The current stage's progress.
struct GameSaveData {
    int32_t Area = 1;
    int32_t Stage = 1;
    std::vector<int32_t> myCraftingLevelList;
    std::vector<bool> myPantrelCompleteList;
    std::string myMoney = "-1";  ///< the coins as decimal text; "-1" until the stage's start coins are given
    int32_t currentPlayCount = 0;
    bool isGetReward = false;

    /// Forgets the finished stage's progress and keeps the position.
    void Clear();
};
BOOST_DESCRIBE_STRUCT(GameSaveData, (), (Area, Stage, myCraftingLevelList, myPantrelCompleteList, myMoney,
                                         currentPlayCount, isGetReward))

/// The root of the save file.
struct SaveData {
    UserSaveData userSaveData;
    TutorialSaveData tutorialSaveData;
    GameSaveData gameSaveData;
    BMSaveData bmSaveData;
};
BOOST_DESCRIBE_STRUCT(SaveData, (), (userSaveData, tutorialSaveData, gameSaveData, bmSaveData))

}  // namespace tov
