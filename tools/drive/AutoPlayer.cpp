#include "AutoPlayer.h"
#include "Driver.h"
#include "commerce/ads/AdManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/dining/Tip.h"
#include "world/box/AddBox.h"
#include "world/box/IInteract.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

// How long the player looks away when there is nothing to do or to afford.
constexpr double kIdleSeconds = 1.0;
// Saving up, the player looks back at most this often.
constexpr double kLongestIdleSeconds = 5.0;
// While nothing calls for it, the whole screen is looked at this often.
constexpr double kFullLookSeconds = 10.0;
// The longest the player saves for the best buy while a lesser one is in hand.
constexpr double kLongestSavingSeconds = 20.0;
// A tip or box that no scroll shows is looked for again after this long.
constexpr double kUnreachableSeconds = 600.0;
// A cooking table is the stage's goal: one the player could not get at is tried again soon (a
// panel or a card may have stood in the way).
constexpr double kUnreachableTableSeconds = 15.0;
// A panel or a card that opens takes this long to grow before its buttons take a tap.
constexpr double kOpenSeconds = 0.4;
// A window takes at most this long to grow in.
constexpr double kWindowSeconds = 2.5;
// A level-up held this long repeats a few times.
constexpr double kHoldSeconds = 0.6;
// With this many times the price in hand, a hold beats a single tap.
constexpr int kHoldWhenPrices = 3;
// A map object is taken for a table when its middle is this close to the table's place, in pixels.
constexpr float kTableReach = 110;
// Where on the screen a drag scrolls from, and how far it may go at once.
constexpr float kDragX = 270, kDragMiddleY = 480, kDragMost = 330;
constexpr double kDragSeconds = 0.3;
constexpr int kScrollTries = 12;
// A table is tapped where it shows at least this many pixels high.
constexpr float kLeastShowing = 20;
// The visible band of the stage between the top bar and the bottom bar, in pixels.
constexpr float kViewTop = 160, kViewBottom = 800;

std::string StageName(int area, int stage)
{
    return fmt::format("{}-{}", area, stage);
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The table's goal: the stage's dish level, or the table's own top level if lower.
int GoalLevel(const CookingTable& table)
{
    const int goal = StageManager::Instance().currentStageData.Max_FLevel;
    return table.GetMaxLevel() > 0 ? std::min(goal, table.GetMaxLevel()) : goal;
}

size_t TableIndex(const CookingTable& table)
{
    const auto& list = CookingTableManager::Instance().GetCookingTableList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &table)
            return i;
    return list.size();
}

} // namespace

Json AutoPlayer::Play(int area, int stage, double limit)
{
    const double deadline = Time::time() + limit;
    stageStart = Time::time();
    dryStart = -1;
    shownArea = StageManager::Instance().currentAreaCount;
    shownStage = StageManager::Instance().currentStageCount;
    while (!Reached(area, stage)) {
        if (driver.quitting())
            return Json { { "ok", false }, { "error", "the game quit during play" }, { "stages", stages } };
        if (Time::time() >= deadline) {
            const std::string goal = area > 0 ? "stage " + StageName(area, stage) : "the last stage's clear";
            Json j { { "ok", false } };
            j["error"] = fmt::format("play did not reach {} within {} game seconds; it stood on stage {}",
                goal, limit, StageName(shownArea, shownStage));
            j["stages"] = stages;
            return j;
        }
        if (!Step())
            Wait(IdleSeconds());
        RecordStage();
    }
    // The stage played last counts too: the one reached is only begun, the last one cleared is done.
    if (area == 0)
        stages.push_back(StageEntry());
    Json j { { "ok", true } };
    j["stages"] = stages;
    j["gameSeconds"] = Time::time();
    return j;
}

bool AutoPlayer::Reached(int area, int stage) const
{
    const StageManager& stages = StageManager::Instance();
    const bool playing
        = GameManager::GetGameState() == GameState::Playing && GameManager::IsStartUpFinished();
    if (!playing)
        return false;
    if (area > 0)
        return stages.currentAreaCount == area && stages.currentStageCount == stage;
    return stages.CheckLastStage() && DataManager::GetSaveData().gameSaveData.isGetReward;
}

