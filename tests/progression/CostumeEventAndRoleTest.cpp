// What the costumes tell the analytics once a start, and the roles the staff screen gives.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Scene.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "progression/costume/CostumeManager.h"
#include "progression/costume/CostumePanel.h"
#include "services/analytics/SFirebaseSystem.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

/// Keeps the parameters of every event as name=value pairs, the player's id and device left out.
struct RecordingAnalytics : IAnalytics {
    std::vector<std::pair<std::string, std::vector<std::string>>> events;
    bool Send(std::string_view, std::string_view name, const std::vector<AnalyticsParam>& params) override
    {
        std::vector<std::string> pairs;
        for (const AnalyticsParam& p : params)
            if (p.name != "Id" && p.name != "device")
                pairs.push_back(p.name + "=" + std::get<std::string>(p.value));
        events.emplace_back(std::string(name), std::move(pairs));
        return true;
    }
};

// Two hats (grades 1 and 2), a coat (grade 3) and a spoon (grade 5).
constexpr const char* kCostumes = R"([
  {"Idx": 1, "Grade": 1, "Type": 1, "Name": "hat_a"}, {"Idx": 2, "Grade": 2, "Type": 1, "Name": "hat_b"},
  {"Idx": 104, "Grade": 3, "Type": 2, "Name": "coat"}, {"Idx": 201, "Grade": 5, "Type": 3, "Name": "spoon"}
])";
constexpr const char* kGrades = R"([{"Grade": 1, "Max_Level": 10, "Buff_Level": "1"},
  {"Grade": 2, "Max_Level": 10, "Buff_Level": "1"}, {"Grade": 3, "Max_Level": 20, "Buff_Level": "1"},
  {"Grade": 5, "Max_Level": 30, "Buff_Level": "1"}])";
constexpr const char* kTexts = R"([{"Key": "hat_a", "US": "Toque", "KR": "모자"},
  {"Key": "hat_b", "US": "Straw Hat", "KR": "밀짚모자"}, {"Key": "coat", "US": "Sailor Coat", "KR": "코트"},
  {"Key": "spoon", "US": "Spoon", "KR": "숟가락"}])";

class CostumeEventLogTest : public testing::Test {
protected:
    void SetUp() override
    {
        SFirebaseSystem::ResetForTests();
        GameSettings::Reset();
        Global::OverrideProjectSetting("isEventLogEnabled", true);
        Platform::Get().analytics = &analytics;
        tables.Set("Costume", kCostumes);
        tables.Set("CostumeGrade", kGrades);
        tables.Set("CostumeLevel", "[]");
        tables.Set("BuffType", "[]");
        tables.Set("LocalKey", kTexts);
        tables.Set("Define", "[]");
        ASSERT_TRUE(tables.Run(Global::Init()));
        SFirebaseSystem::Init();
    }
    void TearDown() override
    {
        Global::OverrideProjectSetting("isEventLogEnabled", false);
        Platform::Get().analytics = nullptr;
        SFirebaseSystem::ResetForTests();
        DataManager::GetSaveData().saveCostumeDataList.clear();
    }
    std::vector<std::string> LogWith(std::vector<SaveCostumeData> owned)
    {
        DataManager::GetSaveData().saveCostumeDataList = std::move(owned);
        EXPECT_TRUE(tables.Run(CostumeManager::Instance().Init()));
        analytics.events.clear();
        CostumeManager::Instance().CostumeEventLog();
        EXPECT_EQ(analytics.events.size(), 1u);
        if (analytics.events.empty())
            return {};
        EXPECT_EQ(analytics.events[0].first, "CostumeInfo");
        return analytics.events[0].second;
    }
    TestTables tables;
    RecordingAnalytics analytics;
};

