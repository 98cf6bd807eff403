/*
 * Runs one cooking spot from its layout to the finished dish. Load builds the counter, the parts,
 * the tool and the effects; Init or LoadInit then opens the spot, both through CommonSetting,
 * which dresses the tool for the table's dish and builds its tweens. Cook starts a coroutine that
 * counts the dish's time frame by frame and ends in Finish, which has the table make the dish. The
 * table finds a free spot by isCooking, which is set while the spot opens and cleared when the
 * opening or a dish ends.
 */
#include "service/cooking/Cooking.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/costume/CostumeManager.h"
#include "foundation/save/DataManager.h"
#include "service/cat/Cat.h"
#include "service/cooking/CookingRows.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/CookingToolSO.h"
#include "service/cooking/CookGemCanvas.h"
#include "service/cooking/NewMenuRewardPopup.h"
#include "service/cooking/SpriteParts.h"
#include "world/map/StageJsonData.h"
#include "world/path/AStarManager.h"
#include "world/path/BlockItem.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
constexpr const char* kToolName = "tool";
// The effects rise from the tool on the spot's counter.
constexpr glm::vec3 kFxOffset{0, 0.35f, 0};
// A spot opened by its box waits this long before its first job.
constexpr float kOpenSeconds = 0.5f;
// One bob lasts half a second: up to 1.05 of the tool's height in 0.2 s, back in 0.3 s.
constexpr float kBobScaleY = 1.05f, kBobUp = 0.2f, kBobDown = 0.3f;
constexpr glm::vec3 kSquash{0.95f, 1.1f, 1}, kTouchLift{0, 0.1f, 0};
constexpr float kTouchStep = 0.12f;
// The tool and the effect draw just over the spot's counter.
constexpr int kToolAbove = 1, kFxAbove = 3;
}  // namespace

void Cooking::Load(const CookingJson& json)
{
    if (!tableSr)
        tableSr = GetComponent<SpriteRenderer>();
    if (!tableSr)
        tableSr = &gameObject().AddComponent<SpriteRenderer>();
    cookingTable = gameObject().GetComponentInParent<CookingTable>();
    transform().SetLocalPosition({json.localPosition.x, json.localPosition.y, 0});
    cookingPos = {json.cookingPos.x, json.cookingPos.y, 0};
    // The waypoint is looked up by world position, so the spot's local position has to be set
    // before this line; the draw order below depends on it too.
    cookingBlockItem = AStarManager::GetBlockItem(transform().position() + cookingPos);
    if (cookingTable)
        tableSr->SetSprite(cookingTable->GetCookingTableSprite(json.tableSprite.name));
    tableSr->sortingOrder = SUtil::GetSortingLayer(transform().position().y);
    Scene& scene = gameObject().scene();
    for (const PartsJson& record : json.partsList) {
        GameObject& object = scene.Create("Parts", &gameObject());
        SpriteParts& part = object.AddComponent<SpriteParts>();
        part.Load(record, cookingTable ? cookingTable->GetCookingTableSprite(record.sprite.name) : nullptr);
        partsList.emplace_back(part);
    }
    // A child already named "tool" is reused and one is made otherwise, so the spot has a tool
    // renderer from here on.
    if (!cookingToolSR) {
        GameObject* tool = gameObject().Find(kToolName);
        if (tool == nullptr)
            tool = &scene.Create(kToolName, &gameObject());
        cookingToolSR = tool->GetComponent<SpriteRenderer>();
        if (!cookingToolSR)
            cookingToolSR = &tool->AddComponent<SpriteRenderer>();
    }
    MakeEffects();
}

// One effect of each cooking kind, made once with the spot and kept stopped until a dish of that
// kind cooks here. A template that is missing leaves its kind without an effect; the content check
// names it at start-up.
void Cooking::MakeEffects()
{
    // The list gets an entry for each template, even a null one, so after the first pass it is not
    // empty and a second call makes nothing.
    if (!cookingFxList.empty())
        return;
    Scene& scene = gameObject().scene();
    for (const char* name : kCookingFxTemplates) {
        ParticleSystem* fx = nullptr;
        if (const Template* tpl = Template::Load(name)) {
            GameObject& made = tpl->Instantiate(scene, &gameObject());
            made.transform().SetLocalPosition(kFxOffset);
            fx = made.GetComponent<ParticleSystem>();
        }
        // The null entry is needed because the place in the list is the cooking kind. With the
        // Smoke template missing the list is Ice, null, Vegetable, and Vegetable keeps its index
        // 2.
        cookingFxList.emplace_back(fx);
    }
}

