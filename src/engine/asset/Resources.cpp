#include "engine/asset/Resources.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <nlohmann/json.hpp>
#include "engine/asset/PageReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"

namespace tov {
namespace fs = std::filesystem;
namespace {
constexpr const char* kManifest = "manifest.json";
constexpr const char* kAtlasIndex = "atlas/index.json";
// The stand-in for a missing picture: a magenta-and-white checker, hard to overlook.
constexpr int kCheckerCells = 4;
constexpr int kCheckerCellPixels = 4;
constexpr float kPlaceholderSize = 100;
constexpr uint8_t kMagenta[4] = {255, 0, 255, 255};
constexpr uint8_t kWhite[4] = {255, 255, 255, 255};

// At this many output pixels per canvas unit or fewer, a page is uploaded with half its pixels
// each way: the picture drawn is the same, at a quarter of the memory.
constexpr float kHalfDetailScale = 0.5f;
constexpr float kScaleSlack = 1e-3f;
constexpr int kChannels = 4;
constexpr int kOpaque = 255;

struct Mounted;
Mounted& State();

/// The page with one pixel for each two by two of the given one (a last odd row or column stands
/// alone). Colours are weighed by their alpha, so that a picture's edge does not darken with the
/// colour of the transparent pixels beside it.
Bitmap HalvedPixels(const Bitmap& full)
{
    Bitmap half;
    half.width = (full.width + 1) / 2;
    half.height = (full.height + 1) / 2;
    half.rgba.resize(size_t(half.width) * size_t(half.height) * kChannels);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            unsigned sum[kChannels] = {0, 0, 0, 0};
            unsigned count = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int fx = std::min(2 * x + dx, full.width - 1);
                    const int fy = std::min(2 * y + dy, full.height - 1);
                    const uint8_t* p = &full.rgba[(size_t(fy) * size_t(full.width) + size_t(fx)) * kChannels];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += unsigned(p[c]) * p[3];
                    sum[3] += p[3];
                    ++count;
                }
            uint8_t* out = &half.rgba[(size_t(y) * size_t(half.width) + size_t(x)) * kChannels];
            for (int c = 0; c < 3; ++c)
                out[c] = sum[3] > 0 ? uint8_t((sum[c] + sum[3] / 2) / sum[3]) : 0;
            out[3] = uint8_t(std::min<unsigned>(kOpaque, (sum[3] + count / 2) / count));
        }
    return half;
}

/// One atlas page: read from its file and uploaded the first time one of its pictures is drawn,
/// so that pages whose pictures are never shown (other areas' stages) cost no memory. A page may be
/// read ahead on a worker thread; its pixels then wait for that first draw.
struct Page final : TextureSource {
    Page(std::string f, int w, int h) : file(std::move(f)), width(w), height(h) {}
    std::string file;
    int width = 0;
    int height = 0;
    int index = 0;
    mutable TextureId texture = kNoTexture;
    mutable bool failed = false;  // tried once and not usable: not tried again each frame
    mutable std::shared_ptr<PageReader::Ticket> ahead;  // a read on a worker, until the first draw
    mutable int aheadDetail = 1;  // the detail it reads at

    TextureId Resident() const override;
    void ReadAhead() const;
};

/// Everything a mount knows.
struct Mounted {
    std::string root;
    std::map<std::string, std::string, std::less<>> files;  // name → path below the root
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, int, std::less<>> spritePage;
    std::vector<std::unique_ptr<Page>> pages;
    std::map<std::string, Sprite, std::less<>> placeholders;
    std::set<std::string, std::less<>> reported;
    TextureId placeholderTexture = kNoTexture;
    int detail = 1;          // 1 uploads every pixel of a page, 2 one for each two by two
    bool readAhead = false;  // a looked-up picture's page is read on a worker
};

/// Reads a page's file at a detail. Runs on any thread: it touches nothing of the mount.
PageReader::ReadFn PageRead(std::string path, int width, int height, int detail)
{
    IImages* images = Platform::Get().images;
    return [images, path = std::move(path), width, height,
            detail](std::string& why) -> std::optional<Bitmap> {
        if (images == nullptr) {
            why = "no picture reader";
            return std::nullopt;
        }
        auto bitmap = images->LoadQuietly(path, why);
        if (bitmap && (bitmap->width != width || bitmap->height != height)) {
            why = "its size is not the one in the atlas index";
            bitmap.reset();
        }
        if (bitmap && detail == 2)
            bitmap = HalvedPixels(*bitmap);
        return bitmap;
    };
}

Mounted& State()
{
    static Mounted state;
    return state;
}

/// Logs a complaint about a name the first time only, so that a frame loop does not flood the log.
void ReportOnce(std::string_view name, std::string_view why)
{
    auto& reported = State().reported;
    std::string key = std::string(why) + '\n' + std::string(name);
    if (reported.insert(std::move(key)).second)
        Log::Error("Resource \"{}\": {}", name, why);
}

