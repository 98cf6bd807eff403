/*
 * Builds a small shop screen from template text and checks that the widgets named in it arrive
 * with their attributes applied. Registration comes first, then parsing, then instantiation into a
 * scene, and the finished objects are looked up by path and compared with the text. A second
 * template with a bad attribute value follows the same route to show how the mistake is reported.
 * The error log is shared state, so it is emptied before each expectation about its contents can
 * be misled.
 */
#include <gtest/gtest.h>
#include <vector>
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/ui/widgets/RegisterWidgets.h"
#include "foundation/ui/widgets/RollingRect.h"
#include "foundation/ui/widgets/TweenButton.h"
#include "foundation/ui/widgets/UIMoveTween.h"

namespace tov {
namespace {

// Object references are paths from the object that holds the widget: `view/contents` starts at
// `shop`, while `face` starts at `plate`. Three children under `contents` match the three dots,
// and changing their number changes the page values and width expected below.
constexpr const char* kShop = R"(
<object name="shop" ui="true">
  <RollingRect contents="view/contents" rollingBtnParent="dots" scrollBar="bar" autoRolling="true"
               autoRollingInterval="3" nextPageDist="90" nextPageDuration="0.25"/>
  <object name="view">
    <object name="contents">
      <HorizontalLayoutGroup spacing="10"/>
      <object name="first"/>
      <object name="second"><object name="buy"><OnPointerLink/></object></object>
      <object name="third"/>
    </object>
  </object>
  <object name="dots">
    <object name="a"><Button/><object name="off"/><object name="on"/></object>
    <object name="b"><Button/><object name="off"/><object name="on"/></object>
    <object name="c"><Button/><object name="off"/><object name="on"/></object>
  </object>
  <object name="bar"><Scrollbar/></object>
  <object name="badge"><UIMoveTween target="10 50" duration="0.4" ease="OutBack"/></object>
  <object name="plate"><object name="face"/><TweenButton tweenTarget="face" duration="0.2"/></object>
</object>)";

TEST(WidgetRegistry, ScreensPlaceAndSetUpTheWidgetsFromTheirFiles)
{
    RegisterWidgets();
    for (const char* name : {"AnimScript", "ButtonColorTween", "CCButton", "OnPointerLink", "RollingRect",
                             "TweenButton", "UIMoveTween", "UIScaleTween", "UIUpgradeIconTween"})
        EXPECT_TRUE(ComponentRegistry::Known(name)) << name;
    Time::Reset();
    Scene scene;
    // Drops errors logged earlier in the process, which would otherwise fail the emptiness check
    // after instantiation.
    Log::ClearErrors();
    auto shop = Template::Parse(kShop, "shop.xml");
    ASSERT_TRUE(shop);
    GameObject& root = shop->Instantiate(scene, nullptr);
    EXPECT_TRUE(Log::Errors().empty());
    auto* carousel = root.GetComponent<RollingRect>();
    ASSERT_NE(carousel, nullptr);
    // Three pages spread evenly over 0 to 1, a step of 1 / (3 - 1) = 0.5.
    EXPECT_EQ(carousel->pageValues(), (std::vector<float>{0, 0.5f, 1}));
    // No child states a size, so each counts 100 wide; with two gaps of 10 the layout makes 320.
    EXPECT_EQ(carousel->contents->sizeDelta.x, 3 * 100 + 2 * 10);
    EXPECT_EQ(carousel->nextPageDist, 90);
    EXPECT_TRUE(carousel->autoRolling);
    auto* move = root.Find("badge")->GetComponent<UIMoveTween>();
    EXPECT_EQ(move->target, glm::vec2(10, 50));
    EXPECT_EQ(move->ease, Ease::OutBack);
    auto* bounce = root.Find("plate")->GetComponent<TweenButton>();
    EXPECT_EQ(bounce->tweenTarget, &root.Find("plate/face")->transform());
    // The whole sequence outlasts the 0.2 given as `duration`, so the two numbers are not
    // interchangeable.
    EXPECT_FLOAT_EQ(bounce->sequence().Duration(), 0.5f);

    auto wrong = Template::Parse(R"(<object name="w" ui="true"><UIScaleTween ease="Sideways"/></object>)",
                                 "wrong.xml");
    // An unknown ease name does not fail the parse; the error is expected only once the template
    // is instantiated.
    ASSERT_TRUE(wrong);
    wrong->Instantiate(scene, nullptr);
    // Asserted rather than expected, because the next line reads the first entry. The message must
    // carry the name handed to `Parse`, which tells which screen file is at fault.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("wrong.xml"), std::string::npos);
    // Leaves no deliberate error behind for later tests in the same process.
    Log::ClearErrors();
}

}  // namespace
}  // namespace tov
