// Input reaches the editor area as any sequence of presses, drags, releases, keys and menu
// operations, and the commands it starts may answer anything: whatever comes, the area keeps at
// most one running command (every command alive is the running or the undo one), and the
// operations it offers are those a fresh recomputation gives. Resizes run the real command, and
// the class diagram folds and unfolds its selection: every node's box stays finite.
//
// The bytes: the first says which maker rows make a command; the second picks the state or the
// class diagram; then one byte picks a step and the bytes after it give its point, modifiers,
// key or command answers.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/tests/editorfixture.h"

#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <type_traits>

namespace {

using namespace pim;
using pim::testing::AreaFixture;
using pim::testing::CommandLog;
using pim::testing::MakerRows;
using pim::testing::TestCommand;

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    // A world point over the diagram and a margin around it.
    FPoint point() { return FPoint(float(next() * 3 - 60), float(next() * 2 - 40)); }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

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

const char *const symbols[] = {"Select", "state", "transition", "initial_state", "no such tool", "cad_class", "note"};
const int keys[] = {CharacterKey, BackspaceKey, DeleteKey, ReturnKey, EscapeKey, TabKey, LeftArrowKey, HomeKey};

template <class Kind> void operate(AreaFixture<Kind> &fixture, int which)
{
    EditorArea &area = fixture.area();
    switch (which) {
        case 0: area.toggleUndo(); break;
        case 1: area.moveSelection(); break;
        case 2: area.copySelection(); break;
        case 3: area.deleteSelection(); break;
        case 4: area.cutSelection(); break;
        case 5: area.replaceSelection(); break;
        case 6: area.center(); break;
        case 7: area.selectAll(); break;
        case 8: area.deselectAll(); break;
        case 9: area.endCurrentCommand(which & 1, 0); break;
        case 11:
        case 12:
            if constexpr (std::is_same_v<Kind, CADArea>) fixture.area().changeClassesFoldState(which & 1);
            break;
        default: area.markModified(); break;
    }
}

template <class Kind> void step(AreaFixture<Kind> &fixture, Bytes &bytes)
{
    const int choice = bytes.next();
    switch (choice % 8) {
        case 0: fixture.press(bytes.point(), bytes.next() & 7); break;
        case 1: fixture.move(bytes.point(), (bytes.next() & 7) | LeftButtonHeld); break;
        case 2: fixture.move(bytes.point(), bytes.next() & 7); break;
        case 3: fixture.release(bytes.point(), bytes.next() & 7); break;
        case 4: fixture.press(bytes.point(), bytes.next() & 7, LeftButtonDoubleClick); break;
        case 5: {
            const int key = keys[bytes.next() % std::size(keys)];
            fixture.key(key, key == CharacterKey ? 32 + bytes.next() % 95 : 0, bytes.next() & 7);
            break;
        }
        case 6: fixture.area().setCurrentSymbol(symbols[bytes.next() % std::size(symbols)]); break;
        default: operate(fixture, bytes.next() % 13); break;
    }
}

bool finite(const FRectangle &box)
{
    return std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width) && std::isfinite(box.height);
}

// The test commands alive are the running and the undo one; the real ones die with the area.
template <class Kind> void check(AreaFixture<Kind> &fixture, const CommandLog &log)
{
    EditorArea &area = fixture.area();
    const int running = dynamic_cast<TestCommand *>(area.currentCommand()) ? 1 : 0;
    const int kept = dynamic_cast<TestCommand *>(area.undoCommand()) ? 1 : 0;
    if (running && kept && static_cast<UndoCommand *>(area.currentCommand()) == area.undoCommand()) std::abort();
    if (log.made - log.deleted != running + kept) std::abort();
    const int offered = fixture.operations();
    area.updatePossibleOperations();
    if (fixture.operations() != offered) std::abort();
    for (int i = 0; EditorComponent *component = fixture.collection().componentAt(i); ++i)
        if (auto *node = rttiCast<EGraphNode>(component); node && !finite(node->boundingBox())) std::abort();
}

template <class Kind> void run(Bytes &bytes, const CommandLog &log)
{
    AreaFixture<Kind> fixture(400, 300);
    buildDiagram(fixture);
    fixture.area().updatePossibleOperations();
    for (int steps = 0; !bytes.empty() && steps < 64; ++steps) {
        step(fixture, bytes);
        check(fixture, log);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    CommandLog log;
    MakerRows rows;
    // The commands answer from the bytes; the rows the first byte leaves out start nothing, and
    // a resize is the real one.
    const int filled = bytes.next();
    for (int i = 0; i < commandKindCount; ++i) {
        if (!(filled >> (i % 8) & 1) || CommandKind(i) == CommandKind::ResizeObject) continue;
        rows.fill(CommandKind(i), [&log, &bytes](const CommandStart &start) {
            std::deque<int> answers;
            for (int n = bytes.next() % 4; n > 0; --n) answers.push_back(bytes.next() % 6);
            return std::make_unique<TestCommand>(start.area, &log, std::move(answers), bytes.next() % 6);
        });
    }
    if (bytes.next() & 1)
        run<CADArea>(bytes, log);
    else
        run<STDArea>(bytes, log);
    // The area went with its commands.
    if (log.made != log.deleted) std::abort();
    return 0;
}