void AutoPlayer::RecordStage()
{
    const StageManager& now = StageManager::Instance();
    if (now.currentAreaCount == shownArea && now.currentStageCount == shownStage)
        return;
    stages.push_back(StageEntry());
    Log::Info("play: stage {} took {:.0f} game seconds, the longest with nothing to afford {:.0f}",
        StageName(shownArea, shownStage), Time::time() - stageStart, longestDry);
    shownArea = now.currentAreaCount;
    shownStage = now.currentStageCount;
    stageStart = Time::time();
    dryStart = -1;
    longestDry = 0;
    // A new stage has new objects, which may stand where the old ones' memory was.
    unreachable.clear();
    quietUntil = 0;
}

// A dry stretch begins when nothing on offer can be paid for and ends when something can.
void AutoPlayer::NoteDry(bool anythingInHand)
{
    if (!anythingInHand && dryStart < 0)
        dryStart = Time::time();
    if (anythingInHand && dryStart >= 0) {
        longestDry = std::max(longestDry, Time::time() - dryStart);
        dryStart = -1;
    }
}

Json AutoPlayer::StageEntry() const
{
    return { { "stage", StageName(shownArea, shownStage) }, { "seconds", Time::time() - stageStart },
        { "longestDry", longestDry } };
}

// What `ui` lists, without the labels' sizes and clipping, which the player does not weigh.
void AutoPlayer::Look()
{
    items.clear();
    for (const Json& entry : DescribeUi(driver.gameApp(), false))
        Add(entry);
    for (const Json& entry : DescribeMap(driver.gameApp()))
        Add(entry);
}

void AutoPlayer::LookAtMap()
{
    items.clear();
    for (const Json& entry : DescribeMap(driver.gameApp()))
        Add(entry);
}

void AutoPlayer::Add(const Json& entry)
{
    const Json& rect = entry["rect"];
    items.push_back({ entry["path"].get<std::string>(), rect[0].get<float>(), rect[1].get<float>(),
        rect[2].get<float>(), rect[3].get<float>(), entry["enabled"].get<bool>() });
}

const AutoPlayer::Item* AutoPlayer::Find(const std::string& path) const
{
    for (const Item& item : items)
        if (item.path == path)
            return &item;
    return nullptr;
}

const AutoPlayer::Item* AutoPlayer::FirstEnabled(const std::string& prefix, const std::string& suffix) const
{
    for (const Item& item : items)
        if (item.enabled && item.path.starts_with(prefix) && EndsWith(item.path, suffix))
            return &item;
    return nullptr;
}

bool AutoPlayer::Tap(const std::string& path)
{
    return Do("tap " + path).value("ok", false);
}

// Every deed goes through the driver's own commands, as a script's would, and into the log.
Json AutoPlayer::Do(const std::string& line)
{
    Log::Debug("play: {}", line);
    return driver.Run(line);
}

void AutoPlayer::Wait(double seconds)
{
    driver.Run(fmt::format("wait {}", seconds));
}

bool AutoPlayer::Step()
{
    bool anythingInHand = false;
    const Buy buy = Cheapest(&anythingInHand);
    NoteDry(anythingInHand || CookingTableManager::Instance().IsStageComplete());
    const bool affordable = buy.kind != Buy::Kind::None && GameManager::CheckMoney(buy.cost);
    const UIBase* panel = UIHandler::GetCurrentPanel();
    const bool busy = UIHandler::GetCurrentPopup() != nullptr || (panel && panel->Key() != "InGamePanel")
        || (AdManager::HasInstance() && AdManager::Instance().AdPlaying())
        || CookingTableManager::Instance().IsStageComplete();
    // Listing every control is the dearest thing the player does: while it saves up, it only
    // glances at the map for tips and boxes, and looks at the whole screen now and then.
    if (!busy && !affordable && Time::time() < nextFullLook) {
        LookAtMap();
        return PickUp();
    }
    Look();
    nextFullLook = Time::time() + kFullLookSeconds;
    if (CloseCovers() || MoveOn() || PickUp())
        return true;
    return affordable && Spend(buy);
}

