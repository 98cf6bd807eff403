// The first frame drawn looks like the next: labels laid while it is listed may grow their atlas
// page, which moves the texture coordinates of the labels listed before them.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "drive/DriveTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {

namespace fs = std::filesystem;
using FirstFrameTest = DriveTest;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(FirstFrameTest, TheFirstShotEqualsTheSecond)
{
    // Enough labels that the first listing outgrows the first height of a label page.
    GameObject& panel = UIHandler::GetPanel<InGamePanel>()->gameObject();
    for (int i = 0; i < 40; ++i) {
        GameObject& o = panel.scene().Create("extra", &panel, true);
        auto& rect = static_cast<RectTransform&>(o.transform());
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.sizeDelta = {500, 60};
        rect.anchoredPosition = {0, 400.f - 20 * i};
        auto& label = o.AddComponent<Text>();
        label.style.size = 40;
        label.SetText("Label number " + std::to_string(i) + " of the first frame");
    }
    const fs::path dir = fs::temp_directory_path() / ("tov-first-frame-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Drive("shot " + (dir / "first.png").string());
    Drive("shot " + (dir / "second.png").string());
    EXPECT_TRUE(Bytes(dir / "first.png") == Bytes(dir / "second.png"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tov
