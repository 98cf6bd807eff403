#pragma once
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/data/DataTableManager.h"

namespace tov {

/// Serves design tables from memory in place of the packaged copies while it lives, and runs a
/// manager's start-up routine to its end in its own scene.
class TestTables {
public:
    TestTables()
    {
        Time::Reset();
        DataTableManager::SetPackagedSource([this](std::string_view name) -> std::optional<std::string> {
            auto it = tables.find(std::string(name));
            return it == tables.end() ? std::nullopt : std::optional(it->second);
        });
    }
    ~TestTables() { DataTableManager::SetPackagedSource(nullptr); }
    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;

    /// The table `name` (without its folder) as the game ships it, read from the source tree.
    static std::string Shipped(const std::string& name)
    {
        std::ifstream in(std::string(TOVALINE_SOURCE_DIR) + "/assets/JsonDataFolder/" + name + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// The table `name` (without its folder) reads as `json`.
    void Set(const std::string& name, std::string json)
    {
        tables["JsonDataFolder/" + name] = std::move(json);
    }

    /// Runs the routine frame by frame until it ends; false when it has not ended after `frames`.
    bool Run(Routine routine, int frames = 10)
    {
        RoutineHandle handle = host.StartRoutine(std::move(routine));
        for (int i = 0; i < frames && handle.IsRunning(); ++i) {
            Time::Advance(1.f / 60);
            scene.Update();
        }
        return !handle.IsRunning();
    }

    Scene scene;

private:
    struct Host : Component {};
    std::map<std::string, std::string> tables;
    Host& host = scene.Create("host").AddComponent<Host>();
};

}  // namespace tov