// An interstitial card, an offer or any other window the game puts up goes as a player sends it
// away: by its close button or the back key. Quitting is never confirmed.
bool AutoPlayer::CloseCovers()
{
    if (AdManager::HasInstance() && AdManager::Instance().AdPlaying()) {
        if (const Item* close = Find("AdCard/closeButton"); close && close->enabled)
            return Tap(close->path);
        Do("key Escape");
        return true;
    }
    // A screen over the restaurant other than the world map (an offer's panel) is left by its exit.
    const UIBase* panel = UIHandler::GetCurrentPanel();
    if (panel && panel->Key() != "InGamePanel" && panel->Key() != "WorldPanel") {
        if (const Item* exit = FirstEnabled(panel->Key() + "/", "exitButton"))
            return Tap(exit->path);
        Do("key Escape");
        return true;
    }
    const UIBase* popup = UIHandler::GetCurrentPopup();
    if (popup == nullptr || popup->Key() == "UpgradePopup")
        return false;
    if (popup->Key() == "GameQuitPopup") {
        if (const Item* cancel = FirstEnabled("GameQuitPopup/", "cancelButton"))
            return Tap(cancel->path);
    }
    Do("key Escape");
    return true;
}

// A full gauge leads through the main screen's expand button, the stage's card on the world map
// and the clear and start cards to the next stage.
bool AutoPlayer::MoveOn()
{
    const UIBase* panel = UIHandler::GetCurrentPanel();
    if (panel && panel->Key() == "WorldPanel") {
        if (const Item* next = FirstEnabled("WorldPanel/stageUIList[", "]/nextButton"))
            return Tap(next->path);
        Do("key Escape");
        return true;
    }
    for (const char* button : { "/startButton", "/nextButton" })
        if (const Item* overlay = FirstEnabled("InGamePanel/", button))
            return Tap(overlay->path);
    if (!CookingTableManager::Instance().IsStageComplete() || UIHandler::GetCurrentPopup() != nullptr)
        return false;
    if (DataManager::GetSaveData().gameSaveData.isGetReward)
        return false;
    if (const Item* expand = Find("InGamePanel/expandButton"); expand && expand->enabled) {
        Tap(expand->path);
        Wait(kOpenSeconds * 3);
        return true;
    }
    return false;
}

// Tips and unlock boxes wait on the map for a tap.
bool AutoPlayer::PickUp()
{
    if (UIHandler::GetCurrentPopup() != nullptr)
        return false;
    for (const char* kind : { "map/Tip[", "map/CookingBox[", "map/CatBox[" })
        if (const Item* item = FirstEnabled(kind, "]"))
            return Tap(item->path);
    glm::vec3 away;
    const GameObject* thing = FindOffScreenPickUp(away);
    if (thing == nullptr)
        return false;
    for (int attempt = 0; attempt < kScrollTries; ++attempt) {
        const bool moved = ScrollTo(away);
        LookAtMap();
        const glm::vec2 at = OnScreen(away);
        for (const Item& item : items)
            if (item.enabled && at.x >= item.x && at.x <= item.x + item.w && at.y >= item.y
                && at.y <= item.y + item.h)
                return Tap(item.path);
        if (!moved)
            break;
    }
    // What no scroll brings where a finger reaches it (beyond the map's edge, under a bar) is left
    // alone a while.
    Log::Info("play: a tip or box at ({:.1f}, {:.1f}) is out of reach", away.x, away.y);
    unreachable[thing] = Time::time() + kUnreachableSeconds;
    return true;
}

