#include <gtest/gtest.h>
#include "foundation/content/CDNVersionSaveData.h"

namespace tov {
namespace {

// Entries are found by number however the record came to hold them: read from its file, put in by
// `Save` (which overwrites an entry of the same number), or copied; only the list is written.
TEST(VersionRecord, FindsEntriesByNumberAndWritesOnlyTheList)
{
    auto record = CDNVersionSaveData::FromText(R"({"versionDataList":[{"Idx":2,"Version":7,"Path":"sounds"},)"
                                               R"({"Idx":1,"Version":3,"Path":"pack-3"}]})",
                                               "test");
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->Find(1));
    EXPECT_EQ(record->Find(1)->Version, 3u);
    EXPECT_EQ(record->Find(4), nullptr);

    record->Save({1, 4, "pack-4"});
    record->Save({5, 1, "extra"});
    const CDNVersionSaveData& held = *record;
    const CDNVersionSaveData copy = held;
    struct Case {
        int32_t idx;
        uint32_t version;
        const char* path;
    };
    for (const Case c : {Case{1, 4, "pack-4"}, Case{2, 7, "sounds"}, Case{5, 1, "extra"}}) {
        for (const CDNVersionSaveData* r : {&held, &copy}) {
            const PatchData* entry = r->Find(c.idx);
            ASSERT_TRUE(entry) << c.idx;
            EXPECT_EQ(entry->Version, c.version) << c.idx;
            EXPECT_EQ(entry->Path, c.path) << c.idx;
        }
    }
    EXPECT_EQ(record->VersionDataDict().size(), 3u);
    EXPECT_EQ(record->ToText(), R"({"versionDataList":[{"Idx":2,"Version":7,"Path":"sounds"},)"
                                R"({"Idx":1,"Version":4,"Path":"pack-4"},)"
                                R"({"Idx":5,"Version":1,"Path":"extra"}]})");
}

}  // namespace
}  // namespace tov
