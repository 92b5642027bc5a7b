// Input reaches the editor area as any sequence of presses, drags, releases, keys and menu
// operations, and the commands it starts may answer anything: whatever comes, the area keeps at
// most one running command (every test command alive is the running or the undo one), and the
// operations it offers are those a fresh recomputation gives.
//
// The bytes: the first says which maker rows make a test command; the second picks the class
// diagram (odd), the data flow diagram (even, from 128 or with its second bit set) or the state
// diagram; then one byte picks a step of the table and the bytes after it give its point,
// modifiers, key, tool, operation or command answers. A new step, tool, key or operation is one
// more row of its table.
//
// The rows the first byte leaves to the program make its own commands (the band, node and
// connected-node insertion, label edits, the connector tools, resizes, group moves, copies and
// deletions, vertex insertion, untied ends, replacements), each watched: one that ends dropped
// leaves the diagram as it found it, one that ends kept gives that diagram back on undo and its
// own on redo, at once and at every later undo and redo, and one its maker applied does so too;
// a replacement refused changes nothing. Folds are watched the same way from the operation.
// Text is pasted and dropped, pictures copied. After every step every label holds whole
// UTF-8 characters, the selection lists hold exactly the selected shown components, and no
// point or box of the diagram is ever not finite.
//
// Every input gets an area of its own, made in one host window shown at the first input, and
// finds the process as the one before it found it: the focus policy an input changed goes back
// with its area, and every kind's component knowledge is there from the start, as the program's
// semantic model enters it, instead of growing with the kinds of the inputs run before (a tool of
// another kind, which a class diagram is given, is then always the same one).

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/commands/nodes/changefoldstate.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/editor/tests/groupfixture.h"
#include "diagram/editor/tests/savetext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

namespace {

using namespace pim;
using pim::testing::AreaFixture;
using pim::testing::CommandLog;
using pim::testing::MakerRows;
using pim::testing::saveText;
using pim::testing::TestCommand;

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    // A world point over the diagram and a margin around it.
    FPoint point() { return FPoint(float(next() * 3 - 60), float(next() * 2 - 40)); }
    template <class Row, std::size_t n> const Row &pick(const Row (&table)[n])
    {
        return table[std::size_t(next()) % n];
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

const int areaWidth = 160;
const int areaHeight = 120;

// Shown and activated once: an area made inside it is shown at once, without the event loop's
// wait for a new window to become active.
QWidget *hostWindow()
{
    static QWidget *const host = [] {
        testApplication();
        initAllKnowledge();
        auto *window = new QWidget;
        window->resize(areaWidth + 100, areaHeight + 100);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) std::abort();
        return window;
    }();
    return host;
}

// Two states joined by a transition with a bend, both named, one label on the transition.
void buildDiagram(AreaFixture<STDArea> &fixture)
{
    EditorComponent *idle = fixture.node("state", FPoint(40, 40));
    EditorComponent *busy = fixture.node("state", FPoint(300, 200));
    EditorConnector *transition = fixture.connect("transition", idle, busy, FPoint(160, 60), FPoint(300, 220));
    fixture.bend(transition, FPoint(220, 60));
}

// Two classes, one folded, joined by an association; a note on the open one.
void buildDiagram(AreaFixture<CADArea> &fixture)
{
    CADCompCollection &classes = *fixture.area().cadCollection();
    ClassSymbol *order = classes.newClass("cad_class", FPoint(40, 40));
    ClassSymbol *line = classes.newClass("cad_class", FPoint(300, 200));
    order->show();
    line->show();
    line->setFoldState(1);
    fixture.connect("association", order, line, FPoint(160, 60), FPoint(300, 210));
    EditorComponent *note = fixture.node("note", FPoint(40, 300));
    fixture.connect("note_conn", note, order, FPoint(60, 300), FPoint(60, 130));
}

// Two processes whose flows meet at a vertex with one flow out to a store, and a process with a
// flow to itself over two bends: moves, copies, deletions, joins and untied ends meet them. To
// their right a process whose flow splits at a vertex into a store and an actor, one of the
// flows named, the process also feeding the store straight: replacements meet the network.
void buildDiagram(AreaFixture<DFDArea> &fixture)
{
    EditorComponent *bills = fixture.node("data_proc", FPoint(20, 20));
    EditorComponent *dunning = fixture.node("data_proc", FPoint(20, 200));
    EditorComponent *vertex = fixture.node("data_vertex", FPoint(200, 120));
    EditorComponent *ledger = fixture.node("data_store", FPoint(320, 110));
    fixture.connect("data_flow", bills, vertex, FPoint(70, 50), FPoint(200, 120));
    fixture.connect("data_flow", dunning, vertex, FPoint(70, 230), FPoint(200, 120));
    fixture.connect("data_flow", vertex, ledger, FPoint(200, 120), FPoint(380, 126));
    EditorComponent *loop = fixture.node("data_proc", FPoint(200, 260));
    EditorConnector *self = fixture.connect("data_flow", loop, loop, FPoint(250, 290), FPoint(250, 300));
    fixture.bend(self, FPoint(400, 340));
    fixture.bend(self, FPoint(400, 280));

    const FPoint right(500, 0);
    EditorComponent *process = fixture.node("data_proc", FPoint(40, 40) + right);
    EditorComponent *store = fixture.node("data_store", FPoint(300, 40) + right);
    EditorComponent *actor = fixture.node("dfd_actor", FPoint(300, 200) + right);
    EditorComponent *split = fixture.node("data_vertex", FPoint(200, 120) + right);
    const FPoint at = rttiCast<EGraphNode>(split)->center();
    EditorConnector *in = fixture.connect("data_flow", process, split, FPoint(100, 80) + right, at);
    fixture.connect("data_flow", split, store, at, FPoint(320, 80) + right);
    fixture.bend(fixture.connect("data_flow", split, actor, at, FPoint(320, 200) + right), FPoint(200, 220) + right);
    fixture.connect("data_flow", process, store, FPoint(160, 50) + right, FPoint(300, 50) + right);
    auto *name = dynamic_cast<EditorLabel *>(in->firstSegment()->labels().first());
    if (name) name->setText("orders");
}

// The diagram's texts before a command and after it: each undo must give the one back and each
// redo the other, however often they come.
struct RecordedStates {
    std::string before;
    std::string after;

