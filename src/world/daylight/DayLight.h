#pragma once
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/world/PropertyBlock.h"
#include "platform/Geometry.h"

namespace tov {

class SkeletonRenderer;
class SpriteRenderer;

/// How lit a character is: full colour (rate 1) or half brightness (rate 0.5), switched by the
/// day-light zones it walks into. The two classes differ only in what they tint.
struct DayLightState {
    static constexpr float kLitRate = 1;
    static constexpr float kDimRate = 0.5f;

    /// The colour when the component was made, the base of every change.
    Color curRender = Color::White();
    /// The colour last applied.
    Color newRender = Color::White();
    float curRate = 1;
    bool curIsLight = true;

    /// Works out the switch; false when nothing is to be written.
    bool Switch(bool flag, bool update, bool toogle);
    /// Base colour times the rate, alpha unchanged.
    void Rate(float rate);
};

/// The day light of an animal guest's skeleton: writes its colour through a property block.
class DayLight : public Component {
public:
    Ref<SkeletonRenderer> meshRenderer;
    PropertyBlock mpb;
    std::string colorPropertyName = "_Color";
    DayLightState light;

    void LightOnOff(bool flag, bool update, bool toogle);
    void SetColor(float rate);

protected:
    void Awake() override;

private:
    void Apply();
};

/// The day light of a car guest's sprite: sets its renderer's colour.
class DayLightSprite : public Component {
public:
    Ref<SpriteRenderer> sprRenderer;
    std::string colorPropertyName = "_Color";
    DayLightState light;

    void LightOnOff(bool flag, bool update, bool toogle);
    void SetColor(float rate);

protected:
    void Awake() override;

private:
    void Apply();
};

}  // namespace tov
