#include "bake/AssetBaker.h"
#include <cairo.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include "bake/AtlasPacker.h"
#include "bake/SvgPicture.h"

namespace tov::bake {
namespace fs = std::filesystem;
namespace {
constexpr const char* kPictures = "pictures";
constexpr const char* kAtlasFolder = "atlas";
/// Beyond any area the game has; a longer run of digits is not an area number.
constexpr int kMaxArea = 1000;

/// A picture with its name and pixels, waiting for a place on a page.
struct Baked {
    std::string name;
    SvgPicture picture;
    int width;
    int height;
    std::vector<uint32_t> argb;
};

std::string NameOf(const fs::path& relative)
{
    fs::path stem = relative;
    stem.replace_extension();
    return stem.generic_string();
}

bool Skipped(const fs::path& relative)
{
    if (relative.filename() == "CMakeLists.txt")
        return true;
    for (const auto& part : relative)
        if (part.string().starts_with('.'))
            return true;
    return false;
}

/// Copies a picture into its cell and repeats its edge pixels into the padding around it, so that
/// linear filtering at the edge samples the picture's own colour instead of a neighbour's.
void Blit(const Baked& b, int pad, int cellX, int cellY, std::vector<uint32_t>& page, int pageWidth)
{
    for (int y = -pad; y < b.height + pad; ++y) {
        const int sy = std::clamp(y, 0, b.height - 1);
        for (int x = -pad; x < b.width + pad; ++x) {
            const int sx = std::clamp(x, 0, b.width - 1);
            page[size_t(cellY + pad + y) * size_t(pageWidth) + size_t(cellX + pad + x)]
                = b.argb[size_t(sy) * size_t(b.width) + size_t(sx)];
        }
    }
}

bool WritePng(const fs::path& file, std::vector<uint32_t>& argb, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height,
        width * int(sizeof(uint32_t)));
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

std::vector<Baked> Rasterise(const AssetBaker::Options& o, const std::vector<fs::path>& files,
                             AssetBaker::Report& report)
{
    std::vector<Baked> baked;
    const fs::path root = o.source / kPictures;
    const int room = o.maxPageSize - 2 * o.padding;
    for (const fs::path& file : files) {
        const std::string name = NameOf(fs::relative(file, root));
        std::string error;
        auto picture = SvgPicture::Read(file, error);
        if (!picture) {
            report.errors.push_back(fmt::format("{}: {}", file.string(), error));
            continue;
        }
        float scale = o.scale * picture->detail();
        // A picture larger than a page is baked smaller; it still draws at its own size.
        scale = std::min({scale, float(room) / picture->size().x, float(room) / picture->size().y});
        const int w = std::max(1, int(std::ceil(picture->size().x * scale)));
        const int h = std::max(1, int(std::ceil(picture->size().y * scale)));
        Baked b{name, *picture, w, h, {}};
        if (!picture->Rasterise(w, h, b.argb, error)) {
            report.errors.push_back(fmt::format("{}: {}", file.string(), error));
            continue;
        }
        baked.push_back(std::move(b));
    }
    return baked;
}

/// The area whose stages show a picture, so that each area's pictures share pages of their own: a
/// stage picture lies under "StageResources/<Folder>/" and names its area after the first underscore
/// followed by digits ("StageIcon/stage_2_4", "AreaIcon/area_2"). 0, the UI's pages, for the rest.
int AreaOf(const std::string& name)
{
    constexpr std::string_view kStagePictures = "StageResources/";
    if (!name.starts_with(kStagePictures))
        return 0;
    const std::string file = name.substr(name.rfind('/') + 1);
    for (size_t at = file.find('_'); at != std::string::npos; at = file.find('_', at + 1)) {
        size_t end = at + 1;
        int area = 0;
        while (end < file.size() && std::isdigit(static_cast<unsigned char>(file[end])) && area < kMaxArea)
            area = area * 10 + (file[end++] - '0');
        if (end > at + 1)
            return area;
    }
    return 0;
}

/// Whether a picture is shown apart from the screens and stages that are drawn most of the time: the
/// title's, the ad card's and the quit question's pictures, and an area's background, which only
/// the world map shows. Such pictures get pages of their own, so that a stage at work does not hold
/// their pixels.
bool ShownApart(const std::string& name)
{
    for (const std::string_view folder : {"title/", "ads/", "quit/", "StageResources/AreaBackground/"})
        if (name.starts_with(folder))
            return true;
    return false;
}

/// The world's characters, cats, guests and cars, whose parts are drawn one after another.
bool Character(const std::string& name)
{
    return name.starts_with("rigs/") || name.starts_with("StageResources/Car/");
}

/// The pages a picture goes on, in the order the groups' pages follow one another: for the UI and
/// then each area, its pictures, its characters (so that a character's parts share a page), and
/// the pictures shown apart.
int PageGroupOf(const std::string& name)
{
    enum Kind { kMain, kCharacters, kApart, kKinds };
    const Kind kind = ShownApart(name) ? kApart : Character(name) ? kCharacters : kMain;
    return AreaOf(name) * kKinds + kind;
}

/// Packs each group of pictures (see `PageGroupOf`) on pages of its own; the pages of all groups
/// follow one another.
std::vector<std::optional<AtlasPacker::Placed>> PackByArea(const AssetBaker::Options& o,
                                                           const std::vector<Baked>& baked,
                                                           std::vector<AtlasPacker::Page>& pages)
{
    std::map<int, std::vector<size_t>> groups;
    for (size_t i = 0; i < baked.size(); ++i)
        groups[PageGroupOf(baked[i].name)].push_back(i);
    std::vector<std::optional<AtlasPacker::Placed>> places(baked.size());
    for (const auto& [area, members] : groups) {
        std::vector<std::pair<int, int>> cells;
        cells.reserve(members.size());
        for (size_t i : members)
            cells.emplace_back(baked[i].width + 2 * o.padding, baked[i].height + 2 * o.padding);
        AtlasPacker packer(o.maxPageSize);
        const auto placed = packer.Pack(cells);
        const int firstPage = int(pages.size());
        for (size_t k = 0; k < members.size(); ++k)
            if (placed[k])
                places[members[k]] = AtlasPacker::Placed{firstPage + placed[k]->page, placed[k]->x, placed[k]->y};
        pages.insert(pages.end(), packer.pages().begin(), packer.pages().end());
    }
    return places;
}

void WriteAtlas(const AssetBaker::Options& o, std::vector<Baked>& baked, nlohmann::ordered_json& manifest,
                AssetBaker::Report& report)
{
    const fs::path atlasDir = o.out / kAtlasFolder;
    fs::remove_all(atlasDir);
    fs::create_directories(atlasDir);
    std::vector<AtlasPacker::Page> used;
    const auto places = PackByArea(o, baked, used);

    nlohmann::ordered_json index;
    index["pages"] = nlohmann::ordered_json::array();
    std::vector<std::vector<uint32_t>> pages;
    for (size_t p = 0; p < used.size(); ++p) {
        const auto& page = used[p];
        pages.emplace_back(size_t(page.width) * size_t(page.height), 0u);
        index["pages"].push_back({{"file", fmt::format("{}/page-{}.png", kAtlasFolder, p)},
                                  {"width", page.width},
                                  {"height", page.height}});
    }
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (size_t i = 0; i < baked.size(); ++i) {
        const Baked& b = baked[i];
        const auto& place = places[i];
        if (!place) {
            report.errors.push_back(fmt::format("{}: does not fit on a page", b.name));
            continue;
        }
        const size_t page = size_t(place->page);
        Blit(b, o.padding, place->x, place->y, pages[page], used[page].width);
        const auto pivot = b.picture.pivot();
        const auto border = b.picture.border();
        sprites[b.name] = {{"page", place->page},
                           {"x", place->x + o.padding},
                           {"y", place->y + o.padding},
                           {"w", b.width},
                           {"h", b.height},
                           {"size", {b.picture.size().x, b.picture.size().y}},
                           {"pivot", {pivot.x, pivot.y}},
                           {"border", {border.x, border.y, border.z, border.w}}};
        manifest[b.name] = index["pages"][size_t(place->page)]["file"];
        ++report.pictures;
    }
    index["sprites"] = std::move(sprites);
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto& page = used[p];
        const std::string file = index["pages"][p]["file"].get<std::string>();
        if (!WritePng(o.out / file, pages[p], page.width, page.height))
            report.errors.push_back(fmt::format("cannot write atlas page {}", p));
    }
    report.pages = int(pages.size());
    std::ofstream(atlasDir / "index.json") << index.dump(1) << '\n';
}
}  // namespace

