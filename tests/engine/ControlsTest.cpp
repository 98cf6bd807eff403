/*
 * Drives a toggle, a dropdown, a text field and a button with fed input and checks the state and
 * callbacks that follow. Each test builds its control from template XML under the fixture's
 * canvas, then sends taps, keys or text, with frames run in between for the event system to pass
 * them on. A control finds its parts by the child names given in its attributes, so the tests read
 * results from those children as well as from the control.
 */
#include <gtest/gtest.h>
#include "UiTestKit.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tov {
namespace {
using namespace testkit;

/// A canvas with the event system, and one control built from a template at its centre.
struct Controls : ::testing::Test {
    Scene scene;
    GameObject* canvas = nullptr;
    void SetUp() override
    {
        Time::Reset();
        Input::BeginFrame();
        // Discards errors left from before this test, so that Build judges just those of its own
        // template.
        TakeErrors();
        scene.Create("events").AddComponent<EventSystem>();
        canvas = &MakeCanvas(scene);
    }
    /// Builds a control; its template must build without errors, but for missing pictures.
    GameObject& Build(std::string_view xml)
    {
        auto t = Template::Parse(xml, "templates/TestControl.xml");
        EXPECT_TRUE(t);
        GameObject& o = t->Instantiate(scene, canvas);
        // Lets a template name pictures such as ui/ok that may be missing; another error fails the
        // test and shows its text.
        for (const std::string& e : TakeErrors())
            EXPECT_NE(e.find("no such picture"), std::string::npos) << e;
        return o;
    }
    // Feeds one key-down and runs a frame, so two calls in a row are two presses. No key-up
    // follows.
    void Key(const char* name)
    {
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = name;
        Input::Feed(e);
        Frame(scene);
    }
    // The whole string goes in as one event, so the field itself has to drop line breaks and stop
    // at its limit partway through.
    void Type(const char* text)
    {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.key = text;
        Input::Feed(e);
        Frame(scene);
    }
};

TEST_F(Controls, AToggleFlipsOnAClickAndShowsItsCheckmark)
{
    GameObject& o = Build(R"(
        <object name="toggle" size="80 80"><Image/><Toggle checkmark="mark"/>
          <object name="mark"/>
        </object>)");
    auto* toggle = o.GetComponent<Toggle>();
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    // Nothing in the template switches the mark off: the toggle starts off and hides it.
    EXPECT_FALSE(o.Find("mark")->activeSelf());
    Tap(scene, C(0, 0));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(o.Find("mark")->activeSelf());
    Tap(scene, C(0, 0));
    toggle->interactable = false;
    Tap(scene, C(0, 0));
    // Three taps but two calls: on, then off; the tap on the locked toggle tells nobody.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(Controls, ADropdownOpensItsListBelowAndChoosesFromIt)
{
    GameObject& o = Build(R"(
        <object name="drop" size="300 80"><Image/>
          <Dropdown options="Small|Medium|Large" caption="caption" itemHeight="60"/>
          <object name="caption" fill="0"><Text/></object>
        </object>)");
    auto* drop = o.GetComponent<Dropdown>();
    auto* caption = o.Find("caption")->GetComponent<Text>();
    EXPECT_EQ(caption->text(), "Small");
    // No row has the index -1, so a call that did not come would show.
    int told = -1;
    drop->onValueChanged.AddListener([&](int v) { told = v; });

    Tap(scene, C(0, 0));
    ASSERT_TRUE(drop->IsOpen());
    // Rows of 60 hang from the caption's bottom edge at y -40: "Large" is the third, -160..-220.
    Tap(scene, C(0, -190));
    EXPECT_FALSE(drop->IsOpen());
    // Rows count from 0: Small covers -40 to -100 and Medium -100 to -160, so y -190 falls in row
    // 2.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(caption->text(), "Large");

    Tap(scene, C(0, 0));
    Tap(scene, C(400, 400));
    EXPECT_FALSE(drop->IsOpen()) << "a click beside the list closes it";
    EXPECT_EQ(drop->value(), 2);
}

TEST_F(Controls, AnInputFieldTakesTypedTextWhileFocused)
{
    GameObject& o = Build(R"(
        <object name="field" size="400 80"><Image/>
          <InputField text="text" placeholder="hint" characterLimit="5"/>
          <object name="hint" fill="0"><Text text="Code"/></object>
          <object name="text" fill="0"><Text rich="true"/></object>
        </object>)");
    auto* field = o.GetComponent<InputField>();
    auto* label = o.Find("text")->GetComponent<Text>();
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    EXPECT_FALSE(label->style.rich) << "typed tags must not turn into markup";
    // Nothing has been clicked yet, so the field has no focus and takes no text.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Tap(scene, C(0, 0));
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(o.Find("hint")->activeSelf());
    Type("ab\n\xC3\xA9");  // a line break never enters; the accented letter counts as one
    // Three characters are in and the limit is 5, so c and d fit and the rest is cut: five
    // characters, though six bytes.
    Type("cdefg");
    // The literal is split because a hex escape swallows the hex digits after it, and c and d are
    // hex digits.
    EXPECT_EQ(field->text(), "ab\xC3\xA9" "cd");
    Key("Backspace");
    Key("Backspace");
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
    EXPECT_EQ(label->text(), "ab\xC3\xA9");
    Key("Return");
    EXPECT_FALSE(field->isFocused());
    // The text stays from the first edit, so ending this one without typing reports the same
    // string again.
    Tap(scene, C(0, 0));
    Press(scene, C(400, 400));
    Release(scene, C(400, 400));
    EXPECT_EQ(ended, (std::vector<std::string>{"ab\xC3\xA9", "ab\xC3\xA9"}))
        << "a press elsewhere ends it too";
}

TEST_F(Controls, AButtonSwapsItsPictureAndSinksItsFace)
{
    GameObject& o = Build(R"(
        <object name="ok" size="200 80"><Image sprite="ui/ok"/>
          <Button pressedSprite="ui/ok_down" disabledSprite="ui/ok_off" face="face" faceDrop="6"/>
          <object name="face" pos="0 4"/>
        </object>)");
    auto* button = o.GetComponent<Button>();
    auto* image = o.GetComponent<Image>();
    auto& face = static_cast<RectTransform&>(o.Find("face")->transform());
    Press(scene, C(0, 0));
    EXPECT_EQ(image->sprite()->name, "ui/ok_down");
    // The face rests at y 4 and sinks by faceDrop: 4 - 6 = -2. Letting go puts it back at 4.
    EXPECT_EQ(face.anchoredPosition, glm::vec2(0, -2));
    Release(scene, C(0, 0));
    EXPECT_EQ(image->sprite()->name, "ui/ok");
    EXPECT_EQ(face.anchoredPosition, glm::vec2(0, 4));
    // The picture must change within the call, as no frame runs before the check.
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite()->name, "ui/ok_off");
    button->SetInteractable(true);
    EXPECT_EQ(image->sprite()->name, "ui/ok");
}

}  // namespace
}  // namespace tov
