#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace tov {

/// Keeps an icon asking for attention for as long as it lives: a squeeze, a wobble that settles, a
/// pop, and a rest, over and over.
class UIUpgradeIconTween : public Component {
public:
    float tweenDelay = 0.2f;
    float rotateDuration = 0.35f;

    void Configure(const Properties& props) override;
    const Sequence& sequence() const { return seq; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Sequence seq;
};

}  // namespace tov
