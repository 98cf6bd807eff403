/*
 * Hands the component registry nine widget types, each paired with the string that stands for it
 * in asset files. The calls are written out one by one, so a new widget needs both its header and
 * its own line here.
 */
#include "foundation/ui/widgets/RegisterWidgets.h"
#include "engine/asset/Template.h"
#include "foundation/ui/widgets/AnimScript.h"
#include "foundation/ui/widgets/ButtonColorTween.h"
#include "foundation/ui/widgets/CCButton.h"
#include "foundation/ui/widgets/OnPointerLink.h"
#include "foundation/ui/widgets/RollingRect.h"
#include "foundation/ui/widgets/TweenButton.h"
#include "foundation/ui/widgets/UIMoveTween.h"
#include "foundation/ui/widgets/UIScaleTween.h"
#include "foundation/ui/widgets/UIUpgradeIconTween.h"

namespace tov {

void RegisterWidgets()
{
    // The string is separate from the type: renaming a class leaves existing asset files valid,
    // while changing the string breaks those that use it.
    ComponentRegistry::Register<AnimScript>("AnimScript");
    ComponentRegistry::Register<ButtonColorTween>("ButtonColorTween");
    ComponentRegistry::Register<CCButton>("CCButton");
    ComponentRegistry::Register<OnPointerLink>("OnPointerLink");
    ComponentRegistry::Register<RollingRect>("RollingRect");
    ComponentRegistry::Register<TweenButton>("TweenButton");
    ComponentRegistry::Register<UIMoveTween>("UIMoveTween");
    ComponentRegistry::Register<UIScaleTween>("UIScaleTween");
    ComponentRegistry::Register<UIUpgradeIconTween>("UIUpgradeIconTween");
}

}  // namespace tov
