// Filling the game's texts with their values.
#include <gtest/gtest.h>
#include "engine/core/Log.h"
#include "foundation/data/LocalFormat.h"

namespace tov {
namespace {

TEST(LocalFormat, FillsTheNumberedPlacesAndShowsATextThatDoesNotFitAsItStands)
{
    struct Case {
        const char* format;
        const char* expected;
        bool error;
    };
    const Case cases[] = {
        {"Lv {0}/{1}", "Lv 3/15", false},
        {"{1} von {0}", "15 von 3", false},           // a language may put the values the other way
        {"No values here", "No values here", false},  // values the text does not use are left out
        {"Lv {0}/{2}", "Lv {0}/{2}", true},           // a place with no value
        {"Lv {0", "Lv {0", true},                     // a broken place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Log::ClearErrors();
        EXPECT_EQ(LocalFormat(c.format, 3, 15), c.expected);
        EXPECT_EQ(!Log::Errors().empty(), c.error);
    }
    Log::ClearErrors();
}

}  // namespace
}  // namespace tov
