/*
 * Runs a component that shows an amount in the Text on its own object, and reads that amount from
 * XML. The first test sets the amount between frames and checks the label after each one; the
 * second configures the component from two elements and checks the error log.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/util/BigIntTest.h"

namespace tov {
namespace {

void Frame(Scene& scene)
{
    Time::Advance(1.f / 60);
    scene.Update();
}

TEST(BigIntTestComponent, ShowsZeroFirstThenFollowsTheAmount)
{
    Scene scene;
    GameObject& gold = scene.Create("gold", nullptr, true);
    Text& label = gold.AddComponent<Text>();
    auto& bench = gold.AddComponent<BigIntTest>();
    label.SetText("before");
    Frame(scene);
    EXPECT_EQ(label.text(), "0");
    bench.new_amount = 1500;
    Frame(scene);
    EXPECT_EQ(label.text(), "1.50a");
    EXPECT_EQ(bench.amount(), 1500);
    // Each letter stands for three more zeros, from a for thousands, so the 18 zeros here give f.
    bench.new_amount = -9'000'000'000'000'000'000;
    Frame(scene);
    EXPECT_EQ(label.text(), "-9f");
}

TEST(BigIntTestComponent, ReadsASixtyFourBitAmount)
{
    pugi::xml_document doc;
    // The second value is one above the largest signed 64-bit number, so it must be reported.
    ASSERT_TRUE(doc.load_string(R"(<root><BigIntTest new_amount="-9000000000000000000"/>)"
                                R"(<BigIntTest new_amount="9223372036854775808"/></root>)"));
    Scene scene;
    auto& bench = scene.Create("gold").AddComponent<BigIntTest>();
    // The log is shared state: it is emptied first so that the counts below cover just the
    // Configure calls.
    Log::SetQuiet(true);
    Log::ClearErrors();
    bench.Configure(Properties(doc.first_child().first_child(), "gold.xml"));
    EXPECT_EQ(bench.new_amount, -9'000'000'000'000'000'000);
    EXPECT_TRUE(Log::Errors().empty());
    bench.Configure(Properties(doc.first_child().last_child(), "gold.xml"));
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("new_amount"), std::string::npos);
    Log::ClearErrors();
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace tov