    // The command toggled once, then twice, each state checked.
    void toggleTwice(UndoCommand &command, CompCollection &collection) const
    {
        for (int i = 0; i < 2; ++i) {
            command.toggle();
            check(command, collection);
        }
    }
    void check(const UndoCommand &command, CompCollection &collection) const
    {
        if (saveText(collection) != (command.undone() ? before : after)) std::abort();
    }
};

// One of the program's commands, passed every call, its ends checked where they happen.
class WatchedCommand : public EditorCommand {
public:
    // The texts are the diagram's before the maker made the command and after it: what a command
    // its maker applied gave the diagram.
    WatchedCommand(std::unique_ptr<EditorCommand> inner, CompCollection *collection, std::string startText,
                   std::string appliedText)
        : EditorCommand(inner->area(), unrecorded), inner_(std::move(inner)),
          collection_(collection), states_{std::move(startText), std::move(appliedText)}
    {}

    int handleEvent(GraphicEvent &event) override { return checked(inner_->handleEvent(event)); }
    int forceEnd() override { return checked(inner_->forceEnd()); }
    void undo() override { toggleInner(); }
    void redo() override { toggleInner(); }

private:
    int checked(int answer)
    {
        if (answer == endKept || answer == endKeptPassOn) {
            // As the area does when the command becomes its undo command.
            inner_->keep();
            states_.after = saveText(*collection_);
            states_.toggleTwice(*inner_, *collection_);
        } else if (answer != goOn) {
            if (saveText(*collection_) != states_.before) std::abort();
        }
        return answer;
    }
    void toggleInner()
    {
        inner_->toggle();
        states_.check(*inner_, *collection_);
    }

    std::unique_ptr<EditorCommand> inner_;
    CompCollection *collection_;
    RecordedStates states_;
};

// The fold command the area made last and its states; the area's undo operation checks it.
struct WatchedFold {
    const UndoCommand *command = nullptr;
    RecordedStates states;
} watchedFold;

void foldClasses(EditorArea &area, int fold)
{
    auto *classes = dynamic_cast<CADArea *>(&area);
    if (!classes) return;
    const std::string before = saveText(*area.collection());
    if (classes->changeClassesFoldState(fold) != 0) return;
    watchedFold = {area.undoCommand(), {before, saveText(*area.collection())}};
    watchedFold.states.toggleTwice(*area.undoCommand(), *area.collection());
}

// A command running that cannot end keeps the undo command from toggling.
void toggleUndo(EditorArea &area)
{
    if (area.toggleUndo() != 0) return;
    UndoCommand *command = area.undoCommand();
    if (command && command == watchedFold.command && dynamic_cast<ChangeFoldState *>(command))
        watchedFold.states.check(*command, *area.collection());
}

// Every byte sequence of the text is a whole UTF-8 character of the program's form.
bool wholeCharacters(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC0 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF8 ? 4
                                                                 : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        const bool surrogate = lead == 0xED && static_cast<unsigned char>(text[at + 1]) >= 0xA0;
        if (surrogate) {
            // A high surrogate followed by a low one; no half alone.
            const bool high = static_cast<unsigned char>(text[at + 1]) < 0xB0;
            if (!high || at + 6 > text.size() || static_cast<unsigned char>(text[at + 3]) != 0xED ||
                static_cast<unsigned char>(text[at + 4]) < 0xB0 || static_cast<unsigned char>(text[at + 4]) > 0xBF)
                return false;
            at += 6;
            continue;
        }
        at += length;
    }
    return true;
}

