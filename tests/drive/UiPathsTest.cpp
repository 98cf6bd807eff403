// Every label and control that `ui` lists, on every screen the game has, is named by a path of its
// own, and a tap by that path reaches that very widget.
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include "drive/DriveTest.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/world/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kAnimation = "wait 1.2";

class UiPathsTest : public DriveTest {
protected:
    /// What `ui` lists now: no path twice, and each one leads to the widget listed there (its
    /// middle lies in the listed rectangle), which a tap at that point reaches when it is enabled.
    Json CheckListing(const std::string& where)
    {
        SCOPED_TRACE(where);
        const Json items = Drive("ui")["items"];
        // Shown or hidden, no two widgets of any screen share a path.
        std::map<std::string, GameObject*> byPath;
        std::set<std::string> shared;
        for (const UiName& n : NameUi())
            if (!byPath.emplace(n.path, n.object).second)
                shared.insert(n.path);
        EXPECT_EQ(shared, std::set<std::string>{}) << "paths that name two widgets";
        std::set<std::string> listed, twice;
        for (const Json& item : items) {
            const std::string path = item["path"];
            if (!listed.insert(path).second)
                twice.insert(path);
            // The map's tappable objects are named by their class and place, not by a screen.
            if (path.starts_with("map/"))
                continue;
            const auto found = byPath.find(path);
            if (found == byPath.end()) {
                ADD_FAILURE() << path << " leads nowhere";
                continue;
            }
            const auto& rt = static_cast<const RectTransform&>(found->second->transform());
            glm::vec2 centre = rt.WorldRect().center();
            // A canvas standing in the world (a guest's order bubbles) is put on the screen by the camera.
            const Canvas* canvas = found->second->GetComponentInParent<Canvas>();
            if (const Camera* camera = Camera::main(); canvas && canvas->worldSpace && camera)
                centre = camera->WorldToCanvasPoint({centre, 0});
            const glm::vec2 middle = Letterbox::Current().CanvasToOutput(centre);
            // The listed rectangle is rounded to whole pixels.
            const Rect r{item["rect"][0], item["rect"][1], item["rect"][2], item["rect"][3]};
            const Rect around{r.x - 1, r.y - 1, r.w + 2, r.h + 2};
            EXPECT_TRUE(around.Contains(middle))
                << path << " leads to a widget at " << middle.x << "," << middle.y << ", listed at "
                << item["rect"].dump();
            if (!item["enabled"])
                continue;
            const Graphic* hit = EventSystem::Raycast(rt.WorldRect().center());
            bool reached = false;
            for (const GameObject* g = hit ? &hit->gameObject() : nullptr; g && !reached; g = g->parent())
                reached = g == found->second;
            EXPECT_TRUE(reached) << "a tap on " << path << " reaches something else";
        }
        EXPECT_EQ(twice, std::set<std::string>{}) << "paths listed twice";
        return items;
    }

    /// The settings switches listed now, by path.
    std::set<std::string> Switches()
    {
        static const std::regex kSwitch(R"(SettingPopup/(on|off)Btn\[\d\])");
        std::set<std::string> out;
        const Json items = Drive("ui")["items"];
        for (const Json& item : items)
            if (std::regex_match(item["path"].get<std::string>(), kSwitch))
                out.insert(item["path"]);
        return out;
    }
};

TEST_F(UiPathsTest, NoScreenListsAPathTwiceAndEachLeadsToItsWidget)
{
    for (const UIPanel* panel : UIHandler::Instance().panelList) {
        UIHandler::ShowPanel(panel->Key());
        Drive(kAnimation);
        CheckListing(panel->Key());
    }
    UIHandler::ShowPanel<InGamePanel>();
    for (UIPopup* popup : UIHandler::Instance().popupList) {
        UIHandler::ShowPopup(popup);
        Drive(kAnimation);
        CheckListing(popup->Key());
        UIHandler::HideAllPopup();
        Drive(kAnimation);
    }
    UIHandler::Instance().Loading();
    Drive(kAnimation);
    CheckListing("the loading indicator");
    UIHandler::Instance().StopLoading();
    Drive(kAnimation);
    // What opens over the screens: the list of languages and an ad's card.
    Drive("tap InGamePanel/settingButton");
    Drive(kAnimation);
    Drive("tap SettingPopup/languageDropDown");
    const Json languages = CheckListing("the list of languages");
    EXPECT_TRUE(std::ranges::any_of(languages, [](const Json& item) {
        return item["path"].get<std::string>().find("dropdownList/") != std::string::npos;
    }));
    Drive("key Escape");
    UIHandler::HideAllPopup();
    ASSERT_TRUE(Drive("ad rewarded driveTest")["shown"]);
    CheckListing("the ad card");
    Drive("key Escape");
}

TEST_F(UiPathsTest, EachSettingsSwitchIsTappedByItsOwnPath)
{
    Drive("tap InGamePanel/settingButton");
    Drive(kAnimation);
    const std::set<std::string> before = Switches();
    ASSERT_EQ(before.size(), 4u) << "music, sound effects, vibration and low quality";
    // A shared name alone names no widget; the answer lists the indexed paths.
    const Json shared = driver->Run("tap SettingPopup/onBtn");
    EXPECT_FALSE(shared["ok"]);
    EXPECT_NE(shared["error"].get<std::string>().find("SettingPopup/onBtn[1]"), std::string::npos) << shared;
    // Each switch flips its own row only, and keeps its index when it shows its other face.
    std::set<std::string> now = before;
    for (const std::string& path : before) {
        Drive("tap " + path);
        Drive("wait 0.3");
        const std::string index = path.substr(path.find('['));
        const bool wasOn = path.find("/onBtn") != std::string::npos;
        const std::string flipped = (wasOn ? "SettingPopup/offBtn" : "SettingPopup/onBtn") + index;
        now.erase(path);
        now.insert(flipped);
        EXPECT_EQ(Switches(), now) << "after a tap on " << path;
    }
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// A test build carries the testers' overlay over the screens; its buttons and its opened card take
// paths of their own beside the main screen's.
class TestBuildUiPathsTest : public UiPathsTest {
protected:
    void SetUp() override
    {
        Global::OverrideProjectSetting("isTestingLogicEnabled", true);
        UiPathsTest::SetUp();
    }
    void TearDown() override
    {
        UiPathsTest::TearDown();
        Global::OverrideProjectSetting("isTestingLogicEnabled", false);
    }
};

TEST_F(TestBuildUiPathsTest, TheTestersOverlayListsNoPathTwice)
{
    Drive("wait 1");
    CheckListing("the main screen under the overlay");
    Drive("tap CheatUI/popupController");
    Drive(kAnimation);
    const Json items = CheckListing("the overlay's card");
    EXPECT_TRUE(std::ranges::any_of(items, [](const Json& item) {
        return item["path"].get<std::string>().starts_with("CheatUI/clearStageBtn");
    })) << "the card is open";
}

}  // namespace
}  // namespace tov
