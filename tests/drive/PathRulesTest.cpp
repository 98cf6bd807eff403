// The rules by which the driver names widgets, on a small card of its own: shared names and list
// entries take indices that count hidden objects too, and an unnamed label takes its parent's path.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "Driver.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {

TEST(PathRules, EveryWidgetOfACardHasAPathOfItsOwnThatFindsIt)
{
    Scene scene;
    GameObject& card = scene.Create("Card", nullptr, true);
    card.AddComponent<Canvas>();
    const auto add = [&scene](const char* name, GameObject& parent, bool button, bool label) -> GameObject& {
        GameObject& o = scene.Create(name, &parent, true);
        if (button)
            o.AddComponent<Button>();
        if (label)
            o.AddComponent<Text>();
        return o;
    };
    GameObject& title = add("title", card, false, true);
    GameObject& ok0 = add("ok", card, true, false);
    GameObject& ok1 = add("ok", card, true, false);
    GameObject& close = add("close", card, true, false);
    GameObject& closeLabel = add("object", close, false, true);
    GameObject& rows = add("rows", card, false, false);
    std::vector<GameObject*> names;
    for (int i = 0; i < 3; ++i)
        names.push_back(&add("name", add("row", rows, false, false), false, true));
    names[1]->parent()->SetActive(false);
    GameObject& value0 = add("value", add("left", card, false, false), false, true);
    GameObject& value1 = add("value", add("right", card, false, false), false, true);

    const std::vector<std::pair<GameObject*, std::string>> expected = {
        {&title, "Card/title"},
        {&ok0, "Card/ok[0]"},  // siblings of one name: entries of a list
        {&ok1, "Card/ok[1]"},
        {&close, "Card/close[0]"},  // counted with its unnamed label
        {&closeLabel, "Card/close[1]"},
        {names[0], "Card/row[0]/name"},  // a list entry is a part of the paths below it
        {names[1], "Card/row[1]/name"},  // hidden, and counted
        {names[2], "Card/row[2]/name"},
        {&value0, "Card/value[0]"},  // one name under two containers that are no part of a path
        {&value1, "Card/value[1]"},
    };
    std::vector<std::pair<GameObject*, std::string>> named;
    for (const UiName& n : NameUi())
        named.emplace_back(n.object, n.path);
    EXPECT_EQ(named, expected);

    for (const auto& [object, path] : expected) {
        std::string error;
        EXPECT_EQ(FindByPath(path, error), object) << path << ": " << error;
    }
    std::string error;
    EXPECT_EQ(FindByPath("Card/ok", error), nullptr);
    EXPECT_EQ(error, "Card/ok names 2 widgets: Card/ok[0], Card/ok[1]");
    EXPECT_EQ(FindByPath("Card/row[3]/name", error), nullptr);
    EXPECT_EQ(error, "no widget Card/row[3]/name");
}

// The driver keeps the paths it worked out until the tree changes shape: a widget made, destroyed
// or moved afterwards must be named as a fresh naming would name it.
TEST(PathRules, PathsFollowWidgetsMadeMovedAndDestroyedAfterALook)
{
    Scene scene;
    GameObject& card = scene.Create("Card", nullptr, true);
    card.AddComponent<Canvas>();
    GameObject& rows = scene.Create("rows", &card, true);
    const auto button = [&scene](GameObject& parent) -> GameObject& {
        GameObject& o = scene.Create("ok", &parent, true);
        o.AddComponent<Button>();
        return o;
    };
    GameObject& first = button(card);
    const auto paths = [] {
        std::vector<std::string> out;
        for (const UiName& n : NameUi())
            out.push_back(n.path);
        return out;
    };
    EXPECT_EQ(paths(), std::vector<std::string>{"Card/ok"});
    GameObject& second = button(card);
    EXPECT_EQ(paths(), (std::vector<std::string>{"Card/ok[0]", "Card/ok[1]"}));
    std::string error;
    EXPECT_EQ(FindByPath("Card/ok[1]", error), &second);
    second.SetParent(&rows);
    EXPECT_EQ(paths(), (std::vector<std::string>{"Card/ok[0]", "Card/ok[1]"})) << "one name under two containers";
    EXPECT_EQ(FindByPath("Card/ok[0]", error), &second) << "the rows come first in the card";
    scene.Destroy(first);
    EXPECT_EQ(paths(), std::vector<std::string>{"Card/ok"});
    EXPECT_EQ(FindByPath("Card/ok", error), &second);
    scene.FlushDestroyed();
    GameObject& label = scene.Create("title", &card, true);
    label.AddComponent<Text>();
    EXPECT_EQ(paths(), (std::vector<std::string>{"Card/ok", "Card/title"}));
}

}  // namespace
}  // namespace tov
