/*
 * Renders and measures real text with PangoText and checks the results by their geometry, their
 * pixels and the markup made from rich tags. Much of it rests on the cuts in a TextImage, which
 * give the line and right edge of each character and so show where a text was broken. Exact sizes
 * depend on the fonts, so the checks mostly compare one rendering with another.
 */
#include <gtest/gtest.h>
#include <glib.h>
#include <string>
#include <vector>
#include "desktop/PangoText.h"

namespace tov::desktop {
namespace {

/// The code points of a UTF-8 text, one string each.
std::vector<std::string> CodePoints(const std::string& text)
{
    std::vector<std::string> out;
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p))
        out.emplace_back(p, size_t(g_utf8_next_char(p) - p));
    return out;
}

int Lines(const TextImage& image) { return int(image.lineBottoms.size()); }

class PangoTextTest : public testing::Test {
protected:
    // One PangoText serves the whole suite; the tests only differ in the style and text they pass
    // in.
    static void SetUpTestSuite() { text = new PangoText(); }
    static void TearDownTestSuite()
    {
        delete text;
        text = nullptr;
    }
    static TextStyle Style(const char* language, float maxWidth = 0)
    {
        TextStyle s;
        s.size = 32;
        s.language = language;
        s.maxWidth = maxWidth;
        return s;
    }
    static PangoText* text;
};
PangoText* PangoTextTest::text = nullptr;

TEST_F(PangoTextTest, WrapsEachLanguageInsideItsWidth)
{
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "The cats cook and serve every guest with a smile"},
        {"th", "แมวทำอาหารและเสิร์ฟแขกทุกคนด้วยรอยยิ้มทุกวัน"},
        {"ko", "고양이들이 손님에게 맛있는 요리를 정성껏 대접합니다"},
        {"ja", "ねこたちがお客さまにおいしい料理をお出しします"},
        {"zh-TW", "貓咪們為每一位客人烹飪並送上美味的料理"},
        {"de", "Die Katzen kochen und bedienen jeden Gast freundlich"},
        {"id", "Kucing-kucing memasak dan melayani setiap tamu"},
        {"pt", "Os gatos cozinham e servem cada cliente com carinho"},
    };
    // Each sentence must be wider than this on a single line, which is checked below, or the
    // wrapped rendering would prove nothing. The Thai, Japanese and Chinese ones have no spaces,
    // so their breaks must be found inside the run of letters.
    constexpr float kWidth = 260;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const TextImage one = text->Render(c.text, Style(c.language));
        const TextImage wrapped = text->Render(c.text, Style(c.language, kWidth));
        EXPECT_EQ(Lines(one), 1);
        EXPECT_GT(one.logicalSize.x, kWidth);
        EXPECT_GE(Lines(wrapped), 2);
        EXPECT_FALSE(wrapped.overflowed);
        // The ink stays inside the box (give or take the antialiasing margin).
        EXPECT_LE(float(wrapped.bitmap.width), kWidth + 4);
        // One cut per character, on lines that only go forward, ending on the last line.
        ASSERT_EQ(wrapped.cuts.size(), one.cuts.size());
        // Within a line the right edges may not move back, apart from 0.01 for rounding. On a new
        // line xEnd starts again from the left, so it is compared only between neighbours on the
        // same line.
        for (size_t i = 1; i < wrapped.cuts.size(); ++i) {
            ASSERT_GE(wrapped.cuts[i].line, wrapped.cuts[i - 1].line);
            if (wrapped.cuts[i].line == wrapped.cuts[i - 1].line)
                EXPECT_GE(wrapped.cuts[i].xEnd, wrapped.cuts[i - 1].xEnd - 0.01f) << i;
        }
        EXPECT_EQ(wrapped.cuts.back().line, Lines(wrapped) - 1);
    }
}

TEST_F(PangoTextTest, KoreanWordsAreNeverSplit)
{
    const std::string sentence = "고양이들이 손님에게 맛있는 요리를 정성껏 대접합니다";
    const std::vector<std::string> chars = CodePoints(sentence);
    // A label that names no language of its own is taken for Korean by its letters.
    for (const auto& [language, width] : {std::pair{"ko", 120.f}, {"ko", 180.f}, {"ko", 260.f}, {"", 180.f},
                                          {"", 260.f}}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
        const TextImage image = text->Render(sentence, Style(language, width));
        // With as many cuts as code points, cut i belongs to chars[i]; the loop below relies on
        // that when it indexes both.
        ASSERT_EQ(image.cuts.size(), chars.size());
        ASSERT_GE(Lines(image), 2);
        // A change of line is accepted only next to a space. Two neighbouring letters on different
        // lines mean that a word was split.
        for (size_t i = 1; i < chars.size(); ++i)
            if (chars[i] != " " && chars[i - 1] != " ")
                EXPECT_EQ(image.cuts[i].line, image.cuts[i - 1].line) << "split before character " << i;
    }
}

