/*
 * Checks two shared mechanisms against a real scene: the lookup that finds or makes the live
 * component of a class, and the pools that hand out and take back copies of objects. Neither
 * Instance nor Pop is passed a scene, so a Scene must exist before they are called. The pooled
 * test classes write their hook calls to one list, and the tests compare that list, the number of
 * objects by name and the logged errors. Templates are mostly built in code, with one test reading
 * them from XML.
 */
#include <gtest/gtest.h>
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/PoolManager.h"

namespace tov {
namespace {

struct CountingManager : MonoSingleton<CountingManager> {};

// Asks for its own class while it wakes, as managers do when they register themselves.
struct EagerManager : MonoSingleton<EagerManager> {
    // Null until Awake runs, so comparing it with the instance also proves that Awake ran.
    EagerManager* seenInAwake = nullptr;
    void Awake() override { seenInAwake = &Instance(); }
};

// One list for all copies, in call order and without telling which copy wrote an entry. It
// outlives a single test, so SetUp empties it.
std::vector<std::string> hooks;

struct Tip : PoolableMono {
    void Init() override { hooks.push_back("Init"); }
    void Setting() override { hooks.push_back("Setting"); }
    void Resetting() override { hooks.push_back("Resetting"); }
};
// Food is a Tip in C++ but still counts as a class of its own: a pool for Tip must not serve
// Pop<Food>.
struct Food : Tip {};
struct CookingBox : Tip {};
struct Stray : Tip {};

// Makes a template without an asset. The type T survives only inside the build closure; the rest
// of the template knows the class by its text name. That name also becomes the object's name,
// which lets CountNamed count the copies.
template <class T>
PoolTemplate TemplateOf(int count, const char* name)
{
    PoolTemplate tpl;
    tpl.className = std::string(name);
    tpl.poolingInitCount = count;
    // Captures the bare pointer, so the text must outlive the template and its copies; the string
    // literals used here do.
    tpl.build = [name](Scene& scene, GameObject& parent) -> PoolableMono* {
        return &scene.Create(name, &parent).AddComponent<T>();
    };
    return tpl;
}

size_t CountNamed(Scene& scene, std::string_view name)
{
    size_t n = 0;
    scene.ForEach([&](GameObject& o) { n += o.name == name; }, true);
    return n;
}

class SingletonAndPoolTest : public testing::Test {
protected:
    // Several tests provoke errors on purpose and then compare exact counts, so both the error
    // list and the hooks have to start empty.
    void SetUp() override
    {
        Log::SetQuiet(true);
        Log::ClearErrors();
        hooks.clear();
    }
    void TearDown() override { Log::SetQuiet(false); }
    Scene scene;
};

TEST_F(SingletonAndPoolTest, InstanceIsTheLiveOneElseTheFirstActiveOneElseANewObject)
{
    // None in the scene: a new object named after the class, and the same one after that.
    CountingManager& made = CountingManager::Instance();
    EXPECT_EQ(made.gameObject().name, "CountingManager");
    EXPECT_EQ(&CountingManager::Instance(), &made);
    EXPECT_EQ(CountNamed(scene, "CountingManager"), 1u);

    // Switched off: another active one in the scene is found; inactive ones are not.
    GameObject& asleep = scene.Create("asleep");
    // Switched off before the component is added, so this one is never on an active object.
    asleep.SetActive(false);
    asleep.AddComponent<CountingManager>();
    CountingManager& other = scene.Create("other").AddComponent<CountingManager>();
    made.gameObject().SetActive(false);
    EXPECT_EQ(&CountingManager::Instance(), &other);

    // A disabled component, then a destroyed object, is forgotten too; with none left a new one is made.
    other.SetEnabled(false);
    // `made` and `asleep` now sit on inactive objects and `other` is disabled, so no candidate is
    // left to find.
    CountingManager& third = CountingManager::Instance();
    EXPECT_NE(&third, &other);
    EXPECT_EQ(third.gameObject().name, "CountingManager");
    scene.Destroy(third.gameObject());
    // No frame runs after Destroy, so the lookup has to notice at once that its object is gone.
    CountingManager& fourth = CountingManager::Instance();
    EXPECT_TRUE(fourth.IsAlive());
    EXPECT_NE(&fourth, &other);
}

TEST_F(SingletonAndPoolTest, ASingletonThatAsksForItselfWhileWakingGetsItself)
{
    // Awake calls Instance() while this outer call is still making the object. A lookup that could
    // not yet see the new component would make another, which the count of 1 rules out.
    EagerManager& made = EagerManager::Instance();
    EXPECT_EQ(made.seenInAwake, &made);
    EXPECT_EQ(CountNamed(scene, "EagerManager"), 1u);
}

// Does without the fixture, whose scene lives through the whole test: here the first scene must be
// gone before the next begins.
TEST(SceneSingletons, AReloadedSceneFindsOrMakesItsOwn)
{
    auto first = std::make_unique<Scene>();
    CountingManager::Instance();
    EXPECT_TRUE(CountingManager::HasInstance());
    first.reset();
    EXPECT_FALSE(CountingManager::HasInstance());
    Scene next;
    CountingManager& made = CountingManager::Instance();
    EXPECT_EQ(&made.gameObject().scene(), &next);
    EXPECT_EQ(CountNamed(next, "CountingManager"), 1u);
}

TEST_F(SingletonAndPoolTest, CopiesComeBackLastInFirstOutAndAreMadeOnlyOnce)
{
    PoolManager& pools = PoolManager::Instance();
    ASSERT_TRUE(pools.CreatePool(TemplateOf<Tip>(2, "Tip"), 2));
    EXPECT_EQ(hooks, (std::vector<std::string>{"Init", "Init"}));
    EXPECT_EQ(CountNamed(scene, "Tip"), 2u);

    GameObject& table = scene.Create("table");
    Tip* a = PoolManager::Pop<Tip>({3, 4, 0}, &table);
    Tip* b = PoolManager::Pop<Tip>({0, 0, 0}, &table);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject().activeInHierarchy());
    EXPECT_EQ(a->gameObject().parent(), &table);
    EXPECT_EQ(a->transform().position(), glm::vec3(3, 4, 0));

