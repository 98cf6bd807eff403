#pragma once
#include <deque>
#include <optional>
#include <string>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/save/SaveData.h"

namespace tov {

/// Owns the one in-memory save record that every system reads and changes in place, keeps it in
/// the save file, and runs the start-up data chain that ends with the title screen.
class DataManager : public MonoSingleton<DataManager> {
public:
    /// Paths inside the data folder.
    static constexpr const char* saveFolder = "SaveData";
    static constexpr const char* savePath = "SaveData/NolvarGames_SaveData.json";
    /// The file as it was before the last write, for when the file itself cannot be read.
    static constexpr const char* backupPath = "SaveData/NolvarGames_SaveData.json.bak";
    /// How often a changed record is written while playing, in real seconds.
    static constexpr float autoSaveSeconds = 30;
    /// Text keys of the notices for the player.
    static constexpr const char* resetNotice = "save_reset_notice";
    static constexpr const char* restoredNotice = "save_restored_notice";
    static constexpr const char* writeFailedNotice = "save_write_failed";

    static SaveData& GetSaveData() { return Instance().saveData; }
    /// A new record with every section at its defaults.
    static SaveData InitData() { return SaveData{}; }
    /// Brings each cooking table's level into 0 (locked) to the saved stage's last level, as its
    /// "Stage" row gives it; a stage without a row leaves them as they are.
    static void MendLevels(GameSaveData& game);

    /// True once the data chain has opened the title screen.
    bool loadedJson() const { return loaded; }
    /// Why start-up stopped at broken design data; empty while the data is sound.
    const std::string& ContentFault() const { return contentFault; }
    /// The data chain: the save file, the design tables, the constants and texts, the language,
    /// then every screen set up and the title shown.
    Routine JsonLoad();
    /// The chain's first steps, all within one call: reads the save file (or its backup, or starts
    /// afresh and writes it), stamps the start, and updates the day counters.
    void LoadSaveFile();

    /// Makes sure the save folder exists and returns the record as indented JSON.
    std::string GetSaveDataJson();
    /// Writes the record to the save file, keeping the file's previous text as the backup.
    /// False when it could not be written; the old file then stays as it was.
    bool JsonSave();
    /// Stamps the moment (as a departure would, when allowed) and writes the file; the stage-change
    /// sequence calls it so that a crash loses no more than the current stage.
    void SaveNow();
    /// The text key of a message the player should see once, or empty when there is none.
    std::string TakeNotice();

    /// The app went to the background (true) or came back (false).
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

    /// Set on the game scene's own object: it starts the data chain when it wakes. One made on
    /// demand (a test asking for the save record) holds a fresh record and starts nothing.
    bool runsDataChain = false;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The record read from a file (and its text), or nothing when it is missing or unreadable.
    std::optional<SaveData> ReadCopy(const std::string& path, bool& unreadable, std::string& text);
    /// Moves an unreadable file out of the way under a name of its own, so that nothing writes
    /// over it. False when it could not be moved.
    bool SetAside(const std::string& path);
    void SaveIfChanged();
    /// Runs the content check over the tables just loaded; on a fault, says so on screen and in the
    /// log, and false: start-up goes no further.
    bool ContentIsSound();
    void TellWriteFailed();
    /// Tells the player what went wrong with the save file, one toast at a time, once the main
    /// screen is up.
    void ShowNotices();

    SaveData saveData;
    bool loaded = false;
    /// The first pause notice of a run is not passed on where the platform sends one at start-up.
    bool isFirstEncount = true;
    /// Only the object that read the file writes it.
    bool ownsFile = false;
    /// An unreadable file could not be moved away: writing would destroy it.
    bool writesBlocked = false;
    bool failureTold = false;
    /// What the save file and the backup hold, as far as this run wrote or read them.
    std::string fileText;
    std::string backupText;
    float sinceAutoSave = 0;
    /// Real seconds until the next notice may show.
    float noticeWait = 0;
    std::deque<std::string> notices;
    std::string contentFault;
};

}  // namespace tov