bool labelsHoldWholeCharacters(CompCollection &collection)
{
    for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i)
        for (FILabel *record : component->fiComponent()->labels())
            if (auto *label = dynamic_cast<EditorLabel *>(record); label && !wholeCharacters(label->text().view()))
                return false;
    return true;
}

const char *const symbols[] = {
    "Select",      "state",        "transition",    "initial_state", "no such tool", "cad_class",      "note",
    "super_state", "state_region", "history_state", "final_state",   "association",  "generalization", "Vertex",
    "data_flow",   "data_proc",    "data_vertex",   "update_flow",   "result_flow",  "data_store",     "update_vertex"};
// The separator tools say how the next region splits its super state. The two highest bytes pick
// them, so that every other byte picks the tool it picked before they came.
const char *const separatorTools[] = {"ver_state_sep", "hor_state_sep"};

const char *pickTool(Bytes &bytes)
{
    const int picked = bytes.next();
    return picked >= 254 ? separatorTools[picked - 254] : symbols[std::size_t(picked) % std::size(symbols)];
}

// Typed characters: ASCII twice over, control characters and characters of two, three and four
// bytes.
const int characters[] = {'a', ' ', '.', 'Z', 7, 127, 0x85, 0xE9, 0x20AC, 0x1D11E, 0xD800};
const int keys[] = {CharacterKey, BackspaceKey, DeleteKey, ReturnKey, EscapeKey, TabKey, LeftArrowKey, HomeKey};

// Texts pasted and dropped: line ends of other programs, control characters, broken and whole
// sequences of several bytes; a step may take its text from the input instead.
const std::string_view texts[] = {
    "a\r\nb",          "\r", "\r\n\r\n", "x", "\xFF\xC3", std::string_view("nul\0x", 5), "\xED\xA0\xB4\xED\xB4\x9E",
    "\xE2\x82\xAC\n\t"};

String arrivingText(Bytes &bytes)
{
    const int choice = bytes.next();
    if (choice < 200) return String(bytes.pick(texts));
    std::string raw;
    for (int n = choice % 16; n > 0; --n) raw += char(bytes.next());
    return String(std::string_view(raw));
}

// The area's menu operations; folding only where the area folds.
using Operation = void (*)(EditorArea &area);
const Operation operations[] = {
    toggleUndo,
    [](EditorArea &area) { area.moveSelection(); },
    [](EditorArea &area) { area.copySelection(); },
    [](EditorArea &area) { area.deleteSelection(); },
    [](EditorArea &area) { area.cutSelection(); },
    [](EditorArea &area) { area.replaceSelection(); },
    [](EditorArea &area) { area.center(); },
    [](EditorArea &area) { area.selectAll(); },
    [](EditorArea &area) { area.deselectAll(); },
    [](EditorArea &area) { area.endCurrentCommand(1, 0); },
    [](EditorArea &area) { area.markModified(); },
    [](EditorArea &area) { foldClasses(area, 1); },
    [](EditorArea &area) { foldClasses(area, 0); },
    [](EditorArea &area) { area.copyToClipboard(); },
    [](EditorArea &area) { area.setPointerFocus(area.focusFollowsPointer() ? 0 : 1); },
};

// The input's steps, each taking the bytes it needs.
template <class Kind> using Step = void (*)(AreaFixture<Kind> &fixture, Bytes &bytes);
template <class Kind> const Step<Kind> steps[] = {
    [](auto &fixture, Bytes &bytes) { fixture.press(bytes.point(), bytes.next() & 7); },
    [](auto &fixture, Bytes &bytes) { fixture.move(bytes.point(), (bytes.next() & 7) | LeftButtonHeld); },
    [](auto &fixture, Bytes &bytes) { fixture.move(bytes.point(), bytes.next() & 7); },
    [](auto &fixture, Bytes &bytes) { fixture.release(bytes.point(), bytes.next() & 7); },
    [](auto &fixture, Bytes &bytes) { fixture.press(bytes.point(), bytes.next() & 7, LeftButtonDoubleClick); },
    [](auto &fixture, Bytes &bytes) {
        const int key = bytes.pick(keys);
        const int typed = bytes.next();
        const int character = typed < 200 ? 32 + typed % 95 : characters[typed % std::size(characters)];
        fixture.key(key, key == CharacterKey ? character : 0, bytes.next() & 7);
    },
    [](auto &fixture, Bytes &bytes) { fixture.area().setCurrentSymbol(pickTool(bytes)); },
    [](auto &fixture, Bytes &bytes) { bytes.pick(operations)(fixture.area()); },
    [](auto &fixture, Bytes &bytes) {
        MsTfrFormat format("STRING");
        fixture.area().dataArrived(format, arrivingText(bytes), 0, -1, -1);
    },
    [](auto &fixture, Bytes &bytes) {
        MsTfrFormat format("STRING");
        const FPoint at = bytes.point();
        const QPoint screen = fixture.area().viewport()->mapToGlobal(fixture.area().devicePoint(at));
        fixture.area().dataArrived(format, arrivingText(bytes), 1, screen.x(), screen.y());
    },
};

