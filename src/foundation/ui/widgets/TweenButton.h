#pragma once
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace tov {

class Button;
class Transform;

/// Gives a button a little squash and bounce each time it is clicked.
class TweenButton : public Component {
public:
    float duration = 0.1f;
    /// What bounces; the object's own transform unless set (before it wakes, or by name in a file).
    Transform* tweenTarget = nullptr;

    /// Plays the bounce from its beginning; the button's click does this.
    void Tween();
    void Configure(const Properties& props) override;

    const Sequence& sequence() const { return tweenSeq; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Button> btn;
    int clickListener = 0;
    std::string targetPath;
    Sequence tweenSeq;
};

}  // namespace tov
