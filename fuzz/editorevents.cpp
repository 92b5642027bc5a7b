// Input reaches the editor area as any sequence of presses, drags, releases, keys and menu
// operations, and the commands it starts may answer anything: whatever comes, the area keeps at
// most one running command (every test command alive is the running or the undo one), and the
// operations it offers are those a fresh recomputation gives.
//
// The bytes: the first says which maker rows make a test command (the others keep what they
// hold: a real command's maker, or nothing); then one byte picks a step of the table and the
// bytes after it give its point, modifiers, key, tool, operation or command answers. A new step,
// tool, key or operation is one more row of its table.
//
// Every input gets an area of its own, made in one host window shown at the first input.

#include "diagram/editor/tests/editorfixture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

namespace {

using namespace pim;
using pim::testing::AreaFixture;
using pim::testing::CommandLog;
using pim::testing::MakerRows;
using pim::testing::TestCommand;
using Fixture = AreaFixture<STDArea>;

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    // A world point over the diagram and a margin around it.
    FPoint point() { return FPoint(float(next() * 3 - 60), float(next() * 2 - 40)); }
    template <class Row, std::size_t n> const Row &pick(const Row (&table)[n]) { return table[std::size_t(next()) % n]; }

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
void buildDiagram(Fixture &fixture)
{
    EditorComponent *idle = fixture.node("state", FPoint(40, 40));
    EditorComponent *busy = fixture.node("state", FPoint(300, 200));
    EditorConnector *transition = fixture.connect("transition", idle, busy, FPoint(160, 60), FPoint(300, 220));
    fixture.bend(transition, FPoint(220, 60));
}

const char *const symbols[] = {"Select", "state", "transition", "initial_state", "no such tool"};
const int keys[] = {CharacterKey, BackspaceKey, DeleteKey, ReturnKey, EscapeKey, TabKey, LeftArrowKey, HomeKey};

// The area's menu operations.
using Operation = void (*)(EditorArea &area);
const Operation operations[] = {
    [](EditorArea &area) { area.toggleUndo(); },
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
};

// The input's steps, each taking the bytes it needs.
using Step = void (*)(Fixture &fixture, Bytes &bytes);
const Step steps[] = {
    [](Fixture &fixture, Bytes &bytes) { fixture.press(bytes.point(), bytes.next() & 7); },
    [](Fixture &fixture, Bytes &bytes) { fixture.move(bytes.point(), (bytes.next() & 7) | LeftButtonHeld); },
    [](Fixture &fixture, Bytes &bytes) { fixture.move(bytes.point(), bytes.next() & 7); },
    [](Fixture &fixture, Bytes &bytes) { fixture.release(bytes.point(), bytes.next() & 7); },
    [](Fixture &fixture, Bytes &bytes) { fixture.press(bytes.point(), bytes.next() & 7, LeftButtonDoubleClick); },
    [](Fixture &fixture, Bytes &bytes) {
        const int key = bytes.pick(keys);
        fixture.key(key, key == CharacterKey ? 32 + bytes.next() % 95 : 0, bytes.next() & 7);
    },
    [](Fixture &fixture, Bytes &bytes) { fixture.area().setCurrentSymbol(bytes.pick(symbols)); },
    [](Fixture &fixture, Bytes &bytes) { bytes.pick(operations)(fixture.area()); },
};

int isTestCommand(UndoCommand *command)
{
    return dynamic_cast<TestCommand *>(command) ? 1 : 0;
}

void check(Fixture &fixture, const CommandLog &log)
{
    EditorArea &area = fixture.area();
    UndoCommand *running = area.currentCommand();
    if (running && running == area.undoCommand()) std::abort();
    if (log.made - log.deleted != isTestCommand(running) + isTestCommand(area.undoCommand())) std::abort();
    const int offered = fixture.operations();
    area.updatePossibleOperations();
    if (fixture.operations() != offered) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QWidget *host = hostWindow();
    Bytes bytes(data, size);
    CommandLog log;
    MakerRows rows;
    // The test commands answer from the bytes.
    const int filled = bytes.next();
    for (int i = 0; i < commandKindCount; ++i) {
        if (!(filled >> (i % 8) & 1)) continue;
        rows.fill(CommandKind(i), [&log, &bytes](const CommandStart &start) {
            std::deque<int> answers;
            for (int n = bytes.next() % 4; n > 0; --n) answers.push_back(bytes.next() % 6);
            return std::make_unique<TestCommand>(start.area, &log, std::move(answers), bytes.next() % 6);
        });
    }
    {
        Fixture fixture(areaWidth, areaHeight, host);
        buildDiagram(fixture);
        fixture.area().updatePossibleOperations();
        for (int count = 0; !bytes.empty() && count < 64; ++count) {
            bytes.pick(steps)(fixture, bytes);
            check(fixture, log);
        }
    }
    // The area went with its commands.
    if (log.made != log.deleted) std::abort();
    // Nothing runs Qt's event loop between inputs: what the area's widgets posted or left to be
    // deleted later (gestures, enter events) goes now, instead of piling up input after input.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