// The purchase that adds the most income for its price, as a player weighs it by the panels'
// figures: a level-up adds the step of its dish's price, a new dish its first price, each as often
// as the dish is ordered; an upgrade is taken to add half of what the open dishes bring.
AutoPlayer::Buy AutoPlayer::Cheapest(bool* anythingInHand) const
{
    Buy best;
    double bestWorth = -1;
    Buy bestInHand;
    double bestInHandWorth = -1;
    auto offer = [&](Buy candidate, double gain) {
        const double cost = std::max(candidate.cost.convert_to<double>(), 1.0);
        if (gain / cost > bestWorth) {
            bestWorth = gain / cost;
            best = candidate;
        }
        if (GameManager::CheckMoney(candidate.cost) && gain / cost > bestInHandWorth) {
            bestInHandWorth = gain / cost;
            bestInHand = candidate;
        }
    };
    CookingTableManager& menu = CookingTableManager::Instance();
    const double priceStep = StageManager::Instance().currentStageData.Sell_Increase - 1;
    double openIncome = 0;
    for (const Ref<CookingTable>& ref : menu.GetCookingTableList())
        if (ref && ref->GetCurrentLevel() > 0)
            openIncome
                += ref->GetCurrentRevenue().convert_to<double>() * ref->GetCraftingData().Order_Probability;
    for (const Ref<CookingTable>& ref : menu.GetCookingTableList()) {
        CookingTable* table = ref.get();
        if (table == nullptr)
            continue;
        if (const auto left = unreachable.find(&table->gameObject());
            left != unreachable.end() && left->second > Time::time())
            continue;
        const CraftingTableData& row = table->GetCraftingData();
        const int level = table->GetCurrentLevel();
        if (level == 0) {
            if (row.Order != 1 || menu.GetFirstOrder())
                offer({ Buy::Kind::Unlock, table, row.Open_Coin },
                    row.Sell_Coin.convert_to<double>() * row.Order_Probability);
        } else if (level < GoalLevel(*table)) {
            offer({ Buy::Kind::Level, table, table->GetCurrentUpgradeCost() },
                table->GetCurrentRevenue().convert_to<double>() * priceStep * row.Order_Probability);
        }
    }
    const UpgradeManager& upgrades = UpgradeManager::Instance();
    for (const BarUpdateData& row : upgrades.barUpdateList)
        if (!upgrades.IsBought(row) && Time::time() >= quietUntil)
            offer({ Buy::Kind::Upgrade, nullptr, upgrades.GetPrice(row) }, openIncome / 2);
    if (anythingInHand)
        *anythingInHand = bestInHand.kind != Buy::Kind::None;
    // Saving up for long is worth it only while nothing in hand adds to the income meanwhile.
    const double rate = GameManager::Instance().moneyRate * menu.GetRevenuePerSecond();
    if (best.kind != Buy::Kind::None && bestInHand.kind != Buy::Kind::None && rate > 0) {
        const double missing = (best.cost - GameManager::GetMoneyAmount()).convert_to<double>();
        if (missing / rate > kLongestSavingSeconds)
            return bestInHand;
    }
    return best;
}

// Until the cheapest thing to buy is paid for by what the tables earn, within bounds.
double AutoPlayer::IdleSeconds() const
{
    const Buy buy = Cheapest();
    const double rate
        = GameManager::Instance().moneyRate * CookingTableManager::Instance().GetRevenuePerSecond();
    if (buy.kind == Buy::Kind::None || rate <= 0)
        return kIdleSeconds;
    const BigInt missing = buy.cost - GameManager::GetMoneyAmount();
    if (missing <= 0)
        return kIdleSeconds;
    const double seconds = missing.convert_to<double>() / rate;
    return std::clamp(seconds, kIdleSeconds, kLongestIdleSeconds);
}

bool AutoPlayer::Spend(const Buy& buy)
{
    if (buy.kind == Buy::Kind::Upgrade)
        return BuyUpgrade();
    return WorkTable(*buy.table, buy.kind == Buy::Kind::Unlock);
}