    // `a` goes in first and `b` lands on top, so the next two Pops give `b`, then `a`.
    PoolManager::Push(*a);
    PoolManager::Push(*b);
    EXPECT_FALSE(a->gameObject().activeSelf());
    // The copy leaves `table` for the manager's own object, so it no longer hangs on its last
    // user.
    EXPECT_EQ(a->gameObject().parent(), &pools.gameObject());
    EXPECT_EQ(PoolManager::Pop<Tip>({}, &table), b);
    EXPECT_EQ(PoolManager::Pop<Tip>({}, &table), a);
    EXPECT_EQ(CountNamed(scene, "Tip"), 2u);
    // Two Init from CreatePool, two Setting from the first Pops, two Resetting from the Pushes,
    // two Setting from the later Pops. No third Init means that the copies were reused.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Init", "Init", "Setting", "Setting", "Resetting", "Resetting",
                                               "Setting", "Setting"}));
}

TEST_F(SingletonAndPoolTest, AnEmptyPoolMakesACopyThenSetsItUp)
{
    // A pool with no copies is still a pool: Pop makes one on demand instead of refusing.
    PoolManager::Instance().CreatePool(TemplateOf<Food>(0, "Food"), 0);
    EXPECT_TRUE(hooks.empty());
    Food* food = PoolManager::Pop<Food>({}, nullptr);
    ASSERT_TRUE(food);
    EXPECT_EQ(hooks, (std::vector<std::string>{"Init", "Setting"}));
    EXPECT_TRUE(food->gameObject().activeInHierarchy());
}

TEST_F(SingletonAndPoolTest, AClassWithoutAPoolIsRefusedAndNothingIsMade)
{
    PoolManager& pools = PoolManager::Instance();
    pools.CreatePool(TemplateOf<Tip>(1, "Tip"), 1);
    EXPECT_EQ(PoolManager::Pop<Food>({}, nullptr), nullptr);
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_FALSE(pools.HasPool("Food"));
    EXPECT_EQ(pools.PoolCount(), 1u);

    // A copy of a class without a pool cannot be handed out again: it is reset as every copy given
    // back is, then destroyed, with a line.
    Stray& stray = scene.Create("stray").AddComponent<Stray>();
    // Taken before Push, because `stray` itself may not be touched once its object is destroyed;
    // the Ref turns false instead.
    Ref<Stray> ref(stray);
    PoolManager::Push(stray);
    // The Init belongs to the Tip copy made by CreatePool above. The stray was added by hand and
    // adds only the Resetting.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Init", "Resetting"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Log::Errors().size(), 2u);
    EXPECT_FALSE(pools.HasPool("Stray"));
}

