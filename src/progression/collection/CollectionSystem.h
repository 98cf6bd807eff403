#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "progression/collection/CollectionRows.h"
#include "progression/collection/CollectionSystemSaveData.h"

namespace tov {

/// The nine collection entries bought with gems, whose values at their levels are bonuses that
/// tips, ad offers, offline earnings and the guests' walking read when they need them.
class CollectionSystem : public MonoSingleton<CollectionSystem> {
public:
    /// Start-up: reads both tables and the saved levels, giving every entry a record, then waits
    /// a frame.
    Routine Init();

    // The rows; nothing, with a debug line, when there is none.
    const Collection* GetCollectionData(int32_t idx) const;
    const CollectionBuff* GetCollectionBuffData(int32_t idx, int32_t level) const;
    /// The entry's saved record, or a new record {0, 0} that is not saved.
    CollectionSaveData GetCollectionSaveData(int32_t idx) const;
    /// The entry's value at its saved level; 0 without a record or a row.
    double GetCollectionBuffValue(int32_t idx) const;
    /// The entry's record in the save section itself, for the screen's purchase; null when it has none.
    CollectionSaveData* FindSaveRecord(int32_t idx);

private:
    std::vector<Collection> collectionData;
    std::map<int32_t, Collection> collectionDict;
    std::map<int32_t, std::map<int32_t, CollectionBuff>> collectionBuffDict;
    /// Entry to its index in the save section's list, which is changed in place.
    std::map<int32_t, size_t> collectionSaveDict;
};

}  // namespace tov