/// A relative path that stays inside its folder: no "..", no absolute path, no empty part.
bool IsRelativeInside(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos
        || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ReleaseTextures(Mounted& m)
{
    IRenderer* renderer = Platform::Get().renderer;
    for (auto& p : m.pages) {
        if (renderer && p->texture != kNoTexture)
            renderer->DestroyTexture(p->texture);
        p->texture = kNoTexture;
        p->failed = false;
        p->ahead.reset();
    }
    for (auto& [name, sprite] : m.sprites) {
        sprite.texture = kNoTexture;
        sprite.source = nullptr;
    }
    if (renderer && m.placeholderTexture != kNoTexture)
        renderer->DestroyTexture(m.placeholderTexture);
    m.placeholderTexture = kNoTexture;
}

bool ReadAtlasIndex(Mounted& m, const nlohmann::json& index)
{
    for (const auto& p : index.at("pages")) {
        auto page = std::make_unique<Page>(p.at("file").get<std::string>(), p.at("width").get<int>(),
                                           p.at("height").get<int>());
        if (!IsRelativeInside(page->file) || page->width <= 0 || page->height <= 0)
            return false;
        page->index = int(m.pages.size());
        m.pages.push_back(std::move(page));
    }
    for (const auto& [name, s] : index.at("sprites").items()) {
        const int pageIndex = s.at("page").get<int>();
        if (pageIndex < 0 || size_t(pageIndex) >= m.pages.size())
            return false;
        const Page& page = *m.pages[size_t(pageIndex)];
        Sprite sprite;
        sprite.name = name;
        sprite.uv = {s.at("x").get<float>() / float(page.width), s.at("y").get<float>() / float(page.height),
                     s.at("w").get<float>() / float(page.width), s.at("h").get<float>() / float(page.height)};
        const auto& size = s.at("size");
        sprite.size = {size.at(0).get<float>(), size.at(1).get<float>()};
        const auto& pivot = s.at("pivot");
        sprite.pivot = {pivot.at(0).get<float>(), pivot.at(1).get<float>()};
        const auto& border = s.at("border");
        sprite.border = {border.at(0).get<float>(), border.at(1).get<float>(), border.at(2).get<float>(),
                         border.at(3).get<float>()};
        m.spritePage[name] = pageIndex;
        m.sprites.emplace(name, std::move(sprite));
    }
    return true;
}
}  // namespace

namespace {
int mounts = 0;
}  // namespace

int Resources::MountCount() { return mounts; }

bool Resources::Mount(const std::string& assetDir)
{
    Mounted& m = State();
    ReleaseTextures(m);
    const int detail = m.detail;
    const bool readAhead = m.readAhead;
    m = Mounted{};
    m.detail = detail;
    m.readAhead = readAhead;
    ++mounts;
    m.root = assetDir;
    const auto manifestText = ReadFile((fs::path(assetDir) / kManifest).string());
    if (!manifestText) {
        Log::Error("No resources in {}: {} is missing", assetDir, kManifest);
        return false;
    }
    auto manifestRead = ReadJson<nlohmann::json>(*manifestText);
    if (!manifestRead) {
        Log::Error("Cannot read the resources of {}: {} {}", assetDir, kManifest, manifestRead.error);
        m = Mounted{};
        return false;
    }
    try {
        const nlohmann::json& manifest = *manifestRead.value;
        for (const auto& [name, file] : manifest.items()) {
            const std::string path = file.get<std::string>();
            if (!IsSafeName(name) || !IsRelativeInside(path)) {
                Log::Error("{} lists \"{}\" at \"{}\", outside the asset folder", kManifest, name, path);
                continue;
            }
            m.files.emplace(name, path);
        }
        if (const auto indexText = ReadFile((fs::path(assetDir) / kAtlasIndex).string()))
            if (const auto index = ReadJson<nlohmann::json>(*indexText);
                !index || !ReadAtlasIndex(m, *index.value)) {
                const std::string why = index ? std::string() : ": it " + index.error;
                Log::Error("{} in {} is damaged{}", kAtlasIndex, assetDir, why);
                m.sprites.clear();
                m.pages.clear();
            }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Cannot read the resources of {}: {}", assetDir, e.what());
        m = Mounted{};
        return false;
    }
    return true;
}

const std::string& Resources::Root() { return State().root; }

bool Resources::IsSafeName(std::string_view name) { return IsRelativeInside(name); }

bool Resources::Exists(std::string_view name)
{
    return IsSafeName(name) && State().files.contains(name);
}

std::optional<std::string> Resources::PathOf(std::string_view name)
{
    if (!IsSafeName(name)) {
        ReportOnce(name, "refused: a resource name stays inside the asset folder");
        return std::nullopt;
    }
    const auto& files = State().files;
    const auto it = files.find(name);
    if (it == files.end()) {
        ReportOnce(name, "not in the manifest");
        return std::nullopt;
    }
    return (fs::path(State().root) / it->second).string();
}

std::optional<std::string> Resources::ReadText(std::string_view name)
{
    const auto path = PathOf(name);
    if (!path)
        return std::nullopt;
    auto text = ReadFile(*path);
    if (!text)
        ReportOnce(name, "cannot be read");
    return text;
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    std::vector<std::string> out;
    if (!folder.empty() && !IsSafeName(folder)) {
        ReportOnce(folder, "refused: a resource folder stays inside the asset folder");
        return out;
    }
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    for (auto it = State().files.lower_bound(prefix); it != State().files.end(); ++it) {
        if (!it->first.starts_with(prefix))
            break;
        out.push_back(it->first);
    }
    return out;
}