// Leaves the spot taken, so each caller has to clear isCooking itself once the spot may accept a
// job.
void Cooking::CommonSetting()
{
    isCooking = true;
    currentMakingCat = nullptr;
    cookingTable = gameObject().GetComponentInParent<CookingTable>();
    StopRoutine(cookingRoutine);
    if (!tableSr)
        tableSr = GetComponent<SpriteRenderer>();
    DressTool();
    BuildTweens();
}

// The dish's tool from the cook's side, and the effect of its cooking kind. A dish whose tool or
// look is missing (the content check reports it) gets the spot's plain counter and no effect.
void Cooking::DressTool()
{
    const FoodData* food = cookingTable ? cookingTable->GetFoodData() : nullptr;
    // The last dish's look is forgotten before the early return, so a table without a dish keeps
    // no sprite names or effect of an earlier one.
    cookingFx = nullptr;
    toolSO = nullptr;
    cookingToolSprite_Wait.clear();
    cookingToolSprite_Cook.clear();
    if (food == nullptr)
        return;
    cookingFxDict.clear();
    for (size_t i = 0; i < cookingFxList.size(); ++i)
        cookingFxDict[int(i)] = cookingFxList[i];
    // A kind outside the list finds no entry and a missing template finds a null one; both leave
    // the spot without an effect.
    if (const auto found = cookingFxDict.find(food->CookingType); found != cookingFxDict.end())
        cookingFx = found->second;
    const int base = tableSr ? tableSr->sortingOrder : SUtil::GetSortingLayer(transform().position().y);
    if (cookingFx) {
        std::vector<ParticleSystem*> parts;
        cookingFx->gameObject().GetComponentsInChildren(parts);
        for (ParticleSystem* part : parts)
            part->sortingOrder = base + kFxAbove;
    }
    toolSO = CookingTableManager::Instance().GetCookingToolSO(food->ToolType);
    if (toolSO != nullptr) {
        cookingToolSprite_Wait = toolSO->ToolSprite.GetSprite(cookingPos);
        if (const ToolSprite* making = toolSO->Making(food->FoodType))
            cookingToolSprite_Cook = making->GetSprite(cookingPos);
        else
            Log::Error(
                "the tool {} has no cooking look {} for {}", toolSO->ToolKey, food->FoodType, food->Name);
        toolMirrored = toolSO->ToolSprite.Mirrored(cookingPos);
    }
    // A tool without a look for this dish goes on showing its waiting picture while it cooks,
    // instead of vanishing.
    if (cookingToolSprite_Cook.empty())
        cookingToolSprite_Cook = cookingToolSprite_Wait;
    if (cookingToolSR) {
        cookingToolSR->flipX = toolMirrored;
        cookingToolSR->sortingOrder = base + kToolAbove;
        ShowCookLook(false);
    }
}

// Switches the tool's picture and the effect together. An empty or unknown sprite name blanks the
// tool, and GetSprite is asked only after HasSprite has confirmed the name.
void Cooking::ShowCookLook(bool cooking)
{
    if (cookingToolSR) {
        const std::string& name = cooking ? cookingToolSprite_Cook : cookingToolSprite_Wait;
        if (name.empty() || !Resources::HasSprite(name))
            cookingToolSR->SetSprite(static_cast<const Sprite*>(nullptr));
        else
            cookingToolSR->SetSprite(&Resources::GetSprite(name));
        // The bob may have been paused in mid-stretch, so the scale is put back or the idle tool
        // would stay deformed.
        if (!cooking)
            cookingToolSR->transform().SetLocalScale({1, 1, 1});
    }
    if (cookingFx) {
        if (cooking)
            cookingFx->Play();
        else
            cookingFx->Clear();
    }
}

// Both sequences are built paused and kept after they end, so that they can be played again: the
// bob loops until it is paused, and the squash restarts on each Touch.
void Cooking::BuildTweens()
{
    if (!cookingToolSR)
        return;
    Transform& tool = cookingToolSR->transform();
    cookingTween.Kill();
    touchTween.Kill();
    cookingTween = Sequence::Create(*this);
    cookingTween.Append(Tweens::Scale(tool, {1, kBobScaleY, 1}, kBobUp))
        .Append(Tweens::Scale(tool, {1, 1, 1}, kBobDown))
        .SetLoops(-1)
        .SetAutoKill(false);
    cookingTween.Pause();
    // The press lifts the tool from this stored position and returns it there, so repeated presses
    // do not make it drift upwards.
    toolOrigin = tool.localPosition();
    touchTween = Sequence::Create(*this);
    // The returns are separate tweens started as each step ends. The scale therefore goes back
    // while the lift plays, and the tool settles after about 0.36 s, three steps of 0.12 s.
    touchTween.Append(Tweens::Scale(tool, kSquash, kTouchStep).OnComplete([this] {
            if (cookingToolSR)
                Tweens::Scale(cookingToolSR->transform(), glm::vec3(1), kTouchStep);
        }))
        .Append(Tweens::LocalMove(tool, toolOrigin + kTouchLift, kTouchStep).OnComplete([this] {
            if (cookingToolSR)
                Tweens::LocalMove(cookingToolSR->transform(), toolOrigin, kTouchStep);
        }))
        .SetAutoKill(false);
    touchTween.Pause();
}

