/*
 * Drives the colour, file and font choosers through their setters and checks what they read back,
 * then looks up papers by size in a hand-made printer description. The colour and font tests call
 * testApplication() before they build a chooser. Each test builds its own objects.
 */
#include "gui/choosers/mscolorchooser.h"
#include "gui/choosers/msfilechooser.h"
#include "gui/choosers/msfontchooser.h"
#include "gui/choosers/printercatalog.h"
#include "gui/tests/testapplication.h"

#include <QFont>

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(ColorChooser, PacksRedInTheLowByteAndResolvesNames)
{
    testApplication();
    MsColorChooser chooser(nullptr, "c");
    EXPECT_EQ(chooser.value().asString(), String("#0#0#0"));
    chooser.setValue(Color(255, 0, 0));
    EXPECT_EQ(chooser.packed(), 255u);
    EXPECT_EQ(chooser.value().asString(), String("#255#0#0"));
    chooser.setValue(Color("blue"));
    // Blue fills the third byte, 255 << 16, and red the lowest: the reverse of the usual 0xRRGGBB.
    EXPECT_EQ(chooser.packed(), 0xFF0000u);
    // Index 15 gives 15 * 16 = 240, but index 0 gives 1, not 0.
    EXPECT_EQ(MsColorChooser::customGrey(0), 1);
    EXPECT_EQ(MsColorChooser::customGrey(15), 240);
}

TEST(FileChooser, ChosenFilesGiveTheirDirectoryAndFullPaths)
{
    MsFileChooser chooser(nullptr, "f");
    chooser.setSelectionPolicy(MsFileChooser::EXTENDED);
    chooser.takeChosen({String("/tmp/d/a.txt"), String("/tmp/d/b.txt")});
    EXPECT_EQ(chooser.directory(), String("/tmp/d"));
    ASSERT_EQ(chooser.selectedSet().size(), 2u);
    EXPECT_EQ(chooser.selectedSet()[1], String("/tmp/d/b.txt"));
    // BROWSE reads back as SINGLE, and takeChosen() obeys the policy: of the two paths below only
    // the first is kept, where EXTENDED kept both.
    chooser.setSelectionPolicy(MsFileChooser::BROWSE);
    EXPECT_EQ(chooser.selectionPolicy(), MsFileChooser::SINGLE);
    chooser.takeChosen({String("/x.txt"), String("/y.txt")});
    EXPECT_EQ(chooser.directory(), String("/"));
    ASSERT_EQ(chooser.selectedSet().size(), 1u);
    EXPECT_EQ(chooser.selectedSet()[0], String("/x.txt"));
    // Emptying the selection leaves the initial name, the last chosen file's name without its
    // directory.
    chooser.setSelectedSet({});
    EXPECT_EQ(chooser.initialName(), String("x.txt"));
}

TEST(FontChooser, ConversionsKeepFamilyStyleAndPixelSize)
{
    testApplication();
    for (int style : {FontNormal, FontBold, FontItalics, FontBoldItalics}) {
        FontSpec spec(String("DejaVu Sans"), style, 16, 0);
        EXPECT_EQ(MsFontChooser::specOf(MsFontChooser::qtFont(spec)), spec);
    }
    MsFontChooser chooser(nullptr, "f");
    EXPECT_EQ(chooser.value(), FontSpec());
    // The spec is normalised on the way in: size -12 comes back as 12, and the last field 1 as 0.
    chooser.setValue(FontSpec(String("Arial"), FontBold, -12, 1));
    EXPECT_EQ(chooser.value(), FontSpec(String("Arial"), FontBold, 12, 0));
}

TEST(PrinterCatalog, PapersMatchStrictlyWithinTwoHundredthsOfAnInch)
{
    PrinterDescription printer;
    printer.papers = {{String("Letter"), 8.5, 11}, {String("A4"), 8.27, 11.69}};
    struct Case {
        double width, height;
        const char *paper;
    };
    // 8.28 x 11.70 is 0.01 off A4 on both sides and matches; 8.30 is 0.03 off and does not. The
    // sides are not swapped, so 11.69 x 8.27 finds nothing.
    const Case cases[] = {{8.27, 11.69, "A4"},
                          {8.28, 11.70, "A4"},
                          {8.30, 11.69, nullptr},
                          {8.5, 11.0, "Letter"},
                          {11.69, 8.27, nullptr}};
    for (const Case &test : cases) {
        const PaperDescription *found = printer.paperOfSize(test.width, test.height);
        if (test.paper) {
            // Must be an ASSERT: it ends the test before the next line would dereference a null
            // pointer.
            ASSERT_NE(found, nullptr) << test.width;
            EXPECT_EQ(found->name, String(test.paper));
        } else {
            EXPECT_EQ(found, nullptr) << test.width;
        }
    }
}

}  // namespace
}  // namespace pim
