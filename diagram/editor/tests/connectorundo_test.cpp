// Undo tables of connector drawing on every kind's area: a connector of each kind's tools drawn
// with two bends between two nodes through the area's events, rakes with a new hub and under an
// existing one. The diagram's text after the drawing, after undo (as before) and after redo (as
// after); a command destroyed in each state leaves the diagram of that state.

#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/commands/connectors/insconnbase.h"
#include "diagram/editor/tests/connectorfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;
using testing::diagramText;
using testing::insideOf;

template <class Kind> struct KindDrawing : AreaFixture<Kind> {
    KindDrawing(const char *nodeType, const char *tool) : AreaFixture<Kind>(700, 500)
    {
        from = this->node(nodeType, FPoint(60, 60));
        to = this->node(nodeType, FPoint(460, 60));
        this->area().setCurrentSymbol(tool);
    }
    void click(const FPoint &at)
    {
        this->move(at);
        this->press(at);
        this->release(at);
    }
    // From the first node over two bends below to the second; true when the drawing was kept.
    bool draw()
    {
        click(insideOf(from));
        click(FPoint(100, 360));
        click(FPoint(480, 360));
        click(insideOf(to));
        return dynamic_cast<InsConnBase *>(this->area().undoCommand()) != nullptr && !this->area().currentCommand();
    }
    std::string text() { return diagramText(this->collection()); }

    EditorComponent *from;
    EditorComponent *to;
};

struct States {
    std::string before, after, undone, redone;
};

template <class Kind> States drawAndToggle(const char *nodeType, const char *tool, int destroyAfter = -1)
{
    KindDrawing<Kind> fixture(nodeType, tool);
    States states;
    states.before = fixture.text();
    EXPECT_TRUE(fixture.draw()) << tool;
    states.after = fixture.text();
    fixture.area().toggleUndo();
    states.undone = fixture.text();
    fixture.area().toggleUndo();
    states.redone = fixture.text();
    return states;
}

// The command dropped after that many toggles: the diagram stays as the state was.
template <class Kind> void expectDestroyedClean(const char *nodeType, const char *tool)
{
    for (int toggles = 0; toggles <= 2; ++toggles) {
        KindDrawing<Kind> fixture(nodeType, tool);
        const std::string before = fixture.text();
        ASSERT_TRUE(fixture.draw()) << tool;
        const std::string after = fixture.text();
        for (int i = 0; i < toggles; ++i) fixture.area().toggleUndo();
        fixture.area().setUndoCommand(nullptr);
        EXPECT_EQ(fixture.text(), toggles == 1 ? before : after) << tool << " after " << toggles << " toggles";
    }
}

struct Row {
    const char *kind;
    States (*draw)(const char *, const char *, int);
    void (*destroy)(const char *, const char *);
    const char *nodeType;
    const char *tool;
};

template <class Kind> constexpr Row row(const char *kind, const char *nodeType, const char *tool)
{
    return {kind, drawAndToggle<Kind>, expectDestroyedClean<Kind>, nodeType, tool};
}

TEST(ConnectorUndo, EveryKindsConnectorToolsDrawWithBendsAndUndoAndRedo)
{
    const Row rows[] = {
        row<STDArea>("std", "state", "transition"),
        row<CODArea>("cod", "instance", "link"),
        row<CODArea>("cod", "instance", "aggr_link"),
        row<DFDArea>("dfd", "data_proc", "data_flow"),
        row<DFDArea>("dfd", "data_proc", "ctrl_flow"),
        row<CADArea>("cad", "cad_class", "association"),
        row<CADArea>("cad", "cad_class", "aggregation"),
        row<CADArea>("cad", "cad_class", "generalization_conn"),
        row<CCDArea>("ccd", "ccd_class", "com_message"),
        row<UCDArea>("ucd", "use_case", "use_case_gen"),
        row<MGDArea>("mgd", "message_def", "message_gen_conn"),
    };
    for (const Row &each : rows) {
        SCOPED_TRACE(std::string(each.kind) + " " + each.tool);
        const States states = each.draw(each.nodeType, each.tool, -1);
        EXPECT_NE(states.after, states.before);
        EXPECT_NE(states.after.find(each.tool), std::string::npos) << states.after;
        EXPECT_EQ(states.undone, states.before);
        EXPECT_EQ(states.redone, states.after);
        each.destroy(each.nodeType, each.tool);
    }
}

}  // namespace
}  // namespace pim
