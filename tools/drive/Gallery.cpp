// What the gallery asks of the driver: the screens the game has, one of them opened straight
// through the screen handler, and the screenshots laid out side by side on one contact sheet.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include "Driver.h"
#include "commerce/shop/PackagePanel.h"
#include "engine/core/Scene.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/ui/UIPopup.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Text.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLeastWidth = 32, kMostWidth = 1080;
constexpr int kGap = 10;
// The offer the gallery shows the package panel with: the one the game offers first.
constexpr std::string_view kShownPackage = "starter_package";
// A caption 15 pixels high under a picture 180 wide, in proportion under others, never under 10.
constexpr float kCaptionSizePerWidth = 15.f / 180, kLeastCaptionSize = 10;
constexpr uint8_t kBackground[3] = {0xFF, 0xF4, 0xE0};

/// The screens on the canvas, shown or hidden, by kind; each key once, in hierarchy order.
template <class Kind>
std::vector<std::string> ScreensOf()
{
    std::vector<std::string> keys;
    std::set<std::string> seen;
    if (Scene* scene = Scene::Current())
        scene->ForEach(
            [&](GameObject& o) {
                if (const Kind* screen = o.GetComponent<Kind>())
                    if (seen.insert(screen->Key()).second)
                        keys.push_back(screen->Key());
            },
            true);
    return keys;
}

/// Blends straight-alpha pixels over the sheet at (left, top), at most `width` of them a row.
void Blend(Bitmap& sheet, const Bitmap& picture, int left, int top, int width)
{
    for (int y = 0; y < picture.height; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= sheet.height)
            continue;
        for (int x = 0; x < std::min(width, picture.width); ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= sheet.width)
                continue;
            const uint8_t* from = &picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
            uint8_t* to = &sheet.rgba[(size_t(sy) * size_t(sheet.width) + size_t(sx)) * 4];
            const int a = from[3];
            for (int c = 0; c < 3; ++c)
                to[c] = uint8_t((from[c] * a + to[c] * (255 - a) + 127) / 255);
        }
    }
}

/// The picture made `width` pixels wide, each pixel the mean of the ones it covers.
Bitmap Shrink(const Bitmap& picture, int width)
{
    Bitmap out;
    out.width = width;
    out.height = std::max(1, int(std::lround(double(picture.height) * width / picture.width)));
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    const double fx = double(picture.width) / out.width, fy = double(picture.height) / out.height;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int x0 = int(x * fx), x1 = std::max(x0 + 1, int((x + 1) * fx));
            const int y0 = int(y * fy), y1 = std::max(y0 + 1, int((y + 1) * fy));
            unsigned sum[4] = {0, 0, 0, 0};
            for (int v = y0; v < y1; ++v)
                for (int u = x0; u < x1; ++u)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += picture.rgba[(size_t(v) * size_t(picture.width) + size_t(u)) * 4 +
                                               size_t(c)];
            const unsigned n = unsigned((x1 - x0) * (y1 - y0));
            for (int c = 0; c < 4; ++c)
                out.rgba[(size_t(y) * size_t(out.width) + size_t(x)) * 4 + size_t(c)] = uint8_t(sum[c] / n);
        }
    return out;
}

}  // namespace

Json Driver::Screens()
{
    Json j{{"ok", true}};
    j["panels"] = ScreensOf<UIPanel>();
    j["popups"] = ScreensOf<UIPopup>();
    return j;
}

