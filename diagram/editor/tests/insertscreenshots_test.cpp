// Pictures of the edit commands in each kind's area as the user sees them: a node being placed
// (the button still held), a rubber band over a node, a label typed with characters selected.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/knowledge/compkind.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/commands/nodes/modifytext.h"
#include "diagram/editor/commands/selectarea.h"
#include "diagram/editor/tests/editorfixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;

// The kind's first node type that has a label, beside the note every kind shares.
const CompFact *labelledNodeFact(const char *kindCode)
{
    for (const CompFact *fact : CompKnowledgeDB::current()->facts().inOrder())
        if (fact->kind == NODE && fact->fileType == kindCode && fact->labelFacts.count() > 0 && fact->type != "note")
            return fact;
    return nullptr;
}

void typeInto(ModifyText &edit, EditorArea &area, const char32_t *characters)
{
    for (const char32_t *c = characters; *c; ++c) {
        KeyEvent key(KeyPress, 0, area.lastPointer(), CharacterKey, int(*c));
        edit.handleEvent(key);
    }
}

template <class Kind> void pictureInsertion(const char *kindCode)
{
    SCOPED_TRACE(kindCode);
    AreaFixture<Kind> fixture(640, 400);
    Kind &area = fixture.area();
    area.setDrawingSize(1600, 1600);
    const CompFact *fact = labelledNodeFact(kindCode);
    ASSERT_NE(fact, nullptr);
    const char *type = fact->type.text();
    // A label typed, its last two characters selected.
    EditorComponent *typed = fixture.node(type, FPoint(40, 40));
    auto *label = dynamic_cast<EditorLabel *>(typed->fiComponent()->labels().first());
    ASSERT_NE(label, nullptr);
    ModifyText edit(&area, label);
    typeInto(edit, area, U"Typ\u00e9 \u20ac");
    for (int i = 0; i < 2; ++i) label->cursorLeft(GrText::shiftModifier);
    EXPECT_TRUE(label->hasSelection());
    // A band over a node.
    fixture.node(type, FPoint(400, 60));
    SelectArea band(&area);
    ButtonEvent bandPress(LeftButtonPress, 0, FPoint(360, 30));
    band.handleEvent(bandPress);
    MouseMoveEvent bandMotion(PointerMotion, LeftButtonHeld, FPoint(600, 200));
    band.handleEvent(bandMotion);
    // A node being placed, the button still held.
    area.setCurrentSymbol(type);
    fixture.move(FPoint(200, 300));
    fixture.press(FPoint(200, 300));
    fixture.move(FPoint(240, 290), LeftButtonHeld);
    EXPECT_NE(area.currentCommand(), nullptr);
    fixture.collection().layoutAll();
    area.redrawAll();
    QDir().mkpath("screenshots");
    EXPECT_TRUE(area.contents().save(QString("screenshots/editor-%1-insert.png").arg(kindCode)));
    fixture.release(FPoint(240, 290));
}

TEST(InsertScreenshotsTest, EachKindPlacingABandAndATypedLabel)
{
    pictureInsertion<STDArea>("std");
    pictureInsertion<ETDArea>("etd");
    pictureInsertion<CODArea>("cod");
    pictureInsertion<DFDArea>("dfd");
    pictureInsertion<MGDArea>("mgd");
    pictureInsertion<UCDArea>("ucd");
    pictureInsertion<CADArea>("cad");
    pictureInsertion<CCDArea>("ccd");
}

}  // namespace
}  // namespace pim
