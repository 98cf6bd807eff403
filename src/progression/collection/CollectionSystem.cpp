/*
 * Joins the collection's two tables with the levels in the save. Init builds the lookup maps, so
 * it has to run before the getters can find anything. Levels are held only in the save's list; the
 * map beside it stores positions in that list, and reads and purchases both go through it. A bonus
 * value is found in two steps: entry to saved level, then entry and level to table row.
 */
#include "progression/collection/CollectionSystem.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/collection/CollectionPopup.h"

namespace tov {

namespace {

constexpr const char* collectionFileName = "Collection";
constexpr const char* collectionBuffFileName = "CollectionBuff";

std::vector<CollectionSaveData>& SavedLevels()
{
    return DataManager::GetSaveData().collectionSystemSaveData.collectionSaveDataList;
}

}  // namespace

// An entry added to the table after the save was made gets its level-0 record too: without one
// its value would read 0, and a value of 0 is a factor that stops guests and empties offline
// earnings.
Routine CollectionSystem::Init()
{
    collectionData = DataTableManager::DBLoad<Collection>(collectionFileName);
    collectionDict.clear();
    // try_emplace keeps the first of two rows with the same Idx; a later duplicate is ignored.
    for (const Collection& row : collectionData)
        collectionDict.try_emplace(row.Idx, row);
    collectionBuffDict.clear();
    // Keyed by entry, then by level: a row with Collection 3 and Level 2 is found at [3][2].
    for (const CollectionBuff& row : DataTableManager::DBLoad<CollectionBuff>(collectionBuffFileName))
        collectionBuffDict[row.Collection].try_emplace(row.Level, row);
    auto& saved = SavedLevels();
    // Positions are stored instead of pointers, because the appends below may reallocate the list.
    collectionSaveDict.clear();
    for (size_t i = 0; i < saved.size(); ++i)
        collectionSaveDict.try_emplace(saved[i].Idx, i);
    for (const Collection& row : collectionData)
        if (!collectionSaveDict.contains(row.Idx)) {
            saved.emplace_back(row.Idx, 0);
            // Entering the new position at once also stops a repeated table row from getting a
            // second record. With 8 records saved, the appended one is at position 8.
            collectionSaveDict.emplace(row.Idx, saved.size() - 1);
        }
    // The collection screen makes its rows from the records, in entry order.
    if (UIHandler::HasInstance())
        if (auto* popup = UIHandler::GetPopup<CollectionPopup>()) {
            // Walking the map gives ascending Idx, whatever order the save's list has. The screen
            // gets copies, so it can't change levels through them.
            std::vector<CollectionSaveData> records;
            for (const auto& [idx, at] : collectionSaveDict)
                records.push_back(saved[at]);
            popup->Setting(records);
        }
    co_await NextFrame();
}

const Collection* CollectionSystem::GetCollectionData(int32_t idx) const
{
    auto it = collectionDict.find(idx);
    if (it != collectionDict.end())
        return &it->second;
    Log::Debug("해당하는 컬렉션 데이터가 없습니다. ({})", idx);
    return nullptr;
}

const CollectionBuff* CollectionSystem::GetCollectionBuffData(int32_t idx, int32_t level) const
{
    if (auto entry = collectionBuffDict.find(idx); entry != collectionBuffDict.end())
        if (auto row = entry->second.find(level); row != entry->second.end())
            return &row->second;
    Log::Debug("해당하는 컬렉션 버프 데이터가 없습니다. ({}, {})", idx, level);
    return nullptr;
}

CollectionSaveData CollectionSystem::GetCollectionSaveData(int32_t idx) const
{
    auto it = collectionSaveDict.find(idx);
    const auto& saved = SavedLevels();
    // A position beyond the end, possible if the list has become shorter since Init, counts as no
    // record.
    if (it == collectionSaveDict.end() || it->second >= saved.size())
        return CollectionSaveData(0, 0);
    return saved[it->second];
}

// The pointer leads into a vector, so use it at once and don't keep it: an append to the list may
// invalidate it.
CollectionSaveData* CollectionSystem::FindSaveRecord(int32_t idx)
{
    auto it = collectionSaveDict.find(idx);
    auto& saved = SavedLevels();
    if (it == collectionSaveDict.end() || it->second >= saved.size())
        return nullptr;
    return &saved[it->second];
}

double CollectionSystem::GetCollectionBuffValue(int32_t idx) const
{
    const CollectionSaveData record = GetCollectionSaveData(idx);
    // The fallback record has Idx 0, so for any other entry a missing record ends here, before the
    // row lookup and its debug line.
    if (record.Idx != idx)
        return 0;
    const CollectionBuff* row = GetCollectionBuffData(idx, record.Level);
    return row ? row->Buff : 0;
}

}  // namespace tov