/// The pairs the event sends, in its order, for these worn names, grades, levels and counts.
std::vector<std::string> Expected(const std::vector<std::string>& worn, const std::vector<int>& totals,
                                  const std::vector<std::vector<int>>& byGrade)
{
    const char* kinds[] = {"Hat", "clothes", "accessory"};
    const char* grades[] = {"common", "uncommon", "rare", "epic", "lengend"};
    const char* suffix[] = {"", "_Grade", "_Level"};
    std::vector<std::string> pairs;
    for (int row = 0; row < 3; ++row)
        for (int t = 0; t < 3; ++t)
            pairs.push_back(std::string("Default_Costume_") + (t == 0 ? "Hat" : t == 1 ? "clothes" : "accessory") +
                            suffix[row] + "=" + worn[size_t(row * 3 + t)]);
    for (int t = 0; t < 3; ++t)
        pairs.push_back(std::string("Costume_") + kinds[t] + "_TotalCount=" + std::to_string(totals[size_t(t)]));
    for (int t = 0; t < 3; ++t)
        for (int g = 0; g < 5; ++g)
            pairs.push_back(std::string("Costume_") + kinds[t] + "_" + grades[g] +
                            "_Count=" + std::to_string(byGrade[size_t(t)][size_t(g)]));
    return pairs;
}

TEST_F(CostumeEventLogTest, ANewGameWearsNothingAndOwnsNothing)
{
    const auto pairs = LogWith({});
    EXPECT_EQ(pairs.size(), 27u);
    EXPECT_EQ(pairs, Expected({"NULL", "NULL", "NULL", "0", "0", "0", "0", "0", "0"}, {0, 0, 0},
                              {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
}

// The master cat wears the first hat of the list that it wears (a staff cat's hat does not count),
// a coat at level 12; two hats of grade 1 and one of grade 2 are owned; the spoon is worn by staff
// cat 2 only. Names go out in English whatever the player's language.
TEST_F(CostumeEventLogTest, TheMasterCatsCostumesAndTheCountsByKindAndGrade)
{
    const auto pairs = LogWith({{1, 4, 0, 2}, {2, 3, 0, 1}, {1, 7, 0, 1}, {104, 12, 0, 1}, {201, 5, 0, 2}});
    const std::vector<std::string> expected{
        "Default_Costume_Hat=Straw Hat", "Default_Costume_clothes=Sailor Coat", "Default_Costume_accessory=NULL",
        "Default_Costume_Hat_Grade=Uncommon", "Default_Costume_clothes_Grade=Rare",
        "Default_Costume_accessory_Grade=0", "Default_Costume_Hat_Level=3", "Default_Costume_clothes_Level=12",
        "Default_Costume_accessory_Level=0", "Costume_Hat_TotalCount=3", "Costume_clothes_TotalCount=1",
        "Costume_accessory_TotalCount=1", "Costume_Hat_common_Count=2", "Costume_Hat_uncommon_Count=1",
        "Costume_Hat_rare_Count=0", "Costume_Hat_epic_Count=0", "Costume_Hat_lengend_Count=0",
        "Costume_clothes_common_Count=0", "Costume_clothes_uncommon_Count=0", "Costume_clothes_rare_Count=1",
        "Costume_clothes_epic_Count=0", "Costume_clothes_lengend_Count=0", "Costume_accessory_common_Count=0",
        "Costume_accessory_uncommon_Count=0", "Costume_accessory_rare_Count=0", "Costume_accessory_epic_Count=0",
        "Costume_accessory_lengend_Count=1"};
    EXPECT_EQ(pairs, expected);
}

// The staff screen gives the selected staff cat its role; the cat is the one whose staff index is
// the slot, wherever it stands in the list.
TEST(CostumePanelRole, TheSelectedStaffCatTakesTheRoleAndNoOtherCatChanges)
{
    using Type = StaffData::StaffType;
    struct Case {
        int slot;
        Type three, five;
    };
    const Case cases[] = {
        {3, Type::Chef, Type::Sorting},     // the first staff cat owned
        {5, Type::Sorting, Type::Chef},     // the second, at list position 1
        {2, Type::Sorting, Type::Sorting},  // staff cat 2 is not owned: nothing changes
        {1, Type::Sorting, Type::Sorting},  // the master cat has no role
    };
    Scene scene;
    auto& panel = scene.Create("CostumePanel").AddComponent<CostumePanel>();
    auto& staff = DataManager::GetSaveData().catSaveData.staffList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        staff.assign(2, StaffData{});
        staff[0].staffIndex = 3;
        staff[1].staffIndex = 5;
        panel.wearing = c.slot;
        panel.SetType(int(Type::Chef));
        EXPECT_EQ(staff[0].currentType, c.three);
        EXPECT_EQ(staff[1].currentType, c.five);
    }
    staff.clear();
}

}  // namespace
}  // namespace tov
