#pragma once
#include "foundation/core/MonoSingleton.h"
#include "foundation/save/SaveData.h"

namespace tov {

/// Owns the one in-memory save record that every system reads and changes in place.
class DataManager : public MonoSingleton<DataManager> {
public:
    static SaveData& GetSaveData() { return Instance().saveData; }

private:
    SaveData saveData;
};

}  // namespace tov