Json Driver::Show(const std::string& key)
{
    if (!UIHandler::HasInstance())
        return Json{{"ok", false}, {"error", "the game has no screens yet"}};
    const std::vector<std::string> panels = ScreensOf<UIPanel>();
    const std::vector<std::string> popups = ScreensOf<UIPopup>();
    PackagePanel* packages = UIHandler::GetPanel<PackagePanel>();
    PopupPackageUI* page = nullptr;
    if (key == "PackagePanel" && packages && packages->GetPackageUI(kShownPackage, page) && page) {
        // The package panel only ever comes up with an offer's page, as the main screen opens it.
        UIHandler::HideAllPopup();
        packages->OpenSetting(page, UIHandler::GetCurrentPanel());
    } else if (std::ranges::find(panels, key) != panels.end()) {
        UIHandler::HideAllPopup();
        UIHandler::ShowPanel(key);
    } else if (std::ranges::find(popups, key) != popups.end()) {
        // A popup alone over the main screen, as the game opens most of them.
        UIHandler::HideAllPopup();
        if (!UIHandler::CheckPanel<InGamePanel>())
            UIHandler::ShowPanel<InGamePanel>();
        UIHandler::ShowPopup(std::string_view(key));
    } else {
        return Json{{"ok", false}, {"error", "no screen " + key}};
    }
    Frame();
    return Json{{"ok", true}};
}

Json Driver::Sheet(const Args& args)
{
    int columns = 0, thumbWidth = 0;
    if (args.size() < 4 || (columns = std::atoi(args[1].c_str())) < 1 ||
        (thumbWidth = std::atoi(args[2].c_str())) < kLeastWidth || thumbWidth > kMostWidth)
        return Json{{"ok", false},
                    {"error", "sheet takes the sheet's file, the columns, each picture's width on it (32 to "
                              "1080) and the pictures"}};
    IImages* images = Platform::Get().images;
    ITextRenderer* text = Platform::Get().text;
    if (images == nullptr)
        return Json{{"ok", false}, {"error", "no picture files in this run"}};
    const float captionSize =
        std::max(kLeastCaptionSize, std::round(kCaptionSizePerWidth * float(thumbWidth)));
    const int captionHeight = int(captionSize * 1.75f);
    std::vector<Bitmap> thumbs;
    std::vector<std::string> captions;
    int cellHeight = 0;
    for (size_t i = 3; i < args.size(); ++i) {
        const std::optional<Bitmap> picture = images->Load(args[i]);
        if (!picture || picture->width <= 0)
            return Json{{"ok", false}, {"error", "could not read " + args[i]}};
        thumbs.push_back(Shrink(*picture, thumbWidth));
        captions.push_back(std::filesystem::path(args[i]).stem().string());
        cellHeight = std::max(cellHeight, thumbs.back().height + captionHeight);
    }
    const int count = int(thumbs.size());
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet;
    sheet.width = kGap + columns * (thumbWidth + kGap);
    sheet.height = kGap + rows * (cellHeight + kGap);
    sheet.rgba.resize(size_t(sheet.width) * size_t(sheet.height) * 4);
    for (size_t p = 0; p < sheet.rgba.size(); p += 4) {
        std::copy(std::begin(kBackground), std::end(kBackground), sheet.rgba.begin() + long(p));
        sheet.rgba[p + 3] = 255;
    }
    for (int i = 0; i < count; ++i) {
        const int left = kGap + (i % columns) * (thumbWidth + kGap);
        const int top = kGap + (i / columns) * (cellHeight + kGap);
        Blend(sheet, thumbs[size_t(i)], left, top, thumbWidth);
        if (text == nullptr)
            continue;
        TextStyle style;
        style.size = captionSize;
        style.maxWidth = 0;
        // A long name is set smaller, to stay under its picture.
        const float wide = text->Measure(captions[size_t(i)], style).x;
        if (wide > thumbWidth)
            style.size = std::floor(captionSize * float(thumbWidth) * 0.94f / wide);
        const TextImage caption = text->Render(captions[size_t(i)], style);
        // Centred under its picture; a name wider than the picture keeps its start.
        const int captionLeft = left + std::max(0, (thumbWidth - caption.bitmap.width) / 2);
        Blend(sheet, caption.bitmap, captionLeft, top + thumbs[size_t(i)].height + 4,
              left + thumbWidth - captionLeft);
    }
    if (!images->SavePng(sheet, args[0]))
        return Json{{"ok", false}, {"error", "could not write " + args[0]}};
    Json j{{"ok", true}};
    j["file"] = args[0];
    j["width"] = sheet.width;
    j["height"] = sheet.height;
    return j;
}

}  // namespace tov
