// Class symbols: their layouts as the recording device draws them (an empty compartment two
// lines high, a folded class without separators, a container's margins), the label under a
// point, and the definition matrix they read, open, keep across a rename and give up: against
// the repository's test peer, judged by its request log.

#include "diagram/components/class/classsymbol.h"
#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/class/diagraminfo.h"
#include "diagram/components/tests/classfixture.h"
#include "diagram/components/tests/matrixpeer.h"
#include "graphics/devices/grwdevice.h"
#include "graphics/objects/grzigzagline.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::ClassFixture;
using testing::ClassMatrixPeer;
using testing::rowsOf;
using testing::ScopedSetting;

// The font of the tests is 10: lines 10 high, characters 5 wide, a text box 12.5 high for one
// line and 10 more for each further one.
struct ClassSymbolTest : ClassFixture {
    // Sets the texts without committing them, then fits the box to them. The corner (10, 20) is
    // the front rectangle's, and the coordinates expected by the tests below are counted from it.
    ClassSymbol *symbol(const char *type, const char *name, const char *attributes, const char *operations)
    {
        ClassSymbol *made = collection.newClass(type, FPoint(10, 20));
        made->nameLabel()->setText(name);
        made->attributesLabel()->setText(attributes);
        made->operationsLabel()->setText(operations);
        made->resizeToLabels(1);
        return made;
    }
    // The separators the device draws, as "(x0,y) (x1,y)" in device pixels.
    std::vector<std::string> drawnSeparators(ClassSymbol *drawn)
    {
        // Drops what making and resizing the symbol recorded, so that the result holds the lines
        // of this one draw.
        device.clear();
        drawn->draw();
        std::vector<std::string> lines;
        for (const GrRecordedCall &call : device.calls()) {
            if (call.kind != GrRecordedCall::Lines || call.points.size() != 2) continue;  // not a rear border
            std::string line;
            // Points come from the device already zoomed and rounded: a separator at y 42.5 reads
            // 43 at zoom 1 and 85 at zoom 2.
            for (const GrDevicePoint &point : call.points)
                line += (line.empty() ? "" : " ") + std::string("(") + std::to_string(point.x) + "," +
                        std::to_string(point.y) + ")";
            lines.push_back(line);
        }
        return lines;
    }

    // New classes start open unless a test says otherwise; what a test sets is put back.
    ScopedSetting unfolded{"Q5_initial_fold", "0"};
};

