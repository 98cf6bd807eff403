/*
 * Times three data paths: parsing generated JSON rows into typed structs, reading one constant by
 * key, and turning a save record into text and back. Each benchmark builds its input before its
 * timed loop, so that only the parse, the lookup or the round trip counts.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/save/SaveData.h"

namespace tov {
namespace {

struct BenchRow {
    int32_t Idx = 0;
    int32_t Area = 0;
    int32_t Stage = 0;
    float Sell_Increase = 0;
    std::string Stage_Name;
    BigInt Price;
};
BOOST_DESCRIBE_STRUCT(BenchRow, (), (Idx, Area, Stage, Sell_Increase, Stage_Name, Price))

constexpr int tableRows = 1000;

std::string MakeTable()
{
    std::string text = "[";
    // The comma goes before each row but the first, so the array has no trailing one. Row 8 gets
    // Area 2 and Stage 2, and its price, 123456789012345678908, is too large for 64 bits, which is
    // why prices are quoted digits read into a BigInt.
    for (int i = 0; i < tableRows; ++i)
        text += fmt::format(R"({}{{"Idx":{},"Area":{},"Stage":{},"Sell_Increase":1.15,)"
                            R"("Stage_Name":"stage_{}","Price":"12345678901234567890{}"}})",
                            i ? "," : "", i, i / 7 + 1, i % 7 + 1, i, i);
    return text + "]";
}

// A table of a thousand rows, as start-up parses every design table once.
void ParseTable(benchmark::State& state)
{
    const std::string table = MakeTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(DataTableManager::JsonToList<BenchRow>(table, "Stage"));
    // Counts rows rather than parses, so the reported rate is rows per second.
    state.SetItemsProcessed(state.iterations() * tableRows);
}
BENCHMARK(ParseTable);

// A Define constant by key, as the game reads them at every use.
void DefineLookup(benchmark::State& state)
{
    std::string define = "[";
    for (int i = 0; i < 200; ++i)
        define += fmt::format(R"({}{{"idx":{},"Key":"KEY_{}","Value":"{}"}})", i ? "," : "", i, i, i);
    define += "]";
    DataTableManager::SetPackagedSource([&define](std::string_view name) -> std::optional<std::string> {
        if (name == "JsonDataFolder/Define")
            return define;
        return "[]";
    });
    Scene scene;
    Routine init = Global::Init();
    scene.Create("host").AddComponent<Component>().StartRoutine(std::move(init));
    for (auto _ : state)
        benchmark::DoNotOptimize(Global::GetDefineIntValue("KEY_199"));
    // The source holds a reference to the local text, so it must be taken out before that text is
    // destroyed.
    DataTableManager::SetPackagedSource(nullptr);
}
BENCHMARK(DefineLookup);

// The whole save record written and read back, as every save and load does.
void SaveRoundTrip(benchmark::State& state)
{
    SaveData save;
    save.gameSaveData.myCraftingLevelList.assign(12, 30);
    for (auto _ : state) {
        const std::string text = JsonRecord::ToText(save, true);
        benchmark::DoNotOptimize(JsonRecord::FromText<SaveData>(text, "save"));
    }
}
BENCHMARK(SaveRoundTrip);

}  // namespace
}  // namespace tov