bool AutoPlayer::WorkTable(CookingTable& table, bool unlock)
{
    if (UIHandler::GetCurrentPopup() != nullptr) {
        Do("key Escape");
        return true;
    }
    const std::string panel = fmt::format("CookingUI[{}]/", TableIndex(table));
    const std::string button = panel + (unlock ? "unlockButton" : "upgradeButton");
    const Item* ready = Find(button);
    if (ready == nullptr || !ready->enabled) {
        // Another table's open panel may stand over this one: a tap on that table closes it first.
        if (CookingTable* open = CookingTableManager::Instance().GetCurrentCookingTable(); open && open != &table)
            if (const std::string other = ShowTable(*open); !other.empty()) {
                Tap(other);
                Wait(kOpenSeconds);
                Look();
            }
        const std::string onMap = ShowTable(table);
        if (onMap.empty()) {
            Log::Info("play: cooking table {} is out of reach", TableIndex(table));
            unreachable[&table.gameObject()] = Time::time() + kUnreachableTableSeconds;
            return false;
        }
        Tap(onMap);
        Wait(kOpenSeconds);
        Look();
        ready = Find(button);
        if (ready == nullptr || !ready->enabled)
            return false;
    }
    if (!unlock && GameManager::CheckMoney(table.GetCurrentUpgradeCost() * kHoldWhenPrices))
        return Do(fmt::format("hold {} {}", button, kHoldSeconds)).value("ok", false);
    return Tap(button);
}

// The upgrade popup lists the stage's rows; the first that takes a tap is bought with coins.
bool AutoPlayer::BuyUpgrade()
{
    if (UIHandler::GetCurrentPopup() == nullptr && !Tap("InGamePanel/upgradeButton"))
        return false;
    // The window grows in before its rows take a tap.
    const Item* row = nullptr;
    for (double waited = 0; waited < kWindowSeconds && row == nullptr; waited += kOpenSeconds) {
        Wait(kOpenSeconds);
        Look();
        row = FirstEnabled("UpgradePopup/upgradeUiList[", "]/UpgradeButton");
    }
    bool bought = false;
    if (row != nullptr)
        bought = Tap(row->path);
    else
        quietUntil = Time::time() + 30; // nothing there takes a tap now: look again later
    Wait(kOpenSeconds);
    Do("key Escape");
    Wait(kOpenSeconds);
    return bought;
}

glm::vec2 AutoPlayer::OnScreen(glm::vec3 world) const
{
    const Camera* camera = Camera::main();
    return camera ? driver.gameApp().letterbox().CanvasToOutput(camera->WorldToCanvasPoint(world))
                  : glm::vec2 {};
}

static bool HasTappable(const GameObject& o)
{
    for (const auto& c : o.components())
        if (dynamic_cast<const IInteract*>(c.get()) && c->IsAlive())
            return true;
    return false;
}

// Where a finger taps a map object: the middle of its tap box, or its place without one.
glm::vec3 AutoPlayer::TapMiddle(const GameObject& o)
{
    // The box whose tap reaches this very object: what stands on it (a table's spots) has tap
    // boxes and tappable parts of its own.
    std::vector<BoxCollider2D*> colliders;
    o.GetComponentsInChildren(colliders);
    for (const BoxCollider2D* collider : colliders) {
        if (!collider->isActiveAndEnabled())
            continue;
        const GameObject* owner = &collider->gameObject();
        while (owner && owner != &o && !HasTappable(*owner))
            owner = owner->parent();
        if (owner == &o)
            return { collider->WorldBounds().center(), 0 };
    }
    return o.transform().position();
}

// Drags the stage so that the point comes to the middle of the screen; false when it is there.
bool AutoPlayer::ScrollTo(glm::vec3 world)
{
    const glm::vec2 at = OnScreen(world);
    const float shift = std::clamp(kDragMiddleY - at.y, -kDragMost, kDragMost);
    if (std::abs(shift) < 1)
        return false;
    const float camBefore = Camera::main() ? Camera::main()->transform().position().y : 0;
    Do(fmt::format("drag {} {} {} {} {}", kDragX, kDragMiddleY - shift / 2, kDragX, kDragMiddleY + shift / 2,
        kDragSeconds));
    Wait(kOpenSeconds);
    // At the map's edge the camera moves no further.
    return Camera::main() && Camera::main()->transform().position().y != camBefore;
}

