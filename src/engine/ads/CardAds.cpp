/*
 * Serves ads from timed jobs and a card built from a template. Initialize, Load and Show queue
 * their reports through After, and Tick, driven by the clock object, runs them once due, so those
 * reports never arrive inside the call that caused them. The card's own callbacks, for the reward
 * and the close, reach the handlers directly. A unit's loaded flag is spent by Show, and the
 * game's time scale is held from Show until CloseCard.
 */
#include "engine/ads/CardAds.h"
#include <algorithm>
#include "engine/ads/AdCard.h"
#include "engine/ads/CardAdsClock.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace tov {
namespace {
constexpr const char* kNetworkName = "house";
constexpr const char* kNoFill = "no fill";

// Calls a report when someone asked for it.
template <class Handler, class... Args>
void Report(const Handler& handler, const Args&... args)
{
    if (handler)
        handler(args...);
}
}  // namespace

CardAds::CardAds() : CardAds(Options{}) {}

CardAds::CardAds(Options o) : options(std::move(o))
{
    // The engine's own list of components has no AdCard, so it is added here, before any card
    // template is instantiated.
    ComponentRegistry::Register<AdCard>("AdCard");
}

CardAds::~CardAds()
{
    // The clock's object can outlive the service; with a null service its Update does nothing.
    if (clock)
        clock->service = nullptr;
    // A card still on screen holds callbacks into this service, so it goes too, and the game gets
    // its time back.
    if (Scene* scene = Scene::Current(); scene && card) {
        scene->Destroy(card->gameObject());
        Time::SetTimeScale(heldTimeScale);
    }
}

std::string CardAds::UnitKey(AdFormat format, const std::string& adUnitId)
{
    // The format is part of the key, so one id used for both formats keeps two separate entries.
    return (format == AdFormat::Rewarded ? "rewarded:" : "interstitial:") + adUnitId;
}

void CardAds::EnsureClock()
{
    if (clock)
        return;
    Scene* scene = Scene::Current();
    if (scene == nullptr)
        return;
    // The service outlives a reload of the scene, so its clock does too.
    GameObject& object = scene->Create("CardAdsClock");
    scene->DontDestroyOnLoad(object);
    clock = &object.AddComponent<CardAdsClock>();
    clock->service = this;
}

void CardAds::After(double seconds, std::function<void()> run)
{
    // Without a scene there is no clock, but the job is still queued. It waits until a later After
    // finds a scene and makes the clock.
    EnsureClock();
    jobs.push_back({now + seconds, std::move(run)});
}

void CardAds::Tick(double seconds)
{
    now += seconds;
    // A job may add jobs: run the due ones from a copy.
    std::vector<Job> due;
    for (auto it = jobs.begin(); it != jobs.end();) {
        if (it->due <= now) {
            // Due jobs run in the order they were queued. One that a running job adds with no
            // delay waits for the next Tick.
            due.push_back(std::move(*it));
            it = jobs.erase(it);
        } else {
            ++it;
        }
    }
    for (Job& job : due)
        job.run();
}

void CardAds::SetUnitHandlers(AdFormat format, AdUnitHandlers handlers)
{
    Unit(format) = std::move(handlers);
}

void CardAds::SetRevenuePaidHandler(AdFormat format, std::function<void(const AdInfo& ad)> handler)
{
    Revenue(format) = std::move(handler);
}

void CardAds::ClearHandlers()
{
    // Queued jobs look their handlers up when they run, so reports still pending after this reach
    // nobody.
    initialized = nullptr;
    interstitialUnit = {};
    rewardedUnit = {};
    interstitialRevenue = rewardedRevenue = nullptr;
}

// A report may replace the handlers, so each is copied before it runs.
void CardAds::Initialize()
{
    After(options.initSeconds, [this] { Report(std::function(initialized)); });
}

void CardAds::Load(AdFormat format, const std::string& adUnitId)
{
    // The outcome is settled at the call, not when the load ends: after FailNextLoads(2) the next
    // two calls fail and the third fills.
    const bool fills = failLoads <= 0;
    if (!fills)
        --failLoads;
    After(options.loadSeconds, [this, format, adUnitId, fills] {
        // A failed load also overwrites an ad that the unit still had.
        loaded[UnitKey(format, adUnitId)] = fills;
        const AdUnitHandlers unit = Unit(format);
        if (fills)
            Report(unit.loaded, AdInfo{format, adUnitId, "", kNetworkName, 0});
        else
            Report(unit.loadFailed, adUnitId, std::string(kNoFill));
    });
}

bool CardAds::IsReady(AdFormat format, const std::string& adUnitId) const
{
    const auto it = loaded.find(UnitKey(format, adUnitId));
    return it != loaded.end() && it->second;
}

void CardAds::Show(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    const AdInfo ad{format, adUnitId, placement, kNetworkName, 0};
    const auto fail = [this, ad](std::string error) {
        After(0, [this, ad, error] { Report(AdUnitHandlers(Unit(ad.format)).displayFailed, ad, error); });
    };
    Scene* scene = Scene::Current();
    const Template* look = Template::Load(options.cardTemplate);
    if (!IsReady(format, adUnitId) || card || scene == nullptr || look == nullptr) {
        fail(card ? "an ad is already showing" : "no ad is loaded");
        return;
    }
    GameObject& object = look->Instantiate(*scene, nullptr);
    // A reload of the scene under the card leaves it on screen, so the game's time comes back when
    // the player closes it.
    scene->DontDestroyOnLoad(object);
    auto* shown = object.GetComponent<AdCard>();
    if (shown == nullptr || !shown->Bind(Layout(object, options.cardTemplate + ".xml"))) {
        Log::Error("{}.xml: the card cannot be shown", options.cardTemplate);
        scene->Destroy(object);
        fail("the card cannot be built");
        return;
    }
    // The ad is spent only now that its card is built; the failures above leave it ready for
    // another Show.
    loaded[UnitKey(format, adUnitId)] = false;
    card = shown;
    // The ad covers the game, as it would on a phone: game time stands still until it closes.
    heldTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    const bool rewarded = format == AdFormat::Rewarded;
    AdCard::Setup setup;
    setup.format = format;
    setup.seconds = rewarded ? options.rewardedSeconds : options.interstitialSeconds;
    // By default an interstitial can be closed by its button after 2 of its 5 seconds, a rewarded
    // card only at the end of its countdown.
    setup.closeAfter = rewarded ? setup.seconds : options.interstitialCloseAfter;
    setup.localize = localize;
    if (rewarded)
        setup.completed = [this, ad] { Report(AdUnitHandlers(rewardedUnit).receivedReward, ad); };
    setup.closed = [this, ad] { CloseCard(ad); };
    shown->Begin(std::move(setup));
    // The displayed report goes first and revenue follows. A rewarded ad reports its revenue
    // twice, to the format's revenue handler and to the unit's own.
    After(0, [this, ad] {
        Report(AdUnitHandlers(Unit(ad.format)).displayed, ad);
        Report(std::function(Revenue(ad.format)), ad);
        if (ad.format == AdFormat::Rewarded)
            Report(AdUnitHandlers(rewardedUnit).revenuePaid, ad);
    });
}

void CardAds::CloseCard(const AdInfo& ad)
{
    if (Scene* scene = Scene::Current(); scene && card)
        scene->Destroy(card->gameObject());
    // The card is forgotten and the time scale restored before the report, so a hidden handler may
    // call Show at once without being told that an ad is showing or saving a scale of 0.
    card = nullptr;
    Time::SetTimeScale(heldTimeScale);
    Report(AdUnitHandlers(Unit(ad.format)).hidden, ad);
}

}  // namespace tov
