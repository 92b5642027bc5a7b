// The area's clipboard and drops: "STRING" offers the characters selected in a label (or those
// selected when the last edit ended), "PICT" an SVG and "PICT16" a bounded PNG of the selection;
// pasted and dropped text goes into the label under the pointer with CR LF as LF; hostile text
// and far-away selections neither crash nor make unbounded pictures.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/commands/nodes/modifytext.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/selectionpicture.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/editor/tests/savetext.h"
#include "foundation/text/programtext.h"
#include "gui/transfer/dragsimulation.h"
#include "gui/transfer/mstfrsource.h"
#include "orb/tests/wirefixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace pim {
namespace clipboard_test {

using testing::CommandLog;
using testing::TestCommand;
using wire::raisedNumbers;

// A note with a two-line text at (100, 100) and a state at (400, 100) on an editable diagram.
struct ClipboardFixture : testing::AreaFixture<STDArea> {
    ClipboardFixture() : testing::AreaFixture<STDArea>(600, 400)
    {
        note = node("note", FPoint(100, 100));
        state = node("state", FPoint(400, 100));
        text()->setText("first\nsecond");
        text()->commitText();
        // The note fits its two lines, as after an edit.
        area().collection()->layoutAll();
    }
    static EditorLabel *labelOf(EditorComponent *component)
    {
        return dynamic_cast<EditorLabel *>(component->fiComponent()->labels().first());
    }
    EditorLabel *text() { return labelOf(note); }
    ModifyText *edit() { return dynamic_cast<ModifyText *>(area().currentCommand()); }
    // The label's characters from..to selected in a running edit.
    void selectInEdit(EditorLabel *label, int from, int to)
    {
        clickInto(label);
        ASSERT_NE(edit(), nullptr);
        label->startSelection(from);
        label->extendSelection(to);
        area().updatePossibleOperations();
    }
    // What a copy would put on the clipboard, by MIME type.
    std::map<QString, QByteArray> offered()
    {
        std::map<QString, QByteArray> made;
        std::unique_ptr<MsDataObject> data = area().createDataObject();
        if (data)
            for (const MsRender &render : data->renders()) made.emplace(render.mimeType, render.data);
        return made;
    }
    // The screen pixel of a world point.
    QPoint screenOf(const FPoint &at) { return area().viewport()->mapToGlobal(area().devicePoint(at)); }
    void paste(const String &text)
    {
        MsTfrFormat format("STRING");
        area().dataArrived(format, text, 0, -1, -1);
    }
    void dropAt(const FPoint &at, const String &text)
    {
        MsTfrFormat format("STRING");
        const QPoint screen = screenOf(at);
        area().dataArrived(format, text, 1, screen.x(), screen.y());
    }

