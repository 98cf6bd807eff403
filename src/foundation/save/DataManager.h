#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/save/SaveData.h"

namespace tov {

/// Owns the one in-memory save record that every system reads and changes in place, and runs the
/// start-up data chain that ends with the title screen.
class DataManager : public MonoSingleton<DataManager> {
public:
    static SaveData& GetSaveData() { return Instance().saveData; }

    /// True once the data chain has opened the title screen.
    bool loadedJson() const { return loaded; }
    /// The data chain: the design tables, the constants and texts, the language, then every screen
    /// set up and the title shown.
    Routine JsonLoad();

    /// Set on the game scene's own object: it starts the data chain when it wakes. One made on
    /// demand (a test asking for the save record) holds a fresh record and starts nothing.
    bool runsDataChain = false;

protected:
    void Awake() override;

private:
    SaveData saveData;
    bool loaded = false;
};

}  // namespace tov