TEST_F(SingletonAndPoolTest, ACopyGivenBackTwiceIsHandedToOneUserOnly)
{
    PoolManager::Instance().CreatePool(TemplateOf<Tip>(0, "Tip"), 0);
    Tip* tip = PoolManager::Pop<Tip>({}, nullptr);
    ASSERT_TRUE(tip);
    PoolManager::Push(*tip);
    PoolManager::Push(*tip);
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Resetting"), 1);
    // The pool holds `tip` once, so the second Pop has to make a new copy. Had both Pushes been
    // stored, two users would share one object.
    Tip* first = PoolManager::Pop<Tip>({}, nullptr);
    Tip* second = PoolManager::Pop<Tip>({}, nullptr);
    EXPECT_EQ(first, tip);
    EXPECT_NE(second, tip);
}

TEST_F(SingletonAndPoolTest, TheManagerBuildsItsTemplatesAndSkipsASecondOfOneClass)
{
    GameObject& object = scene.Create("PoolManager");
    // Keeps the manager from waking until its templates are set; switching it on below is what
    // builds the pools.
    object.SetActive(false);
    PoolManager& pools = object.AddComponent<PoolManager>();
    pools.templates = {TemplateOf<Tip>(2, "Tip"), TemplateOf<Food>(1, "Food"), TemplateOf<Tip>(5, "Tip")};
    object.SetActive(true);
    EXPECT_EQ(pools.PoolCount(), 2u);
    // The later Tip entry is dropped whole: 2 copies, neither 5 nor 7.
    EXPECT_EQ(CountNamed(scene, "Tip"), 2u);
    EXPECT_EQ(CountNamed(scene, "Food"), 1u);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("Tip"), std::string::npos);
    EXPECT_EQ(&PoolManager::Instance(), &pools);
}

TEST_F(SingletonAndPoolTest, AnAssetTemplateGivesItsRootsClassAndCount)
{
    // The XML below names the component by this text, so it must be registered first.
    ComponentRegistry::Register<CookingBox>("CookingBox");
    const auto asset = Template::Parse(R"(<object name="CookingBox"><CookingBox poolingInitCount="3"/>
                                            <object name="lid"/></object>)",
                                       "CookingBox.xml");
    ASSERT_TRUE(asset);
    const PoolTemplate tpl = PoolTemplate::FromAsset(*asset, scene);
    EXPECT_EQ(tpl.className, "CookingBox");
    EXPECT_EQ(tpl.poolingInitCount, 3);
    EXPECT_TRUE(hooks.empty());  // the copy that told us was never set up
    // Carries out pending destruction, so that the copy made for reading the class and count is
    // gone before counting.
    scene.FlushDestroyed();
    EXPECT_EQ(CountNamed(scene, "CookingBox"), 0u);

    ASSERT_TRUE(PoolManager::Instance().CreatePool(tpl, tpl.poolingInitCount));
    EXPECT_EQ(CountNamed(scene, "CookingBox"), 3u);
    CookingBox* box = PoolManager::Pop<CookingBox>({1, 2, 0}, nullptr);
    ASSERT_TRUE(box);
    EXPECT_NE(box->gameObject().Find("lid"), nullptr);

    const auto bare = Template::Parse(R"(<object name="plain"/>)", "plain.xml");
    ASSERT_TRUE(bare);
    // A root without a poolable component gives a template with no build function, and CreatePool
    // turns that down.
    EXPECT_FALSE(PoolTemplate::FromAsset(*bare, scene).build);
    EXPECT_FALSE(PoolManager::Instance().CreatePool(PoolTemplate::FromAsset(*bare, scene), 1));
}

}  // namespace
}  // namespace tov
