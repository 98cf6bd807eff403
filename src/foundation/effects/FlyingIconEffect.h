#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include "engine/tween/Sequence.h"
#include "foundation/effects/EffectMono.h"

namespace tov {

class Image;
class RectTransform;
class Text;

/// Base of the rewards that pop on the screen with their amount, swell in two kicks and swing into
/// a counter: gems, the challenge's event money and costumes. Each kind says what its landing does.
class FlyingIconEffect : public EffectMono {
public:
    /// Its size when it has swelled, and the seconds of the swell and of the swing.
    static constexpr glm::vec2 targetSize{112, 92};
    static constexpr float sizeDuration = 0.4f;
    static constexpr float moveDuration = 0.5f;
    /// After this many seconds switched on, a copy switches itself off; its flight still lands.
    static constexpr float kSwitchOffSeconds = 2;

    void Init() override;
    void Setting() override;

    /// Where it flies (a screen point, output pixels) and the amount it shows.
    glm::vec2 targetPos{0, 0};
    int64_t gainGemAmount = 0;
    float timer = 0;

protected:
    /// Shows the amount and starts the pop, the kicks and the flight.
    void Play(glm::vec2 target, int64_t shown);
    /// What the landing does before the look is restored and the copy goes back.
    virtual void Land() {}
    /// Restores the look after the landing: its size, an opaque image and the amount shown again.
    void TweenComplete();

    void OnEnable() override;
    void Update() override;

private:
    void Arrive();
    void StartFlight();

    RectTransform* gemRectTrm = nullptr;
    Image* gemImage = nullptr;
    Text* gainGemTxt = nullptr;
    glm::vec2 originSize{0, 0};
    Sequence gemSequence;
};

}  // namespace tov
