// Data transfer: the renderings a source makes, the file-list forms, what a destination takes
// from offered data, and clipboard and drop round trips driven by the drag events a window gets.

#include "gui/tests/testapplication.h"
#include "gui/transfer/filelisttext.h"
#include "gui/transfer/msdroptarget.h"
#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pim {
namespace {

// Goes through the view and its length, so a text with a zero byte inside is kept whole.
std::string str(const String &text)
{
    return std::string(text.view());
}
std::string str(const QByteArray &bytes)
{
    return bytes.toStdString();
}

// Converts every format to "<name> text" unless a text or a failure is set for it.
class FakeSource : public MsTfrSource {
public:
    explicit FakeSource(std::vector<const char *> names)
    {
        for (const char *name : names) addFormat(new MsTfrFormat(name));
    }
    // Follows the convention of the sources: 0 for a converted text, anything else for failure, of
    // which 1 is used here. With failing left empty, the named formats all convert, for example
    // STRING to "STRING text".
    int convert(const MsTfrFormat &format, String &text) override
    {
        std::string name = str(format.name());
        if (name == failing) return 1;
        auto given = texts.find(name);
        text = given != texts.end() ? given->second.c_str() : (name + " text").c_str();
        return 0;
    }
    // Null tells the caller that there is nothing to transfer at the moment, which the tests
    // switch on through empty.
    MsTfrSource *transferSource() override { return empty ? nullptr : this; }

    std::map<std::string, std::string> texts;
    std::string failing;
    bool empty = false;
};

// One call of dataArrived, kept as plain values so that it can be checked after the transfer has
// ended.
struct Arrival {
    std::string format, text;
    int dragStartedHere, x, y;
};

// Keeps what arrived and, in hooks, the order of the calls. Arrivals are noted in the same string
// as the drag hooks, so a test can see that data came before the leave.
class RecordingDestination : public MsTfrDestination {
public:
    explicit RecordingDestination(std::vector<const char *> names)
    {
        for (const char *name : names) addFormat(new MsTfrFormat(name));
    }
    void dataArrived(MsTfrFormat &format, const String &text, int flag, int x, int y) override
    {
        arrivals.push_back({str(format.name()), str(text), flag, x, y});
        hooks += "arrived,";
    }
    void dragEnter(const QPoint &) override { hooks += "enter,"; }
    void dragOver(const QPoint &) override { hooks += "over,"; }
    void dragLeave() override { hooks += "leave,"; }