void Cooking::Init()
{
    CommonSetting();
    // The table shrinks its spots to nothing in DataInit, so opening one has to restore its scale.
    transform().SetLocalScale({1, 1, 1});
    // The target equals the present scale, so nothing moves: the tween serves as a clock that
    // frees the spot when it completes.
    Tweens::Scale(transform(), glm::vec3(1), kOpenSeconds).OnComplete([this] { isCooking = false; });
    // A new dish's first spot, from the stage the offer opens on, gets the gem bubble.
    if (!cookingTable || cookingTable->GetCraftingData().Order < 2
        || !StageManager::Instance().CheckMoreStage(1, NewMenuRewardPopup::TABLE_OPEN_GEM_OPEN))
        return;
    const auto& spots = cookingTable->GetCookingTotalList();
    if (spots.empty() || spots.front().get() != this)
        return;
    if (const Template* tpl = Template::Load(CookingTableManager::cookGemCvsPref)) {
        GameObject& made = tpl->Instantiate(gameObject().scene(), &gameObject());
        if (auto* bubble = made.GetComponent<CookGemCanvas>())
            bubble->Set(*this);
    }
}

void Cooking::LoadInit()
{
    CommonSetting();
    transform().SetLocalScale({1, 1, 1});
    isCooking = false;
}

void Cooking::Touch() { touchTween.Restart(); }

// isCooking is not set here: the spot has to be reserved already when the cat arrives.
void Cooking::Cook(Cat& _cat)
{
    currentMakingCat = &_cat;
    if (cookingRoutine.IsRunning())
        Log::Error("코루틴 비어있지 않음.");
    cookingRoutine = StartRoutine(CookingCo(_cat));
}

// The dish is handed over while the spot still counts as taken, so nothing that runs inside
// CreateFood can be offered this spot.
void Cooking::Finish(Cat& _cat)
{
    if (cookingTable)
        cookingTable->CreateFood(_cat);
    currentMakingCat = nullptr;
    isCooking = false;
}

Routine Cooking::CookingCo(Cat& _cat)
{
    // The cat can disappear between two frames. After the first wait the code goes through this
    // Ref and no longer through the parameter.
    Ref<Cat> cat = &_cat;
    // The instant dish ends before the look, the bob and the progress display start, so there is
    // nothing to undo.
    if (SUtil::RandomFunc(_cat.immediateCook)) {
        Finish(_cat);
        co_await NextFrame{};
        co_return;
    }
    ShowCookLook(true);
    cookingTween.Play();
    // With a time of 0 the loop below is skipped and the dish is finished without waiting a frame.
    makingTime = cookingTable ? cookingTable->CookingSeconds(_cat) : 0;
    Log::Debug("{}s", makingTime);
    float elapsed = 0;
    _cat.InteractionUISet(true);
    while (elapsed < makingTime) {
        co_await NextFrame{};
        if (!cat)
            co_return;
        // The boost speeds up the count and leaves makingTime alone: at a rate of 2 a dish of 3 s
        // is done after 1.5 s. A rate that changes midway affects just the time still to come.
        elapsed += Time::deltaTime() * EfficientSystem::Instance().GetMakeSpeedRate();
        const bool boosted = DataManager::GetSaveData().efficientSystemSaveData.speedBuffTime > 0;
        // Without green and blue the progress colour turns from white to red while the speed boost
        // has time left.
        const float g = boosted ? 0.f : 1.f;
        cat->UpdateInteractionUI(makingTime > 0 ? elapsed / makingTime : 1.f, Color{1, g, g, 1});
    }
    // The bob stops first, as it would otherwise overwrite the scale that ShowCookLook resets.
    cookingTween.Pause();
    ShowCookLook(false);
    Finish(*cat);
    co_await NextFrame{};
}

// Ends the spot's work without Finish, so no dish is made.
void Cooking::Over()
{
    cookingTween.Pause();
    // This call still needs cookingFx to clear the effect, so the pointer is dropped further down.
    // cookingFxList stays, and the next DressTool fills the dictionary from it again.
    ShowCookLook(false);
    StopRoutine(cookingRoutine);
    cookingFx = nullptr;
    cookingFxDict.clear();
}

}  // namespace tov