bool Resources::HasSprite(std::string_view name) { return State().sprites.contains(name); }

const Sprite& Resources::GetSprite(std::string_view name)
{
    Mounted& m = State();
    if (const auto it = m.sprites.find(name); it != m.sprites.end()) {
        if (m.readAhead && it->second.source != nullptr)
            m.pages[size_t(m.spritePage.find(name)->second)]->ReadAhead();
        return it->second;
    }
    ReportOnce(name, "no such picture; a checker is drawn in its place");
    auto it = m.placeholders.find(name);
    if (it == m.placeholders.end()) {
        Sprite s;
        s.name = std::string(name);
        s.size = {kPlaceholderSize, kPlaceholderSize};
        s.placeholder = true;
        s.texture = m.placeholderTexture;
        it = m.placeholders.emplace(std::string(name), std::move(s)).first;
    }
    return it->second;
}

void Resources::UploadTextures()
{
    Mounted& m = State();
    IRenderer* renderer = Platform::Get().renderer;
    IImages* images = Platform::Get().images;
    if (renderer == nullptr || images == nullptr) {
        Log::Error("Cannot upload the atlas pages: no renderer or picture reader");
        return;
    }
    ReleaseTextures(m);
    std::vector<uint8_t> checker;
    const int side = kCheckerCells * kCheckerCellPixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool magenta = ((x / kCheckerCellPixels) + (y / kCheckerCellPixels)) % 2 == 0;
            checker.insert(checker.end(), magenta ? kMagenta : kWhite, (magenta ? kMagenta : kWhite) + 4);
        }
    m.placeholderTexture = renderer->CreateTexture(side, side, checker.data());
    for (auto& [name, sprite] : m.placeholders)
        sprite.texture = m.placeholderTexture;

    // The pages themselves wait until a picture on them is drawn.
    for (auto& [name, sprite] : m.sprites)
        sprite.source = m.pages[size_t(m.spritePage[name])].get();
}

void Resources::SetOutputScale(float pixelsPerUnit)
{
    Mounted& m = State();
    const int detail = pixelsPerUnit <= kHalfDetailScale + kScaleSlack ? 2 : 1;
    if (detail == m.detail)
        return;
    m.detail = detail;
    // The pages uploaded at the other detail are read again as each is next drawn.
    IRenderer* renderer = Platform::Get().renderer;
    for (auto& p : m.pages) {
        if (p->texture == kNoTexture)
            continue;
        if (renderer)
            renderer->DestroyTexture(p->texture);
        p->texture = kNoTexture;
        for (auto& [name, sprite] : m.sprites)
            if (m.spritePage[name] == p->index) {
                sprite.texture = kNoTexture;
                sprite.source = p.get();
            }
    }
}

int Resources::PageDetail() { return State().detail; }

void Resources::SetReadAhead(bool on) { State().readAhead = on; }

void Resources::DropReadAhead()
{
    for (auto& p : State().pages)
        p->ahead.reset();
}

void Resources::StopReads()
{
    DropReadAhead();
    PageReader::Stop();
}

int Resources::ResidentPages()
{
    int count = 0;
    for (const auto& page : State().pages)
        count += page->texture != kNoTexture ? 1 : 0;
    return count;
}

void Page::ReadAhead() const
{
    if (texture != kNoTexture || failed || ahead)
        return;
    const Mounted& m = State();
    aheadDetail = m.detail;
    ahead = PageReader::Start(PageRead((fs::path(m.root) / file).string(), width, height, aheadDetail));
}

TextureId Page::Resident() const
{
    if (texture != kNoTexture || failed)
        return texture;
    Mounted& m = State();
    IRenderer* renderer = Platform::Get().renderer;
    failed = true;
    if (renderer == nullptr || Platform::Get().images == nullptr) {
        ahead.reset();
        return kNoTexture;
    }
    // Pixels read ahead at the detail the window needs are taken (or waited for); else the page is
    // read now.
    std::string why;
    std::optional<Bitmap> bitmap;
    if (ahead) {
        bitmap = PageReader::Take(*ahead, why);
        if (aheadDetail != m.detail)
            bitmap.reset();
        ahead.reset();
    }
    if (!bitmap)
        bitmap = PageRead((fs::path(m.root) / file).string(), width, height, m.detail)(why);
    if (!bitmap) {
        Log::Error("The atlas page {} cannot be used: {}", file, why);
        return kNoTexture;
    }
    texture = renderer->CreateTexture(bitmap->width, bitmap->height, bitmap->rgba.data());
    failed = texture == kNoTexture;
    // Every picture of the page draws from it now without asking again.
    for (auto& [name, sprite] : m.sprites)
        if (m.spritePage[name] == index) {
            sprite.texture = texture;
            sprite.source = nullptr;
        }
    return texture;
}

}  // namespace tov
