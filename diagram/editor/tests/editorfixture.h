#pragma once

// The harness of the editor tests: a kind's real area shown offscreen and fed events at world
// points, recording its hooks; a command that answers as it is told; rows of the maker table
// filled for one test; a small diagram per kind built through the area's own collection.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorcommand.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "foundation/messages/exceptionhandler.h"
#include "gui/tests/shownarea.h"
#include "orb/tests/peerfixture.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pim::testing {

template <class Kind> class RecordingArea : public Kind {
public:
    using Kind::Kind;
    void changed() override { ++changes; }
    void doubleClicked() override { ++doubleClicks; }
    void possibleOperationsChanged() override { ++operationChanges; }
    // Counts the drawings of the diagram, not the calls drawing is suspended for.
    void redraw(const FRectangle &area) override
    {
        if (this->collection() && !this->isSuspended()) ++draws;
        Kind::redraw(area);
    }

    int changes = 0;
    int doubleClicks = 0;
    int operationChanges = 0;
    int draws = 0;
};

// Reports what was raised as the Tcl areas do, counting the messages.
template <class Kind> struct ReportingArea : RecordingArea<Kind> {
    using RecordingArea<Kind>::RecordingArea;
    void reportPendingErrors() override
    {
        reported += ExceptionHandler::current()->count();
        ExceptionHandler::current()->clear();
    }
    int reported = 0;
};

// What the test commands saw and did, kept by the test: the commands die inside the area.
struct CommandLog {
    std::vector<int> events;
    int undos = 0;
    int redos = 0;
    int deleted = 0;
    int made = 0;
};

// Answers its events from the list (0 when it runs out) and forceEnd with the end answer.
class TestCommand : public EditorCommand {
public:
    TestCommand(EditorArea *area, CommandLog *log, std::deque<int> answers = {}, int endAnswer = 5)
        : EditorCommand(area, unrecorded), log(log), answers(std::move(answers)), endAnswer(endAnswer)
    {
        ++log->made;
    }
    ~TestCommand() override { ++log->deleted; }

    int handleEvent(GraphicEvent &event) override
    {
        log->events.push_back(event.kind);
        if (onEvent) onEvent(event);
        if (answers.empty()) return goOn;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int forceEnd() override { return endAnswer; }
    void undo() override
    {
        ++log->undos;
        if (onUndo) onUndo();
    }
    void redo() override
    {
        ++log->redos;
        if (onRedo) onRedo();
    }

    CommandLog *log;
    std::deque<int> answers;
    int endAnswer;
    std::function<void(GraphicEvent &)> onEvent;
    std::function<void()> onUndo;
    std::function<void()> onRedo;
};

// Rows of the maker table filled for a test, given back what they held (a real command's maker
// or nothing) at its end, the last filled first.
class MakerRows {
public:
    MakerRows() = default;
    MakerRows(const MakerRows &) = delete;
    ~MakerRows()
    {
        for (auto kept = held_.rbegin(); kept != held_.rend(); ++kept)
            CommandMakers::row(kept->first) = std::move(kept->second);
    }
    void fill(CommandKind kind, CommandMaker maker)
    {
        held_.emplace_back(kind, std::exchange(CommandMakers::row(kind), std::move(maker)));
    }
    // The row starts nothing for the test.
    void empty(CommandKind kind) { fill(kind, nullptr); }
    // Every row makes a command that keeps running (or answers as given) and records its kind
    // and start.
    void fillAll(CommandLog *log, std::deque<int> answers = {})
    {
        for (int i = 0; i < commandKindCount; ++i) {
            const auto kind = CommandKind(i);
            fill(kind, [this, kind, log, answers](const CommandStart &start) {
                started.push_back(kind);
                starts.push_back(start);
                return std::make_unique<TestCommand>(start.area, log, answers);
            });
        }
    }

    std::vector<CommandKind> started;
    std::vector<CommandStart> starts;

private:
    std::vector<std::pair<CommandKind, CommandMaker>> held_;
};

// A kind's area, shown, with its messages recorded and cleared.
template <class Kind> struct AreaFixture {
    explicit AreaFixture(int width = 400, int height = 300, QWidget *host = nullptr) : shown(width, height, host)
    {
        ExceptionHandler::current()->clear();
    }
    ~AreaFixture() { ExceptionHandler::current()->clear(); }

    RecordingArea<Kind> &area() { return *shown.area; }
    CompCollection &collection() { return *shown.area->collection(); }

    // New shown components through the kind's collection.
    EditorComponent *node(const char *type, const FPoint &at)
    {
        EditorComponent *made = collection().newNode(type, at);
        made->show();
        // As the insert commands do: the labels stand at the node, not at the origin.
        if (auto *placed = rttiCast<EGraphNode>(made)) placed->placeLabels();
        return made;
    }
    EditorConnector *connect(const char *type, EditorComponent *from, EditorComponent *to, const FPoint &start,
                             const FPoint &end)
    {
        EditorConnector *made = collection().newConnector(type, start, from, to);
        made->setEndPoint(end);
        made->show();
        return made;
    }
    EditorSegment *bend(EditorConnector *connector, const FPoint &at)
    {
        auto *made =
            rttiCast<EditorSegment>(collection().newSegment("Segment", at, connector, connector->firstSegment()));
        made->show();
        return made;
    }
    EditorComponent *connectedNode(const char *type, EditorComponent *owner, const FPoint &at)
    {
        EditorComponent *made = collection().newConnectedNode(type, at, owner);
        made->show();
        return made;
    }

    void press(const FPoint &at, int modifiers = 0, int kind = LeftButtonPress)
    {
        ButtonEvent event(kind, modifiers, at);
        area().buttonEvent(event);
    }
    void release(const FPoint &at, int modifiers = 0) { press(at, modifiers, LeftButtonRelease); }
    // A click on the label's text, which starts its edit.
    void clickInto(EditorLabel *label)
    {
        const FPoint at = label->boundingBox().center();
        move(at);
        press(at);
        release(at);
    }
    void move(const FPoint &at, int modifiers = 0)
    {
        MouseMoveEvent event(PointerMotion, modifiers, at);
        area().motionEvent(event);
    }
    void key(int keyCode, int character = 0, int modifiers = 0)
    {
        KeyEvent event(KeyPress, modifiers, area().lastPointer(), keyCode, character);
        area().keyEvent(event);
    }
    int operations() { return area().possibleOperations().bits(); }

    RecordingMessenger messenger;
    ShownArea<RecordingArea<Kind>> shown;
};

}  // namespace pim::testing