    std::vector<Arrival> arrivals;
    std::string hooks;
};

// Writes the renderings as "format=type," in their order, because both the order and repeated
// types matter to the tests.
std::string renderList(const MsDataObject &data)
{
    std::string list;
    for (const MsRender &render : data.renders())
        list += str(render.format) + "=" + render.mimeType.toStdString() + ",";
    return list;
}

TEST(MsTfrSource, RenderingsFollowTheSetWithAPictureCopyAfterEachPicture)
{
    // PICT brings a PICT16 copy right behind it, so a set that also names PICT16 ends up with two.
    // Names that are not standard get a private type in which capitals and blanks are escaped: O
    // becomes %4F, the blank %20 and K %4B. The lower-case "string" is such a private name too,
    // not STRING.
    struct {
        std::vector<const char *> set;
        const char *renders;
    } cases[] = {
        {{"STRING", "PICT"}, "STRING=text/plain,PICT=image/svg+xml,PICT16=image/png,"},
        {{"PICT", "PICT16"}, "PICT=image/svg+xml,PICT16=image/png,PICT16=image/png,"},
        {{"HDROP", "Own Kind"}, "HDROP=text/uri-list,Own Kind=application/x-pim-%4Fwn%20%4Bind,"},
        {{"string"}, "string=application/x-pim-string,"},
    };
    for (auto &c : cases) {
        FakeSource source(c.set);
        // HDROP is rendered only from a list in braces, so the usual "HDROP text" would drop it.
        // Sets without HDROP never ask for this text.
        source.texts["HDROP"] = "{/tmp/a}";
        std::unique_ptr<MsDataObject> data = source.createDataObject();
        ASSERT_TRUE(data);
        EXPECT_EQ(renderList(*data), c.renders);
        // The record being filled exists just while a rendering is made and must be gone
        // afterwards.
        EXPECT_EQ(source.rendering(), nullptr);
    }
}

TEST(MsTfrSource, FailedConversionsAndNonListsDropTheirFormatOnly)
{
    FakeSource source({"STRING", "HDROP", "PICT"});
    // The text does not begin with a brace, so it is no file list although it contains a group.
    // The failed PICT also takes its PICT16 copy with it, which leaves STRING alone.
    source.texts["HDROP"] = "not a list {/a}";
    source.failing = "PICT";
    std::unique_ptr<MsDataObject> data = source.createDataObject();
    EXPECT_EQ(renderList(*data), "STRING=text/plain,");
    EXPECT_EQ(str(data->renders()[0].data), "STRING text");

    FakeSource nothingRenders({"STRING", "HDROP"});
    nothingRenders.failing = "STRING";
    nothingRenders.texts["HDROP"] = "x";
    // Having formats that all fail still gives a data object, an empty one. The null results below
    // are for a source with nothing to transfer or without formats.
    EXPECT_TRUE(nothingRenders.createDataObject()->renders().empty());

    FakeSource nothing({"STRING"});
    nothing.empty = true;
    EXPECT_EQ(nothing.createDataObject(), nullptr);
    FakeSource noFormats({});
    EXPECT_EQ(noFormats.createDataObject(), nullptr);
    testApplication();
    // Without a data object the copy reports -1, where a successful one gives 0.
    EXPECT_EQ(noFormats.copyToClipboard(), -1);
}

// A picture source as the diagram editor is one: it draws the picture into the rendering and
// derives the old-style copy from what that left in the record.
class PictureSource : public FakeSource {
public:
    PictureSource() : FakeSource({"PICT"}) {}
    // Fills the current record and returns 1 to say that it holds a rendering. Formats other than
    // the two pictures go to the base class.
    int render(const MsTfrFormat &format, const String &text) override
    {
        if (format.is("PICT")) {
            rendering()->format = format.name();
            rendering()->mimeType = "image/svg+xml";
            rendering()->data = "<svg/>";
            return 1;
        }
        if (format.is("PICT16")) {
            rendering()->format = format.name();
            rendering()->mimeType = "image/png";
            // The record still holds the data of the PICT rendering made just before, so this
            // gives "png of <svg/>". Clearing the record between a picture and its copy would
            // break such sources.
            rendering()->data = "png of " + rendering()->data;
            return 1;
        }
        return MsTfrSource::render(format, text);
    }
};

TEST(MsTfrSource, ThePictureCopyReadsWhatThePictureRenderingLeft)
{
    PictureSource source;
    std::unique_ptr<MsDataObject> data = source.createDataObject();
    // One format in the set, two renderings: the picture and the copy derived from it.
    ASSERT_EQ(data->renders().size(), 2u);
    EXPECT_EQ(str(data->renders()[0].data), "<svg/>");
    EXPECT_EQ(str(data->renders()[1].data), "png of <svg/>");
}

TEST(MsDataObject, TheFirstRenderingOfATypeIsTheOneOffered)
{
    // Two renderings have the type image/png: the copy made for PICT, with "PICT text", and the
    // one for PICT16 itself, with "second". The copy comes first, so both the MIME data and find
    // must give it.
    FakeSource source({"PICT", "PICT16"});
    source.texts["PICT16"] = "second";
    std::unique_ptr<MsDataObject> data = source.createDataObject();
    std::unique_ptr<QMimeData> mime(data->makeMimeData());
    EXPECT_EQ(str(mime->data("image/png")), "PICT text");
    EXPECT_EQ(str(data->find("image/png")->data), "PICT text");
    EXPECT_EQ(data->find("text/plain"), nullptr);
}

TEST(FileListText, BraceGroupsToPathsToUriListAndBack)
{
    // Text between groups and a stray closing brace are skipped, and a group that is never closed
    // is dropped. An empty group counts as a path but gets no line in the URI list, so
    // "{/a}{}{rel/x%y}" comes back with two groups. A relative path is written without slashes
    // after the scheme, and its percent sign becomes %25. Bytes that are not valid text go through
    // as escapes such as %FF and return unchanged.
    struct {
        const char *text;
        std::vector<std::string> paths;
        const char *uriList;
        const char *back;
    } cases[] = {
        {"{/tmp/a}{/tmp/b c}", {"/tmp/a", "/tmp/b c"}, "file:///tmp/a\r\nfile:///tmp/b%20c\r\n", "{/tmp/a} {/tmp/b c}"},
        {"{/tmp/a} and then {/tmp/b}", {"/tmp/a", "/tmp/b"}, "file:///tmp/a\r\nfile:///tmp/b\r\n", "{/tmp/a} {/tmp/b}"},
        {"{/tmp/a", {}, "", ""},
        {"{/tmp/a}{/tmp/b", {"/tmp/a"}, "file:///tmp/a\r\n", "{/tmp/a}"},
        {"{/a}}{/b}", {"/a", "/b"}, "file:///a\r\nfile:///b\r\n", "{/a} {/b}"},
        {"{/a}{}{rel/x%y}", {"/a", "", "rel/x%y"}, "file:///a\r\nfile:rel/x%25y\r\n", "{/a} {rel/x%y}"},
        {"{/\xff\x01#?}", {"/\xff\x01#?"}, "file:///%FF%01%23%3F\r\n", "{/\xff\x01#?}"},
        {"{", {}, "", ""},
    };
    for (auto &c : cases) {
        std::vector<std::string> paths;
        for (std::string_view path : FileListText::paths(c.text)) paths.emplace_back(path);
        EXPECT_EQ(paths, c.paths) << c.text;
        QByteArray uriList = FileListText::toUriList(c.text);
        EXPECT_EQ(str(uriList), c.uriList) << c.text;
        // The way back always puts one blank between groups, so the result is a tidied form and
        // not necessarily the text that went in.
        EXPECT_EQ(str(FileListText::fromUriList(uriList)), c.back) << c.text;
    }
    // A file list has to start with the brace itself; a blank before it is enough to refuse it.
    EXPECT_FALSE(FileListText::isFileList(" {/a}"));
    EXPECT_FALSE(FileListText::isFileList(""));
}

TEST(FileListText, ArrivedListsKeepLocalFilesTheBraceFormCanHold)
{
    // Comment lines and empty lines are skipped, the scheme may be in capitals, and a line may end
    // in a bare line feed. Web addresses, files on another host and lines without a path are left
    // out, and a fragment is cut off. Names holding a brace or a zero byte cannot be written in
    // the brace form and are dropped. An incomplete escape such as %2 is kept as it stands.
    struct {
        const char *uriList;
        const char *text;
    } cases[] = {
        {"# comment\r\nfile://localhost/etc/x\r\n\r\nFILE:/tmp/y\n", "{/etc/x} {/tmp/y}"},
        {"http://host/a\r\nfile://otherhost/b\r\nfile://\r\nfile:///c#frag\r\n", "{/c}"},
        {"file:///a%7Bb\r\nfile:///a%7Dc\r\nfile:///nul%00\r\nfile:///ok\r\n", "{/ok}"},
        {"file:///a%2", "{/a%2}"},
        {"", ""},
    };
    for (auto &c : cases) EXPECT_EQ(str(FileListText::fromUriList(c.uriList)), c.text) << c.uriList;
}

// What a destination with the set takes from the data: "format:text", or "" for nothing.
std::string taken(std::vector<const char *> set, const QMimeData &data)
{
    RecordingDestination destination(set);
    // The flag and position are fixed values here, since the callers look at format and text
    // alone.
    if (!destination.takeData(data, 0, 5, 6)) return "";
    return destination.arrivals[0].format + ":" + destination.arrivals[0].text;
}

TEST(MsTfrDestination, TheFirstAcceptedFormatTheDataCarriesArrives)
{
    QMimeData text;
    text.setText("plain");
    // Another program's file list, with a web address among the files.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a b"), QUrl("https://example.org/x"), QUrl::fromLocalFile("/srv/c")});
    // Web addresses only are no file list; plain text is read up to its length.
    QMimeData web;
    web.setUrls({QUrl("https://example.org/x")});
    web.setData("text/plain", QByteArray("a\0b", 3));
    QMimeData other;
    other.setData(MsTfrFormat::privateType("own kind"), "x");
    // The destination's own order decides: PICT is asked for first, but the data has none, so
    // STRING is next.
    EXPECT_EQ(taken({"PICT", "STRING"}, text), "STRING:plain");
    EXPECT_EQ(taken({"HDROP", "STRING"}, files), "HDROP:{/tmp/a b} {/srv/c}");
    // The data does carry a URI list, but no local file comes out of it, so the search goes on to
    // STRING. The length 10 is 7 for "STRING:" and 3 for the text with its zero byte, which a
    // plain literal would cut short.
    EXPECT_EQ(taken({"HDROP", "STRING"}, web), std::string("STRING:a\0b", 10));
    // Private names are compared with regard to case, so "Own Kind" does not take what was offered
    // as "own kind".
    EXPECT_EQ(taken({"Own Kind"}, other), "");
    EXPECT_EQ(taken({"own kind"}, other), "own kind:x");
}

TEST(MsTfrDestination, ClipboardRoundTripArrivesAsAPaste)
{
    testApplication();
    FakeSource source({"Own Kind", "STRING", "HDROP"});
    // Given without a blank between the groups. The paste returns it with one, because the list
    // travels as a URI list and is written anew on arrival.
    source.texts["HDROP"] = "{/tmp/one}{/tmp/two}";
    ASSERT_EQ(source.copyToClipboard(), 0);
    struct {
        std::vector<const char *> set;
        const char *format, *text;
    } cases[] = {
        {{"STRING"}, "STRING", "STRING text"},
        {{"HDROP", "STRING"}, "HDROP", "{/tmp/one} {/tmp/two}"},
        {{"PICT", "Own Kind"}, "Own Kind", "Own Kind text"},
    };
    for (auto &c : cases) {
        RecordingDestination destination(c.set);
        // The result is 1 when something arrived and 0 when the clipboard holds no accepted format
        // or nothing at all, as the cases after the loop show.
        EXPECT_EQ(destination.pasteFromClipboard(), 1);
        ASSERT_EQ(destination.arrivals.size(), 1u);
        const Arrival &arrival = destination.arrivals[0];
        EXPECT_EQ(arrival.format, c.format);
        EXPECT_EQ(arrival.text, c.text);
        // A paste has no drag and no place on the screen, so it arrives with 0 for the flag and -1
        // for both coordinates.
        EXPECT_EQ(arrival.dragStartedHere, 0);
        EXPECT_EQ(arrival.x, -1);
        EXPECT_EQ(arrival.y, -1);
        // The data belongs to the clipboard, and the destination must not go on pointing at it
        // after the paste.
        EXPECT_EQ(destination.dataObject(), nullptr);
    }
    RecordingDestination none({"PICT"});
    EXPECT_EQ(none.pasteFromClipboard(), 0);
    EXPECT_TRUE(none.arrivals.empty());
    QGuiApplication::clipboard()->clear();
    RecordingDestination empty({"STRING"});
    EXPECT_EQ(empty.pasteFromClipboard(), 0);
}

// A window with a registered destination, and the drag events Qt would send it.
struct DropFixture {
    DropFixture(std::vector<const char *> set) : destination(set)
    {
        window.resize(100, 80);
        window.move(30, 40);
        // From here on the destination handles the drag events sent to the window.
        destination.registerDropTarget(&window);
    }
    // Offers both copy and move, so the action left in the event is the choice of the drop target
    // and not forced by the offer. sendEvent returns after the event is handled, and the answer
    // can be read from it at once.
    bool enter(const QMimeData *data, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&window, &event);
        lastAction = event.dropAction();
        return event.isAccepted();
    }
    bool move(const QMimeData *data)
    {
        QDragMoveEvent event(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
        lastAction = event.dropAction();
        return event.isAccepted();
    }
    void leave()
    {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(&window, &event);
    }
    // The position is given in the window's coordinates; what the destination receives is checked
    // against screen coordinates.
    bool drop(const QMimeData *data, QPoint at)
    {
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
        lastAction = event.dropAction();
        return event.isAccepted();
    }

    // The order of the members matters: a widget needs the application to exist first, and the
    // destination is destroyed before the window it is registered on.
    QApplication &application = testApplication();
    QWidget window;
    RecordingDestination destination;
    Qt::DropAction lastAction = Qt::IgnoreAction;
};

TEST(MsDropTarget, ADropRoundTripKeepsTheEffectOfEnteringAndReportsNone)
{
    FakeSource source({"STRING", "HDROP"});
    source.texts["HDROP"] = "{/tmp/dropped}";
    // The data object is a temporary that is gone after this statement, so the MIME data has to
    // stand on its own for the whole drag.
    std::unique_ptr<QMimeData> mime(source.createDataObject()->makeMimeData());

    DropFixture f({"HDROP"});
    EXPECT_TRUE(f.enter(mime.get(), Qt::ControlModifier));
    EXPECT_EQ(f.lastAction, Qt::CopyAction);
    EXPECT_EQ(f.destination.dataObject(), mime.get());
    // This move is sent without Control, yet the action stays a copy: the effect is settled on
    // entering and kept for the rest of the drag.
    EXPECT_TRUE(f.move(mime.get()));
    EXPECT_EQ(f.lastAction, Qt::CopyAction);
    f.destination.setDragStartedHere(1);
    EXPECT_TRUE(f.drop(mime.get(), QPoint(7, 9)));
    // The drop is accepted and its data arrives, but the action reported back is none, so the side
    // that started the drag is told neither copy nor move.
    EXPECT_EQ(f.lastAction, Qt::IgnoreAction);
    ASSERT_EQ(f.destination.arrivals.size(), 1u);
    const Arrival &arrival = f.destination.arrivals[0];
    EXPECT_EQ(arrival.format, "HDROP");
    EXPECT_EQ(arrival.text, "{/tmp/dropped}");
    EXPECT_EQ(arrival.dragStartedHere, 1);
    // The window was moved away from the screen's corner, so window and screen coordinates differ
    // and a missing conversion would show.
    QPoint screen = f.window.mapToGlobal(QPoint(7, 9));
    EXPECT_EQ(arrival.x, screen.x());
    EXPECT_EQ(arrival.y, screen.y());
    // The leave comes after the data has arrived and is sent for a drop too, so a destination can
    // end its drag display in dragLeave alone.
    EXPECT_EQ(f.destination.hooks, "enter,over,arrived,leave,");
    EXPECT_EQ(f.destination.dataObject(), nullptr);

    // Without Control the effect is a move; a drop after the drag left fails.
    EXPECT_TRUE(f.enter(mime.get()));
    EXPECT_EQ(f.lastAction, Qt::MoveAction);
    f.leave();
    EXPECT_FALSE(f.drop(mime.get(), QPoint(1, 1)));
    // Still the one arrival of the first drag; the late drop added nothing.
    EXPECT_EQ(f.destination.arrivals.size(), 1u);
}

TEST(MsDropTarget, DataWithoutAnAcceptedFormatIsRefusedAndDropsNothing)
{
    QMimeData text;
    text.setText("x");
    DropFixture f({"PICT", "HDROP"});
    // Control would ask for a copy, but without an accepted format the action is none whatever
    // keys are held.
    EXPECT_FALSE(f.enter(&text, Qt::ControlModifier));
    EXPECT_EQ(f.lastAction, Qt::IgnoreAction);
    // Qt sends a refused drag no moves and no drop.
    EXPECT_FALSE(f.move(&text));
    EXPECT_FALSE(f.drop(&text, QPoint(1, 1)));
    EXPECT_TRUE(f.destination.arrivals.empty());
    // dragEnter is called even for data that is refused. The move and the drop after it reach no
    // hook, and there is no leave either.
    EXPECT_EQ(f.destination.hooks, "enter,");

    // A revoked window takes no drops; the window's own handling sees the events again.
    f.destination.revokeDropTarget();
    // Revoking also turns off the window's acceptance of drops and makes the target forget the
    // window.
    EXPECT_FALSE(f.window.acceptDrops());
    EXPECT_EQ(f.destination.dropTarget().window(), nullptr);
}

// The offscreen platform's drag ends at once without a drop, so the drag loop itself is not
// played here; what startDrag hands to it, and the state it leaves, are.
TEST(MsTfrSource, StartDragHandsTheRenderingsToADragAndEndsWithIt)
{
    testApplication();
    QWidget origin;
    RecordingDestination own({"STRING"});
    FakeSource source({"STRING", "node"});
    ASSERT_TRUE(source.startDrag(&origin, &own));
    // The flag that marks a drag as the destination's own must be back at 0 when startDrag
    // returns, or later drops from elsewhere would look like its own.
    EXPECT_EQ(own.dragStartedHere(), 0);
    // The drag is a child of the origin and is still there after startDrag returns, which lets the
    // test look at the data it was given.
    QList<QDrag *> drags = origin.findChildren<QDrag *>();
    ASSERT_EQ(drags.size(), 1);
    const QMimeData *data = drags[0]->mimeData();
    // Formats are offered in the order of the source's set, each under the type its rendering has.
    EXPECT_EQ(data->formats(), QStringList({"text/plain", "application/x-pim-node"}));
    EXPECT_EQ(str(data->data("text/plain")), "STRING text");
    EXPECT_EQ(str(data->data("application/x-pim-node")), "node text");
    EXPECT_TRUE(own.arrivals.empty());

    // Now the source has nothing to transfer, so no drag is started. A null destination is allowed
    // for an origin that takes no drops itself.
    source.empty = true;
    EXPECT_FALSE(source.startDrag(&origin, nullptr));
    // The finished drag is deleted later, through the event queue. No event loop runs here, so the
    // pending deletions have to be carried out by hand before checking that the drag is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(origin.findChildren<QDrag *>().isEmpty());
}

}  // namespace
}  // namespace pim
