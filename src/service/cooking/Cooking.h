#pragma once
#include <map>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace tov {

class BlockItem;
class Cat;
class CookingTable;
class ParticleSystem;
class SpriteParts;
class SpriteRenderer;
struct CookingJson;
struct CookingToolSO;

/// One cooking spot of a cooking table: where one cat stands and cooks one dish at a time. It draws
/// the dish's cooking tool from the cook's side, bobs it while cooking, and when the dish is done
/// has its table price it.
class Cooking : public Component {
public:
    /// Places the spot from its layout record: its counter, its parts and the cook's waypoint.
    void Load(const CookingJson& json);
    /// Opened by the tap on its unlock box: it takes its first job half a second later.
    void Init();
    /// Opened by the replay of a saved level: ready at once.
    void LoadInit();
    /// The cat has reached the spot: it cooks (or, by its chance, makes the dish at once).
    void Cook(Cat& _cat);
    /// The tool's squash when the table is pressed.
    void Touch();
    /// The stage ends: a dish under way is dropped, the look goes back to idle.
    void Over();

    /// Taken: opening, reserved by a cat on its way, or cooking.
    bool isCooking = false;
    Ref<Cat> currentMakingCat;
    Ref<CookingTable> cookingTable;
    /// From the spot to the cook's standing place; also chooses the tool's view.
    glm::vec3 cookingPos{0};
    Ref<BlockItem> cookingBlockItem;
    float makingTime = 0;
    /// The spot's counter and the tool on it.
    Ref<SpriteRenderer> tableSr;
    Ref<SpriteRenderer> cookingToolSR;
    const CookingToolSO* toolSO = nullptr;
    std::string cookingToolSprite_Wait;
    std::string cookingToolSprite_Cook;
    std::vector<Ref<SpriteParts>> partsList;
    /// The effect of the dish's cooking kind, if the spot has one.
    Ref<ParticleSystem> cookingFx;
    /// The spot's effects, one per cooking kind in `CookingFXType` order (none where a template is
    /// missing), and the same by kind.
    std::vector<Ref<ParticleSystem>> cookingFxList;
    std::map<int, Ref<ParticleSystem>> cookingFxDict;
    bool IsCookingRoutineRunning() const { return cookingRoutine.IsRunning(); }

private:
    void MakeEffects();
    void CommonSetting();
    void DressTool();
    void BuildTweens();
    void ShowCookLook(bool cooking);
    void Finish(Cat& _cat);
    Routine CookingCo(Cat& _cat);

    RoutineHandle cookingRoutine;
    Sequence cookingTween;
    Sequence touchTween;
    glm::vec3 toolOrigin{0};
    bool toolMirrored = false;
};

}  // namespace tov
