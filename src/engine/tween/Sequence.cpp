/*
 * Builds a sequence through a handle that forwards each step to a shared core. Creating one also
 * registers the core with the tween engine of the owner's scene, which plays it. On an empty
 * handle the building calls do nothing.
 */
#include "engine/tween/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace tov {

Sequence Sequence::Create(Component& owner)
{
    auto core = std::make_shared<SequenceCore>(owner);
    TweenEngine::For(owner.gameObject().scene()).Add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& tween)
{
    // The core's answer is not passed on: a refused tween is logged there, and the chain goes on
    // without it.
    if (node)
        node->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (node)
        node->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween)
{
    if (node)
        node->Insert(seconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (node)
        node->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (node)
        node->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Tweener::Callback callback)
{
    if (node)
        node->AppendCallback(std::move(callback));
    return *this;
}

}  // namespace tov