TEST_F(PangoTextTest, ReportsAWordTooLongForTheBox)
{
    // The first two texts have no space to break at and are wider than 80, so they must be
    // reported. The third is a row of single letters, which can wrap after any of them.
    EXPECT_TRUE(text->Render("Supercalifragilistic", Style("en", 80)).overflowed);
    EXPECT_TRUE(text->Render("대접합니다대접합니다", Style("ko", 80)).overflowed);
    EXPECT_FALSE(text->Render("a b c d e f", Style("en", 80)).overflowed);
}

TEST_F(PangoTextTest, TurnsRichTagsIntoMarkupAndShowsEverythingElse)
{
    struct Case {
        const char* in;
        bool rich;
        const char* markup;
    };
    // A tag becomes markup only if it is well formed and closes the innermost open one; everything
    // else is escaped and stays visible. In the crossed case, </b> arrives while the colour is
    // innermost, so it is shown as text; </color> then closes the span, and the <b> still open is
    // closed at the end.
    const Case cases[] = {
        {"a <b>bold</b>", true, "a <b>bold</b>"},
        {"<color=#FF0000>red</color>", true, "<span foreground=\"#FF0000\">red</span>"},
        {"<size=20>x</size>", true, "<span font_size=\"20px\">x</span>"},
        {"<b>open", true, "<b>open</b>"},
        {"stray</b> & <i>it</i>", true, "stray&lt;/b&gt; &amp; &lt;i&gt;it&lt;/i&gt;"},
        {"<color=red>x</color>", true, "&lt;color=red&gt;x&lt;/color&gt;"},
        {"<size=-3>x", true, "&lt;size=-3&gt;x"},
        {"<b><color=#00FF00>x</b></color>", true,
         "<b><span foreground=\"#00FF00\">x&lt;/b&gt;</span></b>"},
        {"<span weight='bold'>x</span>", true, "&lt;span weight=&apos;bold&apos;&gt;x&lt;/span&gt;"},
        {"<b>plain</b>", false, "&lt;b&gt;plain&lt;/b&gt;"},
        {"1 < 2", true, "1 &lt; 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PangoText::ToMarkup(c.in, c.rich), c.markup) << c.in;
}

TEST_F(PangoTextTest, RichColourReachesThePixels)
{
    TextStyle style = Style("en");
    // The base colour is black, so red pixels can only come from the tag.
    style.color = Color::Black();
    style.rich = true;
    const TextImage image = text->Render("<color=#FF0000>HH</color>", style);
    int red = 0;
    // Steps through the RGBA bytes four at a time. Only fully opaque pixels count, which leaves
    // out the blended edges of the letters.
    for (size_t i = 0; i < image.bitmap.rgba.size(); i += 4)
        if (image.bitmap.rgba[i + 3] == 255 && image.bitmap.rgba[i] > 200 && image.bitmap.rgba[i + 1] < 50)
            ++red;
    EXPECT_GT(red, 20);
    EXPECT_EQ(image.cuts.size(), 2u);  // the tags are not characters
}

TEST_F(PangoTextTest, OutlineWidensTheInkAndSitsUnderTheFill)
{
    TextStyle plain = Style("en");
    plain.color = Color::White();
    TextStyle outlined = plain;
    outlined.outlineWidth = 8;
    outlined.outlineColor = Color::Black();
    const TextImage a = text->Render("O", plain);
    const TextImage b = text->Render("O", outlined);
    EXPECT_GE(b.bitmap.width, a.bitmap.width + 8);
    EXPECT_GE(b.bitmap.height, a.bitmap.height + 8);
    // An outline adds ink but must not change the size used for layout, or outlined labels would
    // shift.
    EXPECT_EQ(a.logicalSize, b.logicalSize);
    // Across the middle row: dark outline at the edge, then the white fill inside it.
    const int y = b.bitmap.height / 2;
    bool sawDark = false, sawWhiteAfterDark = false;
    // Walks from the left edge to the middle. White counts only after dark has been seen, and the
    // alpha test skips half-covered pixels, so the order outline, then fill, is what is checked.
    for (int x = 0; x < b.bitmap.width / 2; ++x) {
        const uint8_t* p = &b.bitmap.rgba[size_t(y * b.bitmap.width + x) * 4];
        if (p[3] > 240 && p[0] < 40)
            sawDark = true;
        if (sawDark && p[3] > 240 && p[0] > 220)
            sawWhiteAfterDark = true;
    }
    EXPECT_TRUE(sawDark);
    EXPECT_TRUE(sawWhiteAfterDark);
}

TEST_F(PangoTextTest, AlignsLinesInTheBoxAndSpacesThem)
{
    TextStyle style = Style("en", 400);
    float firstCutX[3];
    for (int a = 0; a < 3; ++a) {
        // The values 0, 1 and 2 are expected to run from left to right, so the first letter must
        // end further right each time.
        style.align = TextAlign(a);
        const TextImage image = text->Render("cat", style);
        firstCutX[a] = image.cuts.front().xEnd - image.origin.x;
        // The size reported is that of the 400-wide box, not of the short word inside it.
        EXPECT_EQ(image.logicalSize.x, 400);
    }
    EXPECT_LT(firstCutX[0], firstCutX[1]);
    EXPECT_LT(firstCutX[1], firstCutX[2]);

    style.align = TextAlign::Left;
    // The same words are measured in a box of 400, in one of 100, and there again with a line
    // spacing of 2. The factors are loose because exact heights depend on the font.
    const float single = text->Measure("one two three four five six", style).y;
    style.maxWidth = 100;
    const float wrapped = text->Measure("one two three four five six", style).y;
    style.lineSpacing = 2;
    const float spaced = text->Measure("one two three four five six", style).y;
    EXPECT_GT(wrapped, single * 2);
    EXPECT_GT(spaced, wrapped * 1.5f);
}

TEST_F(PangoTextTest, DrawsDigitsAndLatinLettersInTheRoundBoldInEveryLanguage)
{
    for (const char* label : {"100", "OK", "x2 +50%"}) {
        const TextImage english = text->Render(label, Style("en"));
        for (const char* language : {"ja", "ko", "zh-TW", "th", "de"}) {
            SCOPED_TRACE(std::string(label) + " in " + language);
            const TextImage other = text->Render(label, Style(language));
            ASSERT_EQ(other.bitmap.width, english.bitmap.width);
            ASSERT_EQ(other.bitmap.height, english.bitmap.height);
            // EXPECT_TRUE on the comparison keeps the pixel bytes out of the failure message.
            EXPECT_TRUE(other.bitmap.rgba == english.bitmap.rgba);
        }
    }
    // Beside Japanese letters in one label the digits are still the round bold ones: the label is
    // as wide as its kana alone and the digits drawn alone.
    const float kana = text->Measure("ねこ", Style("ja")).x;
    const float digits = text->Measure("100", Style("en")).x;
    // Allows one unit of rounding. Digits taken from the Japanese font would be likely to differ
    // in width from those measured as English.
    EXPECT_NEAR(text->Measure("ねこ100", Style("ja")).x, kana + digits, 1);
}

TEST_F(PangoTextTest, PicksAFontFamilyByLanguage)
{
    // Only the start of each list is fixed. Families are tried in order, so having Quicksand first
    // gives Latin letters and digits the same look everywhere, and the next name covers the
    // language's own script.
    EXPECT_TRUE(PangoText::FamiliesFor("ko").starts_with("Quicksand, NanumSquareRound"));
    EXPECT_TRUE(PangoText::FamiliesFor("ja").starts_with("Quicksand, MotoyaLMaru"));
    EXPECT_TRUE(PangoText::FamiliesFor("th").starts_with("Quicksand, Noto Sans Thai, Loma"));
    EXPECT_TRUE(PangoText::FamiliesFor("zh-TW").starts_with("Quicksand, Noto Sans CJK TC"));
    EXPECT_TRUE(PangoText::FamiliesFor("pt").starts_with("Quicksand"));
    EXPECT_TRUE(PangoText::FamiliesFor("").starts_with("Quicksand"));
}

}  // namespace
}  // namespace tov::desktop
