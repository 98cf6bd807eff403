// The save file's whole way in: the file (and, after the first NUL byte of the input, its backup)
// read at start-up, the broken-save handling, the values brought into range, and the next write.
// A broken input must give a clear message and lose nothing: whatever could not be read is kept,
// byte for byte, under a name of its own, and what the game then writes reads back as written.
#include <memory>
#include "FuzzSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/data/JsonRecord.h"
#include "foundation/save/DataManager.h"

using namespace tov;

namespace {

fuzz::FixedClock fixedClock;

/// How many files in the folder hold exactly these bytes under a set-aside name of `path`.
int KeptAside(const fuzz::MemoryFiles& files, const std::string& path, std::string_view bytes)
{
    int kept = 0;
    for (const auto& [name, text] : files.files)
        kept += name.starts_with(path + ".broken-") && text == bytes;
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [save, backup] = fuzz::SplitAtNul(fuzz::Text(data, size));
    const bool hasBackup = save.size() < size;
    fuzz::MemoryFiles files;
    files.files[DataManager::savePath] = std::string(save);
    if (hasBackup)
        files.files[DataManager::backupPath] = std::string(backup);
    Platform::Get().files = &files;
    Platform::Get().clock = &fixedClock;
    Time::Reset();
    {
        auto scene = std::make_unique<Scene>();
        DataManager& manager = DataManager::Instance();
        manager.LoadSaveFile();
        DataManager::MendLevels(manager.GetSaveData().gameSaveData);

        const JsonRecordMode whole = JsonRecord::Whole({size_t(4) << 20, 16});
        const bool saveRead = JsonRecord::FromText<SaveData>(save, "save", whole).has_value();
        if (!saveRead)
            fuzz::Expect(KeptAside(files, DataManager::savePath, save) == 1, "a broken save was not kept aside");
        if (!saveRead && hasBackup &&
            !JsonRecord::FromText<SaveData>(backup, "backup", whole).has_value())
            fuzz::Expect(KeptAside(files, DataManager::backupPath, backup) == 1,
                         "a broken backup was not kept aside");

        // What the game writes next must read back as the same record.
        fuzz::Expect(manager.JsonSave(), "the save could not be written");
        const std::string written = files.files[DataManager::savePath];
        const auto again = JsonRecord::FromText<SaveData>(written, "written", whole);
        fuzz::Expect(again.has_value(), "the game wrote a save it cannot read");
        fuzz::Expect(JsonRecord::ToText(*again, true) == written, "the written save reads back differently");
    }
    Platform::Get() = Platform{};
    fuzz::CheckAndClearErrors();
    return 0;
}
