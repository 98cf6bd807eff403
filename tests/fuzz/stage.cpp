// A stage's two files: the layout (the furniture) and the stage file (the room, its waypoints and
// spots), split at the input's first NUL byte; without one, the same text serves as both. Each is
// read, written again and read back as the stage generator would; the stage file builds a stage's
// scene; and two files that read are checked against the first stage's row, walks included.
#include <memory>
#include "FuzzSupport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/GameComponents.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "world/map/MapSaverUtility.h"
#include "world/map/StageContentCheck.h"
#include "world/map/StageFileLoader.h"
#include "world/stage/Stage.h"
#include "world/stage/StageData.h"

using namespace tov;

namespace {

StageData firstStage;

struct Host : Component {};

// The game's texts and constants, which a stage's caption reads, loaded as start-up loads them.
void LoadTexts()
{
    Scene scene;
    Host& host = scene.Create("host").AddComponent<Host>();
    RoutineHandle handle = host.StartRoutine(Global::Init());
    for (int i = 0; i < 100 && handle.IsRunning(); ++i) {
        Time::Advance(1.f / 60);
        scene.Update();
    }
    fuzz::Expect(!handle.IsRunning(), "the game's texts did not load");
}

template <class T>
void ReadsBackAsWritten(const MapRead<T>& read, std::string (*write)(const T&),
                        MapRead<T> (*parse)(std::string_view, const std::string&))
{
    if (!read)
        return;
    const std::string text = write(*read.data);
    const MapRead<T> again = parse(text, "written");
    fuzz::Expect(bool(again), "a stage record written by the game does not read");
    fuzz::Expect(write(*again.data) == text, "a stage record reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Prepare();
    RegisterGameComponents();
    LoadTexts();
    const auto rows = DataTableManager::DBLoad<StageData>("Stage");
    fuzz::Expect(!rows.empty(), "the packaged stages did not load");
    firstStage = rows.front();
    fuzz::CheckAndClearErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto [layoutText, stageText] = fuzz::SplitAtNul(fuzz::Text(data, size));
    if (stageText.empty() && layoutText.size() == size)
        stageText = layoutText;
    const auto layout = MapSaverUtility::ParseLayout(layoutText, "layout");
    const auto file = MapSaverUtility::ParseStageFile(stageText, "stage file");
    ReadsBackAsWritten<StageJsonData>(layout, &MapSaverUtility::LayoutText, &MapSaverUtility::ParseLayout);
    ReadsBackAsWritten<StageFileJson>(file, &MapSaverUtility::StageFileText, &MapSaverUtility::ParseStageFile);

    if (file.data) {
        Time::Reset();
        auto scene = std::make_unique<Scene>();
        GameObject& object = scene->Create("Stage_1_1");
        object.SetActive(false);
        Stage& stage = object.AddComponent<Stage>();
        StageFileLoader::Build(stage, *file.data, "stage file");
        if (layout.data)
            StageContentCheck::Check(firstStage, *layout.data, *file.data, "stage", true);
    }
    fuzz::CheckAndClearErrors();
    return 0;
}