    EditorComponent *note;
    EditorComponent *state;
};

QSize pngSize(const QByteArray &png)
{
    return QImage::fromData(png, "PNG").size();
}

TEST(ClipboardTest, ACopyInALabelEditOffersTheSelectedBytesAndPicturesOfTheSelection)
{
    ClipboardFixture fixture;
    fixture.note->select();
    fixture.selectInEdit(fixture.text(), 3, 9);
    ASSERT_EQ(fixture.area().copyToClipboard(), 0);
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(clipboard, nullptr);
    EXPECT_EQ(clipboard->data("text/plain"), QByteArray("st\nsec"));

    std::map<QString, QByteArray> offered = fixture.offered();
    const FRectangle noteBox = rttiCast<EGraphNode>(fixture.note)->boundingBox();
    QSvgRenderer svg(offered["image/svg+xml"]);
    ASSERT_TRUE(svg.isValid());
    // The picture is the node's box, give or take the pen.
    const QRectF viewBox = svg.viewBoxF();
    EXPECT_NEAR(viewBox.width(), noteBox.width, 2);
    EXPECT_NEAR(viewBox.height(), noteBox.height, 2);
    EXPECT_EQ(pngSize(offered["image/png"]), viewBox.size().toSize());
    // The state is not selected, so the picture holds the note alone.
    EXPECT_EQ(SelectionPicture(&fixture.area()).box().size(), viewBox.size().toSize());
}

// A layout grows a class and a note by the margin to reach the ends of a straight connector
// along their right edges, and a picture's device measures texts its own way: neither may stay
// in the diagram after a copy, nor come between a label edit and its undo.
TEST(ClipboardTest, ACopyLeavesTheDiagramAsItWasAndALabelEditUndoesToItsStart)
{
    testing::AreaFixture<CADArea> fixture(600, 400);
    ClassSymbol *order = fixture.area().cadCollection()->newClass("cad_class", FPoint(40, 40));
    order->show();
    EditorComponent *note = fixture.node("note", FPoint(40, 300));
    fixture.connect("note_conn", note, order, FPoint(160, 300), FPoint(160, 130));
    order->select();
    note->select();
    const std::string start = testing::saveText(*fixture.area().collection());
    ASSERT_EQ(fixture.area().copyToClipboard(), 0);
    EXPECT_EQ(testing::saveText(*fixture.area().collection()), start);

    fixture.clickInto(ClipboardFixture::labelOf(note));
    fixture.key(CharacterKey, 'x');
    ASSERT_EQ(fixture.area().copyToClipboard(), 0);
    ASSERT_EQ(fixture.area().endCurrentCommand(0, 0), 0);
    const std::string edited = testing::saveText(*fixture.area().collection());
    EXPECT_NE(edited, start);
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(testing::saveText(*fixture.area().collection()), start);
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(testing::saveText(*fixture.area().collection()), edited);
}

TEST(ClipboardTest, TheTextOfAnEndedEditStaysOnOfferUntilAnotherCommandEnds)
{
    ClipboardFixture fixture;
    fixture.selectInEdit(fixture.text(), 0, 5);
    ASSERT_EQ(fixture.area().endCurrentCommand(0, 0), 0);
    ASSERT_EQ(fixture.edit(), nullptr);
    EXPECT_EQ(fixture.offered()["text/plain"], QByteArray("first"));

    CommandLog log;
    fixture.area().setCurrentCommand(std::make_unique<TestCommand>(&fixture.area(), &log));
    ASSERT_EQ(fixture.area().endCurrentCommand(0, 0), 0);
    EXPECT_EQ(fixture.offered().count("text/plain"), 0u);
}

TEST(ClipboardTest, ACommandThatCannotFinishKeepsThePicturesAndACutDeletesNothing)
{
    ClipboardFixture fixture;
    fixture.note->select();
    CommandLog log;
    fixture.area().setCurrentCommand(std::make_unique<TestCommand>(&fixture.area(), &log, std::deque<int>{}, 0));
    ExceptionHandler::current()->clear();
    EXPECT_TRUE(fixture.offered().empty());
    EXPECT_EQ(raisedNumbers(), std::vector<int>{editormessages::commandCannotEnd});
    ExceptionHandler::current()->clear();
    EXPECT_EQ(fixture.area().copyToClipboard(), -1);
    EXPECT_EQ(fixture.area().cutSelection(), -1);
    EXPECT_EQ(fixture.note->shown(), 1);
    EXPECT_EQ(fixture.area().undoCommand(), nullptr);
}

TEST(ClipboardTest, PastedTextLosesTheCarriageReturnsBeforeLineFeeds)
{
    const struct {
        const char *pasted;
        const char *inserted;
    } cases[] = {
        {"a\r\nb", "a\nb"},
        {"\r\nlead", "\nlead"},
        {"c\rd", "c\rd"},
        {"e\r\r\n", "e\r\n"},
        // Bytes that start no character stand for the characters of their values.
        {"\xFF\xC3", "\xC3\xBF\xC3\x83"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.pasted);
        ClipboardFixture fixture;
        fixture.clickInto(fixture.text());
        ASSERT_NE(fixture.edit(), nullptr);
        fixture.text()->setCursor(5);
        fixture.paste(each.pasted);
        EXPECT_EQ(std::string(fixture.text()->text().view()), std::string("first") + each.inserted + "\nsecond");
    }
}

TEST(ClipboardTest, ADropGoesToTheLabelAtTheDropPointOrWhereThePointerWasLast)
{
    ClipboardFixture fixture;
    fixture.area().setScale(2);
    fixture.area().horizontalScrollBar()->setValue(150);
    fixture.area().verticalScrollBar()->setValue(120);
    fixture.area().setPointerFocus(1);
    const FPoint end = fixture.text()->pointOf(int(fixture.text()->text().length()));
    fixture.dropAt(end, "+dropped");
    ASSERT_NE(fixture.edit(), nullptr);
    EXPECT_EQ(std::string(fixture.text()->text().view()), "first\nsecond+dropped");

    ClipboardFixture explicitFocus;
    explicitFocus.area().setPointerFocus(0);
    EditorLabel *stateName = ClipboardFixture::labelOf(explicitFocus.state);
    explicitFocus.move(stateName->boundingBox().center());
    explicitFocus.dropAt(explicitFocus.text()->boundingBox().center(), "Idle");
    EXPECT_EQ(std::string(stateName->text().view()), "Idle");
    EXPECT_EQ(std::string(explicitFocus.text()->text().view()), "first\nsecond");

    ClipboardFixture nowhere;
    nowhere.area().setPointerFocus(1);
    const std::string before = std::string(nowhere.text()->text().view());
    nowhere.dropAt(FPoint(300, 350), "lost");
    EXPECT_EQ(nowhere.area().currentCommand(), nullptr);
    EXPECT_EQ(nowhere.area().undoCommand(), nullptr);
    EXPECT_EQ(nowhere.area().isChanged(), 0);
}

// A source of one text, as another program's window is.
class TextSource : public MsTfrSource {
public:
    explicit TextSource(const char *text) : text_(text) { addFormat(new MsTfrFormat("STRING")); }
    int convert(const MsTfrFormat &, String &text) override
    {
        text = text_;
        return 0;
    }
    MsTfrSource *transferSource() override { return this; }

private:
    String text_;
};

TEST(ClipboardTest, TextDroppedThroughTheWindowLandsAsTheAreaTakesIt)
{
    ClipboardFixture fixture;
    fixture.area().MsTfrDestination::addFormat(new MsTfrFormat("STRING"));
    fixture.area().setPointerFocus(1);
    TextSource source("dragged\r\n");
    const FPoint end = fixture.text()->pointOf(int(fixture.text()->text().length()));
    ASSERT_TRUE(DragSimulation::dropAt(source, nullptr, fixture.area().viewport(), fixture.area().devicePoint(end)));
    EXPECT_EQ(std::string(fixture.text()->text().view()), "first\nseconddragged\n");
}

TEST(ClipboardTest, HostileTextIsTakenOrRefusedAndFarSelectionsGiveBoundedPictures)
{
    const std::string huge(10 << 20, 'x');
    const std::string texts[] = {huge,       std::string("nul\0inside", 10),  "\xFF\xFE\xC3", "\r\r\r",
                                 "\r\n\r\n", "\xED\xA7\xA7 a surrogate alone"};
    for (const std::string &text : texts) {
        ClipboardFixture fixture;
        fixture.clickInto(fixture.text());
        ASSERT_NE(fixture.edit(), nullptr);
        ExceptionHandler::current()->clear();
        fixture.dropAt(fixture.text()->boundingBox().center(), String(std::string_view(text)));
        fixture.paste(String(std::string_view(text)));
        for (int number : raisedNumbers()) EXPECT_EQ(number, componentmessages::textRefused);
        // Twice arrived, each byte at most two in the label's form, beside "first\nsecond".
        EXPECT_LE(fixture.text()->text().length(), 4 * text.size() + 12);
        const std::string_view label = fixture.text()->text().view();
        EXPECT_EQ(wholeCharactersOfProgramText(label).view(), label);
    }

    ClipboardFixture far;
    far.node("state", FPoint(1e7, 1e7))->select();
    far.note->select();
    std::map<QString, QByteArray> offered = far.offered();
    ASSERT_TRUE(QSvgRenderer(offered["image/svg+xml"]).isValid());
    const QSize png = pngSize(offered["image/png"]);
    EXPECT_GT(png.width(), 0);
    EXPECT_LE(double(png.width()) * png.height(), SelectionPicture::maxPixels);

    ClipboardFixture none;
    offered = none.offered();
    EXPECT_EQ(pngSize(offered["image/png"]), QSize(1, 1));
    EXPECT_EQ(QSvgRenderer(offered["image/svg+xml"]).viewBoxF().size(), QSizeF(0, 0));
}

}  // namespace clipboard_test
}  // namespace pim