// Compares the layout twice, in diagram coordinates through the separators and in pixels through
// the recorded lines. A compartment with one line takes 12.5 + 10 = 22.5, an empty one 20. For the
// empty class the separators so lie at 20 + 22.5 = 42.5 and 42.5 + 20 = 62.5, and the height is
// 62.5.
TEST_F(ClassSymbolTest, LayoutsByTextFoldAndContainer)
{
    const struct {
        const char *title;
        const char *type;
        const char *attributes;
        const char *operations;
        int folded;
        float zoom;
        // The whole bounding box. For a container it starts 12 above the front corner, at 20 - 12
        // = 8, and is 120 + 12 = 132 wide, while the separators stay where a class has them.
        FRectangle box;
        std::vector<float> separatorYs;  // of the shown separators
        float separatorEnd;  // x of their right ends
        std::vector<std::string> drawn;
    } cases[] = {
        {"empty compartments are two lines high",
         "cad_class",
         "",
         "",
         0,
         1,
         {{10, 20}, 120, 22.5f + 20 + 20},
         {42.5f, 62.5f},
         129,
         {"(10,43) (129,43)", "(10,63) (129,63)"}},
        {"one line is its text box and a line",
         "cad_class",
         "total : int",
         "pay()",
         0,
         1,
         {{10, 20}, 120, 3 * 22.5f},
         {42.5f, 65},
         129,
         {"(10,43) (129,43)", "(10,65) (129,65)"}},
        {"folded: the name only, no separator",
         "cad_class",
         "total : int",
         "pay()",
         1,
         1,
         {{10, 20}, 120, 22.5f},
         {},
         0,
         {}},
        // A container's box takes in the rear rectangle, 12 up and right of the front one.
        {"a container is 12 larger, its separators end at its content",
         "cad_container",
         "",
         "pay()",
         0,
         1,
         {{10, 8}, 132, 12 + 22.5f + 20 + 22.5f},
         {42.5f, 62.5f},
         129,
         {"(10,43) (129,43)", "(10,63) (129,63)"}},
        {"less one device pixel at any zoom",
         "cad_container",
         "",
         "pay()",
         0,
         2,
         {{10, 8}, 132, 12 + 22.5f + 20 + 22.5f},
         {42.5f, 62.5f},
         129.5f,
         {"(20,85) (259,85)", "(20,125) (259,125)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // Has to precede the making of the symbol, since the right ends of the separators depend
        // on the zoom.
        device.setZoom(c.zoom);
        ClassSymbol *drawn = symbol(c.type, "Account", c.attributes, c.operations);
        drawn->setFoldState(c.folded);
        EXPECT_EQ(drawn->boundingBox(), c.box);
        std::vector<float> ys;
        // Starts at 1 because compartment 0 is the name, which has no separator above it;
        // separator k - 1 is the top of compartment k. Hidden compartments are skipped, so a
        // folded class leaves ys empty.
        for (int k = 1; k < 3; ++k) {
            if (!drawn->compartments()[k]->shown) continue;
            const GrZigZagLine *separator = drawn->separators()[k - 1];
            ys.push_back(separator->point(0)->y);
            // The left end is 10 for containers too, as their rear rectangle sticks out to the
            // right and not to the left.
            EXPECT_FLOAT_EQ(separator->point(0)->x, 10);
            // The content ends at 10 + 120 = 130, less one device pixel: 129 at zoom 1 and 130 -
            // 0.5 = 129.5 at zoom 2, drawn at 259.
            EXPECT_FLOAT_EQ(separator->point(1)->x, c.separatorEnd);
        }
        EXPECT_EQ(ys, c.separatorYs);
        EXPECT_EQ(drawnSeparators(drawn), c.drawn);
        EXPECT_EQ(drawn->attributesLabel()->isShown(), !c.folded);
        delete drawn;
    }
}

// A container has two corners, (10, 8) for its bounding box and (10, 20) for its position. Storing
// one and restoring the other would shift it by 12, which is why both are compared.
TEST_F(ClassSymbolTest, AContainerComesBackWhereItWasAfterCommitAndPrepare)
{
    ClassSymbol *container = symbol("cad_container", "Account", "", "pay()");
    const FRectangle box = container->boundingBox();
    container->commit();
    // Moved without a commit, so prepare() has to bring back the committed place.
    container->moveTo(FPoint(300, 300));
    container->prepare();
    EXPECT_EQ(container->boundingBox(), box);
    EXPECT_EQ(container->position(), FPoint(10, 20));  // the front rectangle's corner
}

// A label deleted on its own (not with its node) leaves no pointer to it in the node: its
// compartment is empty, and the node draws, lays out, answers hit tests and commits without it.
TEST_F(ClassSymbolTest, ALabelDeletedAloneLeavesItsCompartmentEmpty)
{
    // Deletes the name, the attributes and the operations in turn, on a new symbol for each pass.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ClassSymbol *open = symbol("cad_class", "Account", "total : int", "open()");
        // Fetched before the deletion, because afterwards the accessor of the deleted label
        // returns null.
        EditorLabel *const labels[] = {open->nameLabel(), open->attributesLabel(), open->operationsLabel()};
        delete labels[k];
        EXPECT_EQ(open->compartments()[k]->label, nullptr);
        EXPECT_EQ(k == 0 ? open->nameLabel() : k == 1 ? open->attributesLabel() : open->operationsLabel(), nullptr);
        // From here to the commit the results are not compared; the calls have to get through with
        // one label gone.
        open->show();
        drawnSeparators(open);
        open->resizeToLabels(1);
        // With all three labels the separators lay at 42.5 and 65, so the heights stand for one
        // compartment each.
        for (float y : {25.0f, 50.0f, 80.0f}) open->labelAt(FPoint(50, y));
        open->primaryLabel(nullptr);
        open->secondaryLabel(nullptr);
        open->commit();
        delete open;
    }
}

// A class or container adopted from another of its kind (a replaced symbol) takes its whole box:
// the same place and size, not the front box's corner and size put into the whole box, and its
// compartments' tops.
TEST_F(ClassSymbolTest, AnAdoptedClassOrContainerKeepsTheWholeBox)
{
    for (const char *type : {"cad_class", "cad_container"}) {
        SCOPED_TRACE(type);
        // Without a repository the adopting symbol reads empty members from the definition it
        // cannot find, so the stored one has none either and their compartments match.
        ClassSymbol *stored = symbol(type, "Account", "", "");
        // Larger than its labels need and away from the usual corner, so the box compared below
        // cannot be one that a new symbol has by default.
        stored->setBox(FRectangle(FPoint(40, 60), 200, 150));
        stored->resizeToLabels(2);
        const FRectangle box = stored->boundingBox();
        const FPoint position = stored->position();
        // Begins with other texts and is then moved, so it agrees with the stored symbol in
        // neither compartments nor place before it adopts.
        ClassSymbol *adopting = symbol(type, "Account", "total : int", "pay()");
        adopting->moveTo(FPoint(300, 300));
        EXPECT_EQ(adopting->adoptGeometry(stored), 0);
        EXPECT_EQ(adopting->boundingBox(), box);
        EXPECT_EQ(adopting->position(), position);
        // The compartments' tops, where the separators lie, are the stored symbol's.
        ASSERT_EQ(adopting->separators().count(), stored->separators().count());
        for (int k = 0; k < stored->separators().count(); ++k) {
            EXPECT_EQ(adopting->separators()[k]->boundingBox(), stored->separators()[k]->boundingBox()) << k;
        }
        delete adopting;
        delete stored;
    }
}

// A separator has to lie strictly above the point: at y 42.5, right on the first one, the label is
// still the name, and at 43 it is the attributes. A point far below the box, at 500, still gives
// the last compartment.
TEST_F(ClassSymbolTest, TheLabelAtAPointLiesBelowTheNearestSeparatorAbove)
{
    ClassSymbol *open = symbol("cad_class", "Account", "", "open()");  // separators at 42.5 and 62.5
    const struct {
        float y;
        EditorLabel *label;
    } cases[] = {{25, open->nameLabel()},       {42.5f, open->nameLabel()},    {43, open->attributesLabel()},
                 {62, open->attributesLabel()}, {63, open->operationsLabel()}, {500, open->operationsLabel()}};
    for (const auto &c : cases) EXPECT_EQ(open->labelAt(FPoint(50, c.y)), c.label) << c.y;
    open->setFoldState(1);  // below the name now lies nothing but the name
    // The height that gave the operations while the class was open.
    EXPECT_EQ(open->labelAt(FPoint(50, 63)), open->nameLabel());
}

TEST_F(ClassSymbolTest, ANewClassStartsAsQ5InitialFoldSaysAndTheFoldIsStored)
{
    // Covers the fixture's "0" for this test and is destroyed before that member, so the two
    // settings are put back in the right order.
    ScopedSetting fold("Q5_initial_fold", "1");
    ClassSymbol *folded = collection.newClass("cad_class", FPoint(0, 0));
    EXPECT_TRUE(folded->hasFoldState(1));
    EXPECT_FALSE(folded->compartments()[1]->shown);
    folded->commit();
    EXPECT_EQ(folded->getProperty("is_folded"), "1");
    folded->setFoldState(0);
    folded->commit();
    // An open class is stored by the absence of the property, not by "0", so a commit has to
    // remove what the earlier one wrote.
    EXPECT_EQ(folded->findProperty("is_folded"), nullptr);

    folded->setProperty("is_folded", "1");  // as a stored node has it
    folded->prepare();
    EXPECT_TRUE(folded->hasFoldState(1));
    VtList<FIComponent> contained;
    // Asks for the matrix to be opened if need be; a folded class still gives nothing.
    int open = 1;
    folded->containedComponents(contained, open);
    EXPECT_TRUE(contained.isEmpty());
}

// Reading stops at the first character that is no digit, so "2x" is 2 and folds, while "abc" and
// the empty text are 0 and do not. A number too large for the type must not wrap to zero. Whatever
// the number, the resulting state is 1, as "7" shows.
TEST_F(ClassSymbolTest, Q5InitialFoldIsReadAsADecimalNumberAndAnyOtherThanZeroFolds)
{
    const struct {
        const char *setting;
        int folded;
    } cases[] = {{"0", 0}, {"1", 1}, {"7", 1}, {"-1", 1}, {"", 0}, {"abc", 0}, {"2x", 1}, {"99999999999999999999", 1}};
    for (const auto &c : cases) {
        ScopedSetting fold("Q5_initial_fold", c.setting);
        ClassSymbol *made = collection.newClass("cad_class", FPoint(0, 0));
        EXPECT_TRUE(made->hasFoldState(c.folded)) << c.setting;
        delete made;
    }
}

// Without a name there is no definition to look up, so the text has nowhere to go: the label
// refuses even an attribute that is well formed.
TEST_F(ClassSymbolTest, WithoutAClassNameTheTextsStayReadOnlyAfter251010)
{
    ClassSymbol *unnamed = symbol("cad_class", "", "", "");
    auto *attributes = static_cast<ExtVerifiedLabel *>(unnamed->attributesLabel());
    EXPECT_TRUE(attributes->isReadOnly());
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{251010});
    // Takes away 251010 before the refusal below is tried.
    ExceptionHandler::current()->clear();
    EXPECT_FALSE(attributes->acceptText("total : int"));
    EXPECT_EQ(attributes->text(), "");
    EXPECT_EQ(unnamed->definitionInfo(), nullptr);
}

