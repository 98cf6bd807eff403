/*
 * Builds object trees from XML templates and checks the objects, their component settings and the
 * errors that mistakes leave behind. Text is parsed into a template, which is then instantiated
 * into the scene; most tests do both through Build, while others load a template by name or define
 * one for <use> to find. TakeErrors hands over the collected messages and empties the log, so
 * where a test calls it decides which build the messages belong to. The last test looks objects up
 * by name and path through Layout.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include "UiTestKit.h"
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {
using namespace testkit;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes, when it wakes, whether a sibling built after it already exists.
struct SiblingProbe : Component {
    // Static, so a test can read it without having to find the component. It keeps its value from
    // one build to the next and must be reset before use.
    static inline bool sawSibling = false;
    // Uses the parent without a null check, so the probe has to sit on a child object.
    void Awake() override { sawSibling = gameObject().parent()->Find("later") != nullptr; }
};

struct Templates : ::testing::Test {
    Scene scene;
    void SetUp() override
    {
        // A tag in the XML is matched to a component by its registered name, so this must come
        // before a template that uses it is built.
        ComponentRegistry::Register<SiblingProbe>("SiblingProbe");
        // Throws away messages left from earlier, so that a test's exact lists hold its own
        // errors.
        TakeErrors();
    }
    // The file name is what error texts start with. No parent is given, so the tree stands at the
    // top of the scene.
    GameObject& Build(std::string_view xml, std::string file = "screens/Test.xml")
    {
        auto t = Template::Parse(xml, std::move(file));
        EXPECT_TRUE(t);
        return t->Instantiate(scene, nullptr);
    }
};

TEST_F(Templates, BuildsNestedObjectsWithTheirComponentsAndRectangles)
{
    GameObject& root = Build(R"(
        <object name="popup" size="600 400">
          <Image color="#FF0000" type="sliced"/>
          <object name="title" pos="0 150" size="500 80" active="false">
            <Text text="Hello" size="50" align="left"/>
          </object>
          <object name="world" ui="false"/>
        </object>)");
    EXPECT_EQ(root.name, "popup");
    EXPECT_EQ(static_cast<RectTransform&>(root.transform()).size(), glm::vec2(600, 400));
    Image* image = root.GetComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->type, Image::Type::Sliced);
    EXPECT_EQ(image->color, Color::Hex(0xFF0000));
    GameObject* title = root.Find("title");
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->activeSelf());
    EXPECT_EQ(static_cast<RectTransform&>(title->transform()).anchoredPosition, glm::vec2(0, 150));
    EXPECT_EQ(title->GetComponent<Text>()->text(), "Hello");
    EXPECT_EQ(title->GetComponent<Text>()->style.align, TextAlign::Left);
    // An object gets a RectTransform unless the file says ui="false"; this one has a plain
    // transform, so the cast yields null.
    EXPECT_EQ(dynamic_cast<RectTransform*>(&root.Find("world")->transform()), nullptr);
    EXPECT_TRUE(TakeErrors().empty());
}

// A world object's place: its offset in its parent's units, its scale and its turn; a rectangle's
// attributes mean nothing to it and are errors.
TEST_F(Templates, WorldObjectsTakeTheirPlaceFromTheFile)
{
    GameObject& root = Build(R"(
        <object name="box" ui="false" pos="1.5 -2" scale="0.75" rotation="30">
          <object name="arrow" pos="0 1.8" scale="1 2"/>
        </object>)",
                             "templates/world/Test.xml");
    EXPECT_EQ(root.transform().localPosition(), glm::vec3(1.5f, -2, 0));
    // A single number scales both x and y and leaves z at 1; the arrow below gives the two
    // separately.
    EXPECT_EQ(root.transform().localScale(), glm::vec3(0.75f, 0.75f, 1));
    EXPECT_EQ(root.transform().localRotation(), 30);
    EXPECT_EQ(root.Find("arrow")->transform().localScale(), glm::vec3(1, 2, 1));
    // Also empties the log, so the next list can hold nothing but the crate's error.
    EXPECT_TRUE(TakeErrors().empty());
    Build(R"(<object name="crate" ui="false" size="10 10"/>)", "templates/world/Sized.xml");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("size")));
}

TEST_F(Templates, AwakeRunsOnceTheWholeTreeExists)
{
    SiblingProbe::sawSibling = false;
    // The probe's object is written before "later", so an Awake called while the tree was still
    // being built would not find the sibling.
    Build(R"(<object name="root">
               <object name="first"><SiblingProbe/></object>
               <object name="later"/>
             </object>)");
    EXPECT_TRUE(SiblingProbe::sawSibling);
}

TEST_F(Templates, MistakesAreErrorsNamingTheFile)
{
    struct Case {
        const char* xml;
        const char* error;
    };
    // Parse still returns a template for these, and Build puts a tree together in spite of the
    // mistake. Text that is cut off or has two roots is different: there Parse returns null.
    const Case cases[] = {
        {R"(<object name="a"><Image colour="#FFFFFF"/></object>)",
         "screens/Bad.xml: Image has no attribute \"colour\""},
        {R"(<object name="a" sise="1 2"/>)", "screens/Bad.xml: object has no attribute \"sise\""},
        {R"(<object name="a" template="b"/>)", "screens/Bad.xml: object has no attribute \"template\""},
        {R"(<object name="a"><Imag/></object>)", "screens/Bad.xml: no component Imag"},
        {R"(<object name="a"><Image fillAmount="lots"/></object>)",
         "screens/Bad.xml: attribute \"fillAmount\" is not a number"},
        {R"(<object name="a"><Text align="middle"/></object>)",
         "screens/Bad.xml: attribute \"align\" is not left"},
        {R"(<object name="a"><use/></object>)", "screens/Bad.xml: <use> names no template"},
    };
    for (const Case& c : cases) {
        Build(c.xml, "screens/Bad.xml");
        // ElementsAre with one matcher also demands that there is exactly one message.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(c.error))) << c.xml;
    }
    EXPECT_EQ(Template::Parse("<object name='a'>", "screens/Broken.xml"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("screens/Broken.xml: ")));
    EXPECT_EQ(Template::Parse("<object/><object/>", "screens/Two.xml"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("screens/Two.xml: a template holds one")));
}

TEST_F(Templates, AttributeErrorsAreReportedOnTheFirstBuildOnly)
{
    auto t = Template::Parse(R"(<object name="a" sise="1"/>)", "screens/Once.xml");
    // The template remembers that it has reported its mistakes, so both builds must use the same
    // one; parsing the text again into a new template would not test this.
    t->Instantiate(scene, nullptr);
    t->Instantiate(scene, nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// A screen's parsed text can be let go once it is built; building it again reads the file again and
// gives the same tree, without repeating its attribute errors, and a file gone by then is an error.
TEST_F(Templates, AReleasedTemplateIsReadAgainWhenBuiltAgain)
{
    namespace fs = std::filesystem;
    // The process id keeps runs that happen at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("tov-template-release-" + std::to_string(::getpid()));
    fs::create_directories(root / "screens");
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before Mount is called.
    std::ofstream(root / "manifest.json") << R"({"screens/Released": "screens/Released.xml"})";
    std::ofstream(root / "screens" / "Released.xml")
        << R"(<object name="top" sise="1"><object name="inner"/></object>)";
    ASSERT_TRUE(Resources::Mount(root.string()));
    const Template* t = Template::Load("screens/Released");
    ASSERT_TRUE(t);
    EXPECT_NE(t->Instantiate(scene, nullptr).Find("inner"), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The argument is a folder, and it covers the template loaded from inside it.
    Template::Release("screens");
    // Releasing drops the parsed text but not the template itself, so pointers that others hold
    // stay good.
    EXPECT_EQ(Template::Load("screens/Released"), t);
    EXPECT_NE(t->Instantiate(scene, nullptr).Find("inner"), nullptr);
    EXPECT_TRUE(TakeErrors().empty());
    Template::Release("screens");
    // The files go after the release, so the next build has to read and cannot. It still returns
    // an object, but one without the children, and logs an error.
    fs::remove_all(root);
    EXPECT_EQ(t->Instantiate(scene, nullptr).Find("inner"), nullptr);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(Templates, UseBuildsAnotherTemplateUnderANewName)
{
    // Gives the text a name that <use> can find without a file on disk.
    Template::Define("templates/TestButton", R"(
        <object name="button" size="200 80">
          <Image color="#00FF00"/>
          <Button/>
          <object name="label"><Text text="OK"/></object>
        </object>)");
    GameObject& root = Build(R"(
        <object name="popup">
          <use template="templates/TestButton" name="quitButton" pos="0 -100" size="300 90">
            <Image color="#0000FF"/>
            <object name="badge"/>
          </use>
          <use template="templates/TestButton" name="cancelButton" active="false"/>
        </object>)");
    EXPECT_TRUE(TakeErrors().empty());
    GameObject* quit = root.Find("quitButton");
    ASSERT_TRUE(quit);
    const auto& rt = static_cast<RectTransform&>(quit->transform());
    // Attributes on the <use> win over those of the template's root, so the size is 300 by 90 and
    // not 200 by 80.
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(0, -100));
    EXPECT_EQ(rt.size(), glm::vec2(300, 90));
    EXPECT_EQ(quit->GetComponents<Image>().size(), 1u) << "the use configures the image it finds";
    EXPECT_EQ(quit->GetComponent<Image>()->color, Color::Hex(0x0000FF));
    EXPECT_TRUE(quit->Find("label"));
    // A child written inside the <use> joins the template's own children instead of replacing
    // them.
    EXPECT_TRUE(quit->Find("badge"));
    ASSERT_TRUE(root.Find("cancelButton"));
    EXPECT_FALSE(root.Find("cancelButton")->activeSelf());
    // The new name takes the place of the template root's, so nothing is left under the old one.
    EXPECT_EQ(root.Find("button"), nullptr);
}

TEST_F(Templates, ATemplateThatUsesItselfIsAnErrorNotALoop)
{
    Template::Define("templates/Loop", R"(<object name="a"><use template="templates/Loop"/></object>)");
    // The outer object is still built and takes its name from this <use>; the nested use inside
    // the template is what gets refused, with a single error.
    GameObject& root = Build(R"(<use template="templates/Loop" name="outer"/>)");
    EXPECT_EQ(root.name, "outer");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("templates/Loop.xml: template templates/Loop uses itself")));
}

TEST_F(Templates, LayoutFindsNamesDepthFirstAndByPath)
{
    GameObject& root = Build(R"(
        <object name="popup">
          <object name="window">
            <object name="row"><object name="icon"/></object>
          </object>
          <object name="icon"><Button/></object>
          <object name="footer"><object name="row"><object name="label"/></object></object>
        </object>)");
    Layout layout(root, "screens/Test.xml");
    EXPECT_EQ(layout.Object("icon"), root.Find("window/row/icon"))
        << "depth first: the deeper one comes first";
    // The first "row" in depth-first order has no label, so the search must go on to the footer's
    // row instead of giving up.
    EXPECT_EQ(layout.Object("row/label"), root.Find("footer/row/label"));
    // A path starts below the root, so one that begins with the root's own name finds nothing.
    EXPECT_EQ(layout.Get<Button>("popup/icon"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("screens/Test.xml: no object popup/icon"));
    // Here the object exists but lacks the component, which gives a different message from a
    // missing object.
    EXPECT_EQ(layout.Get<Button>("window/row/icon"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("screens/Test.xml: window/row/icon has no Button"));
    EXPECT_EQ(layout.Get<Button>("footer"), nullptr);
    // Drops the message from the footer lookup, whose wording was checked just above.
    TakeErrors();
    EXPECT_EQ(layout.Get<Button>("popup"), nullptr) << "the root itself is not below the root";
}

}  // namespace
}  // namespace tov
