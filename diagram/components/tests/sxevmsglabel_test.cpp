// The label of an event message: its event is qualified by the reference of the first label
// of the component it is sent to, and sent to another component it is qualified again at the
// next commit though its text did not change.

#include "diagram/components/labels/sxevmsglabel.h"
#include "diagram/components/tests/nodefixture.h"
#include "diagram/image/ficompitemref.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::testStyle;

struct SxEvMsgLabelTest : testing::NodeFixture {
    // A class named by its label; the name's reference appears at its first commit.
    EditorNode *namedClass(const char *name, float x)
    {
        EditorNode *made = shownNode("cad_class", FRectangle(FPoint(x, 0), 40, 20));
        auto *label =
            new EditorLabel(made, made->fact()->findLabelFact("name"), &collection, FPoint(), &testStyle, &testStyle);
        label->setText(name);
        return made;
    }
    FICompItemRef *nameRef(EditorNode *named) { return named->labels().first()->itemRefs().first(); }
};

TEST_F(SxEvMsgLabelTest, AnEventIsQualifiedByTheNameOfItsTargetAlsoAfterAReconnect)
{
    EditorNode *account = namedClass("Account", 200);
    EditorNode *bank = namedClass("Bank", 400);
    EditorConnector *message = collection.connect("event_msg", FPoint(0, 10), nullptr, account, FPoint(200, 10));
    EditorSegment *segment = message->firstSegment();
    auto *label = new SxEvMsgLabel(segment, CompKnowledgeDB::findCompFact("event_msg")->findLabelFact("event"),
                                   &collection, FPoint(), &testStyle, &testStyle, 1);
    label->setText("open");
    label->commitText();
    ASSERT_EQ(label->itemRefs().count(), 1);
    EXPECT_EQ(label->itemRefs().first()->qualifyingRef(), nameRef(account));

    message->connectTo(bank, FPoint(400, 10));
    label->commitText();  // the same text
    ASSERT_EQ(label->itemRefs().count(), 1);
    EXPECT_EQ(label->itemRefs().first()->qualifyingRef(), nameRef(bank));

    message->connectTo(nullptr, FPoint(300, 10));  // no target: unqualified
    label->commitText();
    ASSERT_EQ(label->itemRefs().count(), 1);
    EXPECT_EQ(label->itemRefs().first()->qualifyingRef(), nullptr);
}

}  // namespace
}  // namespace pim