// An open class, a folded one and a container through the window device, saved for a look.
TEST_F(ClassSymbolTest, AScreenshotOfTheThreeForms)
{
    // QGuiApplication keeps a reference to argc and uses argv as long as it lives, so both are
    // declared before it and outlast it.
    int argc = 1;
    char name[] = "diagram-components-tests";
    char *argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> application;
    // Qt allows one application object per process, so one is made just where none exists yet.
    // Drawing text on an image needs it for the fonts.
    if (!QGuiApplication::instance()) application = std::make_unique<QGuiApplication>(argc, argv);
    QImage image(480, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const struct {
        const char *type;
        FPoint at;
        const char *texts[3];
        int folded;
    } shown[] = {{"cad_class", {20, 40}, {"Account", "balance : Money\nowner : Person", "deposit()\nclose()"}, 0},
                 {"cad_class", {180, 40}, {"Ledger", "entries", "post()"}, 1},
                 {"cad_container", {320, 40}, {"Banking", "", "audit()"}, 0}};
    for (const auto &c : shown) {
        ClassSymbol *made = collection.newClass(c.type, c.at);
        made->nameLabel()->setText(c.texts[0]);
        made->attributesLabel()->setText(c.texts[1]);
        made->operationsLabel()->setText(c.texts[2]);
        made->setFoldState(c.folded);
    }
    {
        // The block ends the painter before the image is saved and read, and gives the window
        // device a shorter life than the collection.
        QPainter painter(&image);
        GrWDevice window;
        window.setDC(&painter);
        window.initDC();
        collection.setBackground(Color(255, 255, 255));
        collection.setDevice(&window);
        collection.layoutAll();  // measured again on the window device
        // Wiped again after the layout, so that the picture holds nothing but the draws that
        // follow.
        painter.fillRect(image.rect(), Qt::white);
        for (int k = 0; k < collection.componentCount(); ++k) collection.componentAt(k)->draw();
        // The window device ends with this block, so the collection has to be back on the
        // recording device before that.
        collection.setDevice(&device);
    }
    // QImage does not create missing directories when saving. The path is relative to the
    // directory the tests run in.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(image.save("screenshots/classsymbols.png"));
    // The open class's first separator is drawn across its width; nothing below the folded name.
    const auto *open = rttiCast<ClassSymbol>(collection.componentAt(0));
    // Found by position: the components are numbered in the order of the table above, the open
    // class first and the folded one second.
    const auto *folded = rttiCast<ClassSymbol>(collection.componentAt(1));
    const int separatorRow = int(std::lround(open->separators()[0]->point(0)->y));
    const int foldedBottom = int(std::lround(folded->drawing()->getBox().y() + folded->drawing()->getBox().height));
    int separator = 0;
    int belowFolded = 0;
    // 110 columns, 25 to 134, inside the open class that starts at 20. The folded one starts 160
    // further right, so x + 160 runs from 185 to 294, short of the container at 320.
    for (int x = 25; x < 135; ++x) {
        separator += image.pixelColor(x, separatorRow) != QColor(Qt::white);
        // Starts two rows below the bottom edge, so that the border itself does not count as
        // drawn.
        for (int y = foldedBottom + 2; y < 190; ++y) belowFolded += image.pixelColor(x + 160, y) != QColor(Qt::white);
    }
    // Allows a few of the 110 pixels to stay white, but no gap of ten or more.
    EXPECT_GT(separator, 100);
    EXPECT_EQ(belowFolded, 0);
}

// A class diagram of "ledger" against the peer, which consults the rules first: "Order" has a
// matrix with "total : int".
template <const char *rules> struct ClassPeerTestOf : ClassSymbolTest {
    // The peer is a member and so already built with its rules when this body connects the
    // collection to it.
    ClassPeerTestOf() { peer.openIn(collection); }
    // Commits the name, unlike symbol(), which just sets it. The definition is looked up under
    // that name.
    ClassSymbol *named(const char *name, const char *type = "cad_class")
    {
        ClassSymbol *made = collection.newClass(type, FPoint(10, 20));
        made->nameLabel()->setText(name);
        made->nameLabel()->commitText();
        return made;
    }
    // Both texts in one, attributes first; a class that shows nothing reads " | ".
    std::string texts(ClassSymbol *shown)
    {
        return std::string(shown->attributesLabel()->text().view()) + " | " +
               std::string(shown->operationsLabel()->text().view());
    }

    ClassMatrixPeer peer{rules};
};

// Named arrays, because a string literal cannot itself be a template argument; they need static
// storage for the same reason.
constexpr char noRules[] = "";
// Answers the first save of a matrix with -1 and applies once, so a second try goes through.
// Method 3 of Matrix is the save, as the requests counted on closing a definition show.
constexpr char firstSaveFails[] =
    R"({"iface": "Matrix", "method": 3, "times": 1, "answer": {"results": [["int", -1]]}})";
using ClassPeerTest = ClassPeerTestOf<noRules>;
using ClassSaveFailsTest = ClassPeerTestOf<firstSaveFails>;

// A folded class asks the repository for nothing; the first unfolding costs one lookup and one
// load. Folding and unfolding again, and prepare(), work on what was read.
TEST_F(ClassPeerTest, UnfoldingReadsTheDefinitionOnce)
{
    ScopedSetting fold("Q5_initial_fold", "1");
    ClassSymbol *order = named("Order");
    EXPECT_EQ(peer.loads(), 0u);
    order->setFoldState(0);
    EXPECT_EQ(texts(order), "total : int | ");
    EXPECT_TRUE(order->attributesLabel()->isShown());
    order->setFoldState(1);
    order->setFoldState(0);
    order->prepare();
    EXPECT_EQ(texts(order), "total : int | ");
    EXPECT_EQ(peer.loads(), 1u);
    EXPECT_EQ(peer.lookups(), 1u);
    // Reading for display does not open the matrix for editing, so no info is attached.
    EXPECT_EQ(order->definitionInfo(), nullptr);
    EXPECT_TRUE(peer.messages().empty());
}

// Follows one edit from start to end: the question whether the text is read-only opens the matrix,
// the commit turns the texts into rows, and closing saves and releases it.
TEST_F(ClassPeerTest, EditingOpensTheMatrixWhichTheCommitFillsAndTheCloseSaves)
{
    ClassSymbol *order = named("Order");
    auto *attributes = static_cast<ExtVerifiedLabel *>(order->attributesLabel());
    // Not a plain getter: asked of a class with a name, it opens the definition, as the info
    // checked below shows.
    EXPECT_FALSE(attributes->isReadOnly());
    EXPECT_EQ(peer.messages(), (std::vector<int>{251011, 251013}));
    ASSERT_NE(order->definitionInfo(), nullptr);
    EXPECT_TRUE(order->definitionInfo()->isEdited());
    auto *operations = static_cast<ExtVerifiedLabel *>(order->operationsLabel());
    EXPECT_FALSE(operations->acceptText("op : int"));  // the operation production refuses it
    // Reading the messages also takes them, so the two from the opening do not appear here again.
    EXPECT_EQ(peer.messages(), std::vector<int>{251007});
    EXPECT_TRUE(attributes->acceptText("total : int\ncount"));
    attributes->setText("total : int\ncount");
    operations->setText("pay()");
    // One of the two locks belongs to the matrix and goes when the definition is closed; the other
    // stays.
    EXPECT_EQ(collection.lockedFiles().count(), 2);

    order->commit();
    // Two lines of attributes and one operation make three rows.
    EXPECT_EQ(rowsOf(order->definition()).size(), 3u);
    VtList<FIComponent> contained;
    int open = 1;
    order->containedComponents(contained, open);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(contained.count(), 3);

    ASSERT_EQ(order->closeDefinition(), 0);
    EXPECT_EQ(order->definitionInfo(), nullptr);
    // Neither the opening nor the commit sends a save; the one counted here comes from the close.
    EXPECT_EQ(peer.sent("Matrix", 3), 1u);
    EXPECT_EQ(collection.findInfo("Order"), nullptr);
    EXPECT_EQ(collection.lockedFiles().count(), 1);
}

// A failed save must not cost the user the edits: the class keeps the same info, still edited, and
// closing can simply be tried again.
TEST_F(ClassSaveFailsTest, AClassWhoseMatrixCannotBeSavedKeepsItOpen)
{
    ClassSymbol *order = named("Order");
    ASSERT_EQ(order->openDefinition(), 0);
    DiagramInfo *info = order->definitionInfo();
    EXPECT_EQ(order->closeDefinition(), -1);
    EXPECT_EQ(order->definitionInfo(), info);
    EXPECT_TRUE(info->isEdited());
    ExceptionHandler::current()->clear();
    EXPECT_EQ(order->closeDefinition(), 0);
    // The refused save and the repeated one.
    EXPECT_EQ(peer.sent("Matrix", 3), 2u);
}

TEST_F(ClassPeerTest, HostileTextsAreJudgedByTheGrammarAndAHugeOneGoesThroughTheMatrix)
{
    ClassSymbol *order = named("Order");
    ASSERT_EQ(order->openDefinition(), 0);
    std::string many;
    // 1000 lines, "a0 : int" to "a999 : int", with a line break after the last one too.
    for (int k = 0; k < 1000; ++k) many += "a" + std::to_string(k) + " : int\n";
    const struct {
        const char *labelType;
        std::string text;
        int accepted;
    } cases[] = {{"attributes", many, 1},
                 {"methods", std::string(20000, '('), 0},
                 {"methods", "f(" + std::string(20000, '{') + ")", 0},
                 {"attributes", "\"'\\$[]{};\n\t", 0},
                 {"methods", std::string("op\0x()", 7), 0}};
    for (const auto &c : cases) {
        // The length is passed along, so the zero byte inside the last text does not end it early.
        // The two texts with 20000 opening brackets have to be answered, with a refusal, however
        // deep they nest.
        EXPECT_EQ(order->verify(c.labelType, String(c.text.data(), int(c.text.size()))), c.accepted)
            << c.text.substr(0, 20);
        ExceptionHandler::current()->clear();
    }
    order->attributesLabel()->setText(String(many.data(), int(many.size())));
    order->commit();
    // The line break at the end adds no row of its own.
    EXPECT_EQ(order->definition().rows().count(), 1000);
    order->showDefinition();
    // Compared by length: nothing of the long text may be lost after the commit and the new
    // display.
    EXPECT_EQ(order->attributesLabel()->text().length(), int(many.size()));
}

// The last argument goes in as a request and comes back as the outcome. With 0 the rows already
// read are given and the matrix stays closed; with 1 it is opened first.
TEST_F(ClassPeerTest, ContainedComponentsOpenTheMatrixWhenAsked)
{
    ClassSymbol *order = named("Order");
    order->prepare();  // read: one row
    VtList<FIComponent> contained;
    int open = 0;
    order->containedComponents(contained, open);
    EXPECT_EQ(contained.count(), 1);
    EXPECT_EQ(order->definitionInfo(), nullptr);
    // Emptied so that the second count stands for the second call alone.
    contained.clear();
    open = 1;
    order->containedComponents(contained, open);
    EXPECT_EQ(open, 1);
    EXPECT_NE(order->definitionInfo(), nullptr);
    EXPECT_EQ(contained.count(), 1);
}

// An open matrix belongs to the class that opened it, so its geometry cannot be taken over until
// it is closed. The refusal leaves the replacement without an info.
TEST_F(ClassPeerTest, AdoptingFromAClassWhoseMatrixIsOpenFailsWith251008)
{
    ClassSymbol *open = named("Order");
    ASSERT_EQ(open->openDefinition(), 0);
    // Drops the messages of the opening, so that the next check sees those of the refusal.
    peer.messages();
    ClassSymbol *replacement = collection.newClass("cad_class", FPoint(200, 0));
    EXPECT_EQ(replacement->adoptGeometry(open), -1);
    EXPECT_EQ(peer.messages(), std::vector<int>{251008});
    EXPECT_EQ(replacement->definitionInfo(), nullptr);

    // Has the same name but has not opened the matrix itself, so it can be adopted from; fold
    // state, hidden compartments and class name come along.
    ClassSymbol *folded = named("Order");
    folded->setFoldState(1);
    ClassSymbol *another = collection.newClass("cad_class", FPoint(400, 0));
    EXPECT_EQ(another->adoptGeometry(folded), 0);
    EXPECT_TRUE(another->hasFoldState(1));
    EXPECT_FALSE(another->compartments()[2]->shown);
    EXPECT_EQ(another->className(), "Order");
    EXPECT_TRUE(peer.messages().empty());
}

TEST_F(ClassPeerTest, DetachThenReattachRestoresBothTextsAndTheOpenMatrix)
{
    ClassSymbol *order = named("Order");
    ASSERT_EQ(order->openDefinition(), 0);
    // Kept to show that reattaching takes up this very object instead of making another.
    DiagramInfo *info = order->definitionInfo();
    order->attributesLabel()->setText("total : int\ncount");  // edited, not yet committed
    order->operationsLabel()->setText("pay()");

    // Empties both texts and gives the matrix's lock back, two locks falling to one, but leaves
    // the info in the collection as released.
    order->detachDefinition();
    EXPECT_EQ(texts(order), " | ");
    EXPECT_EQ(order->definitionInfo(), nullptr);
    EXPECT_EQ(info->state(), DiagramInfo::existingReleased);
    EXPECT_EQ(collection.lockedFiles().count(), 1);

    peer.messages();
    ASSERT_EQ(order->reattachDefinition(), 0);
    EXPECT_EQ(order->definitionInfo(), info);
    EXPECT_TRUE(info->isEdited());
    // "count" and "pay()" were never committed, so they cannot have been read from the matrix:
    // detaching has to have kept them.
    EXPECT_EQ(texts(order), "total : int\ncount | pay()");
    // Still the lookup of the first opening; reattaching needs no second one.
    EXPECT_EQ(peer.lookups(), 1u);
    EXPECT_EQ(collection.lockedFiles().count(), 2);
    order->commit();
    EXPECT_EQ(rowsOf(order->definition()).size(), 3u);

    // A class that only showed its definition reads it again.
    ClassSymbol *shown = named("Order");
    shown->prepare();
    shown->detachDefinition();
    EXPECT_EQ(texts(shown), " | ");
    EXPECT_TRUE(shown->definition().rows().isEmpty());
    ASSERT_EQ(shown->reattachDefinition(), 0);
    EXPECT_EQ(shown->definitionInfo(), nullptr);
    // Shows the one stored attribute, as the rows that the other class committed have not been
    // saved.
    EXPECT_EQ(texts(shown), "total : int | ");
}

// The fold is a stored property and is known after prepareAll(), not before; it decides whether a
// class goes on to read its definition.
TEST_F(ClassPeerTest, AStoredClassLearnsItsFoldWhenPreparedAndAnOpenOneReadsItsDefinition)
{
    ASSERT_EQ(collection.load(Graph(testing::peerId("Graph", 200))), 0);
    ASSERT_EQ(collection.prepareAll(), 0);
    auto *invoice = rttiCast<ClassSymbol>(collection.componentAt(0));
    auto *order = rttiCast<ClassSymbol>(collection.componentAt(1));
    ASSERT_TRUE(order && invoice);
    EXPECT_TRUE(order->hasFoldState(1));
    EXPECT_FALSE(order->attributesLabel()->isShown());
    // The height of the name compartment alone, 12.5 + 10.
    EXPECT_FLOAT_EQ(order->height(), 22.5f);
    EXPECT_TRUE(invoice->hasFoldState(0));
    EXPECT_EQ(texts(invoice), " | +pay()");  // through the declaration; the phase shows visibility
    EXPECT_TRUE(invoice->operationsLabel()->isShown());
    // Two classes but one load, for the open one: the folded class leaves its definition unread.
    EXPECT_EQ(peer.loads(), 1u);
}

TEST_F(ClassPeerTest, DestroyingAClassReleasesItsMatrixForTheDiagramToFinish)
{
    ClassSymbol *order = named("Order");
    ASSERT_EQ(order->openDefinition(), 0);
    // Fetched before the deletion, since the class cannot be asked afterwards. The info outlives
    // it and can still be found in the collection by name.
    DiagramInfo *info = order->definitionInfo();
    delete order;
    EXPECT_EQ(info->state(), DiagramInfo::existingReleased);
    EXPECT_EQ(collection.findInfo("Order"), info);
}

}  // namespace
}  // namespace pim
