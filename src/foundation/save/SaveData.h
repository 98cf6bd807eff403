#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>
#include "commerce/advertising/AdvertisingSystemSaveData.h"
#include "commerce/attendance/AttendanceSaveData.h"
#include "commerce/challenge/ChallengeSaveData.h"
#include "commerce/pass/BattlePassSaveData.h"
#include "commerce/relay/RelayAdRewardSaveData.h"
#include "commerce/shop/BMSaveData.h"
#include "progression/boost/EfficientSystemSaveData.h"
#include "progression/collection/CollectionSystemSaveData.h"
#include "progression/costume/SaveCostumeData.h"
#include "progression/hire/HireSystemSaveData.h"
#include "progression/tutorial/TutorialSaveData.h"
#include "progression/visitcat/VisitCatSystemSaveData.h"
#include "service/cat/CatSaveData.h"
#include "services/invite/FriendInviteSaveData.h"

namespace tov {

// The player's whole progress: one record, written to one JSON file by `DataManager`. Members are
// written in declaration order and a member missing from the file keeps its default, so the order
// and the names below are the file's format. Each feature's section lives beside the feature; this
// is the one header that gathers them all.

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
    /// True when the stored date of the last departure is today's local date.
    bool DepartedToday() const;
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

/// The root of the save file: every section, each built with its defaults.
struct SaveData {
    UserSaveData userSaveData;
    TutorialSaveData tutorialSaveData;
    CatSaveData catSaveData;
    std::vector<SaveCostumeData> saveCostumeDataList;
    GameSaveData gameSaveData;
    HireSystemSaveData hireSystemSaveData;
    CollectionSystemSaveData collectionSystemSaveData;
    /// The stored files spell this key with a D.
    AdvertisingSystemSaveData advertisingSystemDaveData;
    EfficientSystemSaveData efficientSystemSaveData;
    VisitCatSystemSaveData visitCatSystemSaveData;
    FriendInviteSaveData friendInviteSaveData;
    AttendanceSaveData attendanceSaveData;
    RelayAdRewardSaveData relayAdRewardSaveData;
    ChallengeSaveData challengeSaveData;
    BMSaveData bmSaveData;
    BattlePassSaveData worldBattlePassSaveData;
};
BOOST_DESCRIBE_STRUCT(SaveData, (),
                      (userSaveData, tutorialSaveData, catSaveData, saveCostumeDataList, gameSaveData,
                       hireSystemSaveData, collectionSystemSaveData, advertisingSystemDaveData,
                       efficientSystemSaveData, visitCatSystemSaveData, friendInviteSaveData,
                       attendanceSaveData, relayAdRewardSaveData, challengeSaveData, bmSaveData,
                       worldBattlePassSaveData))

}  // namespace tov