// A tip or an unlock box that lies beyond the screen's view, to scroll to.
const GameObject* AutoPlayer::FindOffScreenPickUp(glm::vec3& world)
{
    Scene* scene = Scene::Current();
    if (scene == nullptr)
        return nullptr;
    for (const auto& [o, thing] : PickUps(*scene)) {
        if (const auto left = unreachable.find(o); left != unreachable.end() && left->second > Time::time())
            continue;
        if (!thing->isActiveAndEnabled())
            continue;
        const BoxCollider2D* collider = o->GetComponentInChildren<BoxCollider2D>();
        if (collider == nullptr || !collider->isActiveAndEnabled())
            continue;
        const Rect box = collider->WorldBounds();
        const glm::vec3 middle { box.center(), 0 };
        const glm::vec2 at = OnScreen(middle);
        if (at.y < kViewTop || at.y > kViewBottom) {
            world = middle;
            return o;
        }
    }
    return nullptr;
}

// Every tip and unlock box of the scene, shown or hidden, in hierarchy order: what the player may
// have to scroll to. It changes only with the tree's shape.
const std::vector<std::pair<const GameObject*, const Component*>>& AutoPlayer::PickUps(Scene& scene)
{
    if (pickUpsShape != scene.ShapeVersion()) {
        pickUps.clear();
        scene.ForEach(
            [this](GameObject& o) {
                const Component* thing = o.GetComponent<Tip>();
                if (thing == nullptr)
                    thing = o.GetComponent<AddBox>();
                if (thing != nullptr)
                    pickUps.emplace_back(&o, thing);
            },
            true);
        pickUpsShape = scene.ShapeVersion();
    }
    return pickUps;
}

// What a finger taps to reach a table: its map path, or, when a bar hides the middle of its tap box
// and the map scrolls no further, a point of the box that shows. Empty when it cannot be reached.
std::string AutoPlayer::ShowTable(const CookingTable& table)
{
    for (int attempt = 0; attempt < kScrollTries; ++attempt) {
        const glm::vec2 at = OnScreen(TapMiddle(table.gameObject()));
        const Item* nearest = nullptr;
        float nearestDistance = kTableReach;
        for (const Item& item : items)
            if (item.path.starts_with("map/CookingTable[")) {
                const float d = std::hypot(item.midX() - at.x, item.midY() - at.y);
                if (d < nearestDistance) {
                    nearest = &item;
                    nearestDistance = d;
                }
            }
        const bool inView = at.y > kViewTop && at.y < kViewBottom;
        if (nearest && nearest->enabled && inView)
            return nearest->path;
        if (!ScrollTo(TapMiddle(table.gameObject()))) {
            if (nearest == nullptr)
                return {};
            const float top = std::max(nearest->y, kViewTop),
                        bottom = std::min(nearest->y + nearest->h, kViewBottom);
            if (bottom - top < kLeastShowing)
                return {};
            return fmt::format("{} {}", nearest->midX(), (top + bottom) / 2);
        }
        Look();
    }
    return {};
}

} // namespace tov

namespace tov {

// `play AREA STAGE S` or `play end S`.
nlohmann::ordered_json Driver::Play(const Args& args)
{
    const auto number = [](const std::string& text, double& out) {
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        return end != text.c_str() && *end == '\0' && std::isfinite(out);
    };
    double area = 0, stage = 0, seconds = 0;
    const bool toEnd = args.size() == 2 && args[0] == "end" && number(args[1], seconds);
    const bool toStage = args.size() == 3 && number(args[0], area) && number(args[1], stage)
        && number(args[2], seconds) && area >= 1 && stage >= 1;
    if ((!toEnd && !toStage) || seconds <= 0)
        return nlohmann::ordered_json { { "ok", false },
            { "error", "play takes AREA STAGE seconds, or end and seconds" } };
    AutoPlayer player(*this);
    return toEnd ? player.Play(0, 0, seconds) : player.Play(int(area), int(stage), seconds);
}

} // namespace tov