AssetBaker::Report AssetBaker::Bake(const Options& o)
{
    Report report;
    std::error_code ec;
    fs::create_directories(o.out, ec);
    std::vector<fs::path> svgs;
    std::vector<fs::path> others;
    if (fs::is_directory(o.source))
        for (const auto& entry : fs::recursive_directory_iterator(o.source)) {
            if (!entry.is_regular_file())
                continue;
            const fs::path relative = fs::relative(entry.path(), o.source);
            if (Skipped(relative))
                continue;
            const bool picture = *relative.begin() == kPictures;
            if (picture && relative.extension() == ".svg")
                svgs.push_back(entry.path());
            else if (!picture)
                others.push_back(entry.path());
        }
    else
        report.errors.push_back(fmt::format("{}: no such folder", o.source.string()));
    std::sort(svgs.begin(), svgs.end());
    std::sort(others.begin(), others.end());

    nlohmann::ordered_json manifest = nlohmann::ordered_json::object();
    std::vector<Baked> baked = Rasterise(o, svgs, report);
    WriteAtlas(o, baked, manifest, report);

    for (const fs::path& file : others) {
        const fs::path relative = fs::relative(file, o.source);
        const std::string name = NameOf(relative);
        if (manifest.contains(name)) {
            report.errors.push_back(
                fmt::format("{}: the name {} is taken twice", relative.generic_string(), name));
            continue;
        }
        fs::create_directories((o.out / relative).parent_path(), ec);
        fs::copy_file(file, o.out / relative, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            report.errors.push_back(fmt::format("{}: {}", relative.generic_string(), ec.message()));
            continue;
        }
        manifest[name] = relative.generic_string();
        ++report.files;
    }
    // Written last, so that the build sees it only when everything else is in place.
    std::ofstream(o.out / "manifest.json") << manifest.dump(1) << '\n';
    return report;
}

}  // namespace tov::bake