bool finite(const FRectangle &box)
{
    return std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width) && std::isfinite(box.height);
}

bool finite(const FPoint &point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void checkFinite(CompCollection &collection)
{
    for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i)
        if (auto *node = rttiCast<EGraphNode>(component); node && !finite(node->boundingBox())) std::abort();
    for (FIConnector *record : collection.connectors()) {
        auto *connector = dynamic_cast<EditorConnector *>(record);
        if (!connector) continue;
        if (!finite(connector->endPoint())) std::abort();
        for (EditorSegment *segment : connector->shownSegments())
            if (!finite(segment->vertex())) std::abort();
    }
}

int isTestCommand(UndoCommand *command)
{
    return dynamic_cast<TestCommand *>(command) ? 1 : 0;
}

template <class Kind> void check(AreaFixture<Kind> &fixture, const CommandLog &log)
{
    EditorArea &area = fixture.area();
    UndoCommand *running = area.currentCommand();
    if (running && running == area.undoCommand()) std::abort();
    if (log.made - log.deleted != isTestCommand(running) + isTestCommand(area.undoCommand())) std::abort();
    const int offered = fixture.operations();
    area.updatePossibleOperations();
    if (fixture.operations() != offered) std::abort();
    if (!labelsHoldWholeCharacters(fixture.collection())) std::abort();
    if (!pim::testing::listsHoldShownSelected(fixture.collection())) std::abort();
    checkFinite(fixture.collection());
}

template <class Kind> void run(Bytes &bytes, const CommandLog &log)
{
    AreaFixture<Kind> fixture(areaWidth, areaHeight, hostWindow());
    buildDiagram(fixture);
    // As the editor lays a diagram out when it shows it: a copy's picture lays it out again, and
    // must find nothing to change.
    fixture.collection().layoutAll();
    fixture.area().setDrawingSize(1000, 600);  // room for the nodes the insertions place
    fixture.area().updatePossibleOperations();
    for (int count = 0; !bytes.empty() && count < 64; ++count) {
        bytes.pick(steps<Kind>)(fixture, bytes);
        check(fixture, log);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    CommandLog log;
    MakerRows rows;
    // The test commands answer from the bytes; the rows the first byte leaves out make the
    // program's own commands, watched, or nothing where it has none. A resize is always real.
    const int filled = bytes.next();
    for (int i = 0; i < commandKindCount; ++i) {
        if (!(filled >> (i % 8) & 1) || CommandKind(i) == CommandKind::ResizeObject) {
            CommandMaker own = CommandMakers::row(CommandKind(i));
            if (!own) continue;
            rows.fill(CommandKind(i), [own](const CommandStart &start) -> std::unique_ptr<EditorCommand> {
                CompCollection *collection = start.area->collection();
                const std::string before = saveText(*collection);
                std::unique_ptr<EditorCommand> made = own(start);
                if (!made) {
                    // A maker that refused left the diagram alone.
                    if (saveText(*collection) != before) std::abort();
                    return nullptr;
                }
                // A command applied by its maker (a copy made, a deletion, a replacement) undoes
                // and redoes at once.
                const std::string applied = saveText(*collection);
                if (applied != before) {
                    made->keep();
                    RecordedStates{before, applied}.toggleTwice(*made, *collection);
                }
                return std::make_unique<WatchedCommand>(std::move(made), collection, before, applied);
            });
            continue;
        }
        rows.fill(CommandKind(i), [&log, &bytes](const CommandStart &start) {
            std::deque<int> answers;
            for (int n = bytes.next() % 4; n > 0; --n) answers.push_back(bytes.next() % 6);
            return std::make_unique<TestCommand>(start.area, &log, std::move(answers), bytes.next() % 6);
        });
    }
    const int kind = bytes.next();
    if (kind & 1)
        run<CADArea>(bytes, log);
    else if (kind & 0x82)
        run<DFDArea>(bytes, log);
    else
        run<STDArea>(bytes, log);
    // The area went with its commands.
    if (log.made != log.deleted) std::abort();
    // Nothing runs Qt's event loop between inputs: what the area's widgets posted or left to be
    // deleted later (gestures, enter events) goes now, instead of piling up input after input.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
