/*
 * Pins down how colours and fonts are read from text, written back, compared and hashed, and how a
 * pen's width scales to pixels. The table tests check the parsed fields as well as the written
 * text, which is a normalised form and may differ from the input. Their checks do not stop the
 * test, so one failing row leaves the later rows running, and each row prints its input to
 * identify itself.
 */
#include "graphics/attributes/color.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/fontspec.h"
#include "graphics/attributes/pen.h"
#include "graphics/attributes/wpen.h"

#include <gtest/gtest.h>

#include <climits>

namespace pim {
namespace {

// Text made of # parts fills the components and leaves the name empty; other text becomes the
// name, and is written back without the components.
TEST(ColorTest, TextRoundTrips)
{
    struct Case {
        const char *text;
        const char *name;
        int red, green, blue;
        const char *written;
    };
    const Case cases[] = {
        {"#10#20#30", "", 10, 20, 30, "#10#20#30"},
        {"#255#255#255", "", 255, 255, 255, "#255#255#255"},
        {"#1#2", "", 1, 2, 0, "#1#2#0"},  // a missing component stays 0
        {"red", "red", 0, 0, 0, "red"},  // a name keeps black components
    };
    for (const Case &c : cases) {
        Color color(c.text);
        EXPECT_EQ(color.name, c.name) << c.text;
        EXPECT_EQ(color.red, c.red) << c.text;
        EXPECT_EQ(color.green, c.green) << c.text;
        EXPECT_EQ(color.blue, c.blue) << c.text;
        EXPECT_EQ(color.asString(), c.written) << c.text;
    }
}

// Equality is not symmetric here. Black has no name, so as the left operand it compares
// components, and those of red are 0, 0, 0 too; with red on the left, its name is compared with an
// empty one.
TEST(ColorTest, TheLeftOperandDecidesHowColoursCompare)
{
    Color black(0, 0, 0);
    Color named("red");
    EXPECT_TRUE(black == named);  // components against components
    EXPECT_FALSE(named == black);  // names against names
    EXPECT_EQ(Color("blue"), Color(String("blue")));
    EXPECT_NE(Color(1, 2, 3), Color(1, 2, 4));
    // A named colour hashes like its name; for unnamed ones the order of the components has to
    // count.
    EXPECT_EQ(Color("blue").hash(), String("blue").hash());
    EXPECT_NE(Color(1, 2, 3).hash(), Color(3, 2, 1).hash());
}

TEST(FontSpecTest, TextRoundTrips)
{
    struct Case {
        const char *text;
        const char *family;
        int style, size, underline;
        const char *written;
    };
    // Style numbers add up: bold 1 and italics 2 make 3. A size ends at its first non-digit, so 9x
    // reads as 9 and the underline after it is still found. Missing parts are written out as
    // defaults, except that empty text stays empty.
    const Case cases[] = {
        {"Arial", "Arial", 0, 0, 0, "Arial-normal-0-0"},
        {"Arial-bold", "Arial", 1, 0, 0, "Arial-bold-0-0"},
        {"Arial-bold_italics-12", "Arial", 3, 12, 0, "Arial-bold_italics-12-0"},
        {"Arial-heavy-12-1", "Arial", 0, 12, 1, "Arial-normal-12-1"},  // unknown style names read as normal
        {"Courier New-italics-16-0", "Courier New", 2, 16, 0, "Courier New-italics-16-0"},
        {"Times-Bold-9x-1", "Times", 0, 9, 1, "Times-normal-9-1"},  // style names are case-sensitive
        // sizes past the largest int are held at it
        {"Helvetica-bold-99999999999-0", "Helvetica", 1, INT_MAX, 0, "Helvetica-bold-2147483647-0"},
        {"Helvetica-bold-2147483647", "Helvetica", 1, INT_MAX, 0, "Helvetica-bold-2147483647-0"},
        {"Helvetica-bold-2147483648", "Helvetica", 1, INT_MAX, 0, "Helvetica-bold-2147483647-0"},
        {"", "", 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        FontSpec font{String(c.text)};
        EXPECT_EQ(font.family, c.family) << c.text;
        EXPECT_EQ(font.style, c.style) << c.text;
        EXPECT_EQ(font.size, c.size) << c.text;
        EXPECT_EQ(font.underline, c.underline) << c.text;
        EXPECT_EQ(font.asString(), c.written) << c.text;
    }
    EXPECT_EQ(FontSpec().asString(), "");
}

// Each unequal font differs from the first in a single field, so leaving that field out of the
// comparison fails here.
TEST(FontSpecTest, EqualityCoversEveryField)
{
    FontSpec font(String("Arial"), 1, 12, 0);
    EXPECT_EQ(font, FontSpec(String("Arial-bold-12-0")));
    EXPECT_NE(font, FontSpec(String("Arial-bold-12-1")));
    EXPECT_NE(font, FontSpec(String("Arial-bold-13-0")));
    EXPECT_NE(font, FontSpec(String("Arial-italics-12-0")));
    EXPECT_NE(font, FontSpec(String("Arials-bold-12-0")));
    FontColor colors(font, Color(1, 2, 3), Color(4, 5, 6));
    EXPECT_EQ(colors, FontColor(font, Color(1, 2, 3), Color(4, 5, 6)));
    EXPECT_NE(colors, FontColor(font, Color(1, 2, 3), Color(4, 5, 7)));
}

// The width times the scale loses its fraction and is then held at the minimum, the last argument:
// 3 at 0.4 gives 1.2 and so 1, while 1 at 0.5 is raised to 1.
TEST(WPenTest, PixelWidthFollowsTheScale)
{
    struct Case {
        int width;
        float scale;
        int pixels;
    };
    const Case cases[] = {
        {0, 1.0f, 1},  {0, 2.5f, 2},  // a zero width takes the scale itself
        {0, 3.0f, 3},  {1, 0.5f, 1},  // never below the minimum
        {4, 2.5f, 10}, {3, 0.4f, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WPen(Pen(0, c.width, Color()), c.scale, 1).width(), c.pixels) << c.width << " at " << c.scale;
    EXPECT_EQ(WPen(Pen(0, 0, Color()), 1.0f, 1).pen().style(), Qt::SolidLine);
    EXPECT_EQ(WPen(Pen(2, 0, Color()), 1.0f, 1).pen().style(), Qt::DashLine);
    // This colour's components are black, so a red pen proves that the name is used.
    EXPECT_EQ(WPen(Pen(0, 0, Color("red")), 1.0f, 1).pen().color(), QColor(Qt::red));
}

}  // namespace
}  // namespace pim
