// The drawn labels and the component base: what a commit writes by the item-reference mode,
// the syntax check of edits, the minimum width and the prefix, the verifier, the primary and
// secondary label, and the selection lists that hold exactly the shown selected components.

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/labels/labelverifier.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/components/labels/sxminwlabel.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/image/graph/finode.h"
#include "diagram/components/knowledge/syntax/q5syntaxchecker.h"
#include "foundation/messages/exceptionhandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace pim {
namespace {

using testing::DrawnFixture;
using testing::factOf;
using testing::referencesOf;
using testing::ScopedSetting;
using testing::TestNode;

// Base for the label tests: each test builds its nodes locally and hangs labels on them through
// labelOn, while the picture and the two styles come from DrawnFixture.
struct EditorLabelTest : DrawnFixture {
    // A drawn label of the node's fact.
    template <class Label = EditorLabel> Label *labelOn(TestNode &node, const char *labelType)
    {
        // The fact is looked up under the node's own type, so "name" gives a different fact on a
        // cad_class than on a propagation; that fact decides how a commit turns the text into
        // references.
        return new Label(&node, factOf(node.type().text(), labelType), &picture, FPoint(100, 100), &display, &editing);
    }

    // The list the nodes enter when selected and shown. As a member of the fixture it outlives the
    // nodes local to a test body, which still take themselves off it when they are destroyed.
    VtList<EditorComponent> selected;
};

TEST_F(EditorLabelTest, ACommitWritesWhatTheModeAsksAndNothingForAnUnchangedText)
{
    // A label fresh from labelOn has an empty text and nothing stored, so the first commit finds
    // no change: the state stays Unchanged and the image records no label change.
    TestNode node(&image, "cad_class", &selected);
    EditorLabel *name = labelOn(node, "name");  // one class named by the whole text
    name->commitText();
    EXPECT_EQ(name->state(), FIObject::Unchanged);
    EXPECT_TRUE(image.labelChanges().isEmpty());

    name->setText("Account");
    name->commitText();
    ASSERT_EQ(referencesOf(*name), "cl Account -1+-1");
    // The pointer itself is kept, not the name, so the check after the rename tells an updated
    // reference from one deleted and made anew.
    const FICompItemRef *reference = name->itemRefs().first();
    name->setText("Bank");
    name->commitText();
    EXPECT_EQ(name->itemRefs().first(), reference);  // a rename keeps the reference
    // A text of blanks names nothing, so the reference goes, yet the value keeps the three blanks
    // as typed.
    name->setText("   ");
    name->commitText();
    EXPECT_TRUE(name->itemRefs().isEmpty());
    EXPECT_EQ(name->value(), "   ");
}

TEST_F(EditorLabelTest, AListLabelRefersToEveryNameBetweenCommas)
{
    // Each reference reads as name, then start+length in the text. In "a, b,c" the second entry
    // starts right after the comma at 2 and is 2 long, its leading blank included, while the name
    // is just b. Empty and blank entries give no reference but still count for the positions: in
    // "a,  ,b" the b is at 5.
    const struct {
        const char *text;
        const char *references;
    } cases[] = {
        {"a, b,c", "pe a 0+1, pe b 2+2, pe c 5+1"},
        {"a,,b", "pe a 0+1, pe b 3+1"},
        {"a,  ,b", "pe a 0+1, pe b 5+1"},
        {"", ""},
        {",", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TestNode node(&image, "propagation", &selected);
        EditorLabel *names = labelOn(node, "name");
        // Committing "x" first makes the rows with an empty text a real change. Without it the
        // label would be unchanged, and an empty list of references would prove nothing about
        // dropping the old one.
        names->setText("x");
        names->commitText();
        names->setText(c.text);
        names->commitText();
        EXPECT_EQ(referencesOf(*names), c.references);
    }
}

TEST_F(EditorLabelTest, ARefusedCharacterRaises251007AndKeepsTheText)
{
    ScopedSetting syntax("Q5_class_syntax", "32:[A-Za-z][A-Za-z0-9]");
    // Called after the setting is made, so that the checker works by the new pattern and not by
    // one it took before.
    Q5SyntaxChecker::varsChanged();
    TestNode node(&image, "cad_class", &selected);
    auto *name = labelOn<SyntaxLabel>(node, "name");
    name->setText("Ab");
    ExceptionHandler *handler = ExceptionHandler::current();
    // The handler is shared with whatever ran earlier, so the test compares with this count and
    // cuts the list back to it at the end.
    const int before = handler->count();
    // With the cursor behind "Ab" the two inserts try "Ab-" and "Abc". insertChar answers -1 for a
    // refused character and 0 for one taken in.
    name->setCursor(2);
    EXPECT_EQ(name->insertChar('-'), -1);
    EXPECT_EQ(name->text(), "Ab");
    ASSERT_EQ(handler->count(), before + 1);
    EXPECT_EQ(handler->at(handler->count() - 1).number(), componentmessages::textRefused);
    EXPECT_EQ(name->insertChar('c'), 0);
    EXPECT_EQ(name->text(), "Abc");
    handler->truncate(before);
    Q5SyntaxChecker::varsChanged();
}

TEST_F(EditorLabelTest, AListIsCheckedWordByWord)
{
    ScopedSetting syntax("Q5_process_syntax", "2:[a-z][a-z]");
    Q5SyntaxChecker::varsChanged();
    TestNode node(&image, "propagation", &selected);
    auto *names = labelOn<SyntaxLabel>(node, "name");
    ExceptionHandler *handler = ExceptionHandler::current();
    const int before = handler->count();
    // checkText answers 1 for accepted and 0 for refused. The blanks around b do not count against
    // it, though the pattern has letters only; in the next list bbb alone gets the whole text
    // refused.
    EXPECT_EQ(names->checkText("a, b ,c"), 1);
    EXPECT_EQ(names->checkText("a, bbb ,c"), 0);
    handler->truncate(before);
    Q5SyntaxChecker::varsChanged();
}

TEST_F(EditorLabelTest, AnEmptyMinimumWidthLabelIsTwoCharactersWide)
{
    TestNode node(&image, "cad_class", &selected);
    auto *name = labelOn<SxMinWLabel>(node, "name");
    EXPECT_FLOAT_EQ(name->getBox().width, 10);  // "nn" at 5 a character
    // Four characters at 5 make 20, which is past the minimum of 10, so the text itself sets the
    // width.
    name->setText("abcd");
    EXPECT_FLOAT_EQ(name->getBox().width, 20);
}

TEST_F(EditorLabelTest, APrefixAndTheFirstLineAreCentredAsOne)
{
    TestNode node(&image, "cad_class", &selected);
    auto *name = labelOn<StSxMWLabel>(node, "name");
    // Taken while the label is still empty: its centre is the fixed point about which the later,
    // wider box must lie.
    const FRectangle plain = name->getBox();
    name->setPrefix("<<s>>");  // 25 wide
    name->setText("ab\ncdef");  // lines of 10 and 20
    const FRectangle box = name->getBox();
    // The first line counts with its prefix, 25 + 10 = 35, and is wider than the second line's 20,
    // so it sets the width of the box.
    EXPECT_FLOAT_EQ(box.width, 35);
    EXPECT_FLOAT_EQ(box.x() + box.width / 2, plain.x() + plain.width / 2);
    EXPECT_FLOAT_EQ(name->prefix().getBox().x(), box.x());
    // The first line starts where the prefix ends. The second, characters 3 to 7, is centred in
    // the box by itself: (35 - 20) / 2 puts it 7.5 from the left side.
    EXPECT_FLOAT_EQ(name->lineX(0, 2, true), box.x() + 25);
    EXPECT_FLOAT_EQ(name->lineX(3, 7, false), box.x() + (35 - 20) / 2.0f);
    // With the prefix gone the second line is the widest again, so the box shrinks to 20.
    name->setPrefix("");
    EXPECT_FLOAT_EQ(name->getBox().width, 20);
}

// Refuses exactly the text "no", and is read-only as the test switches it, so both questions a
// label asks can be told apart.
struct Verifier : LabelVerifier {
    int verify(const String &, const String &text) override { return text != "no"; }
    int isReadOnly() override { return readOnly; }
    int readOnly = 0;
};

TEST_F(EditorLabelTest, AVerifiedLabelAsksItsVerifierAndAcceptsAllWithoutOne)
{
    TestNode node(&image, "cad_class", &selected);
    auto *label = labelOn<ExtVerifiedLabel>(node, "attributes");
    EXPECT_EQ(node.told.size(), 2u);  // once from the base, once complete
    EXPECT_TRUE(label->acceptText("no"));
    EXPECT_FALSE(label->isReadOnly());
    Verifier verifier;
    label->setVerifier(&verifier);
    EXPECT_FALSE(label->acceptText("no"));
    EXPECT_TRUE(label->acceptText("yes"));
    // The label asks at each call and keeps no answer: the switch takes effect without setting the
    // verifier again.
    verifier.readOnly = 1;
    EXPECT_TRUE(label->isReadOnly());
    // Read-only holds back the commit: the new text is set on the label, but the stored value
    // stays empty.
    label->setText("kept on screen");
    label->commitText();
    EXPECT_EQ(label->value(), "");
}

TEST_F(EditorLabelTest, PrimaryAndSecondaryLabels)
{
    // A sole label is both primary and secondary, and is also the answer for a point that is not
    // its own place: labels are made at (100, 100), the question is for (0, 0).
    TestNode one(&image, "transition", &selected);
    FILabel *only = labelOn(one, "event");
    EXPECT_EQ(one.primaryLabel(nullptr), only);
    EXPECT_EQ(one.secondaryLabel(nullptr), only);
    EXPECT_EQ(one.labelAt(FPoint(0, 0)), only);

    // Of two labels without a name among them the one made later is primary and the earlier one
    // secondary. Passing the other label gives the same answers as passing null.
    TestNode unnamed(&image, "transition", &selected);
    FILabel *first = labelOn(unnamed, "event");
    FILabel *second = labelOn(unnamed, "action");
    EXPECT_EQ(unnamed.primaryLabel(nullptr), second);
    EXPECT_EQ(unnamed.secondaryLabel(nullptr), first);
    EXPECT_EQ(unnamed.primaryLabel(first), second);
    EXPECT_EQ(unnamed.secondaryLabel(second), first);

    // A label of type "name" is primary though it was made first, so here the order of making does
    // not decide.
    TestNode named(&image, "cad_class", &selected);
    FILabel *name = labelOn(named, "name");
    FILabel *attributes = labelOn(named, "attributes");
    EXPECT_EQ(named.primaryLabel(nullptr), name);
    EXPECT_EQ(named.secondaryLabel(nullptr), attributes);

    // A third label ends the rule for pairs: there is no primary or secondary label then, and a
    // point off the labels finds none.
    labelOn(named, "methods");
    EXPECT_EQ(named.primaryLabel(nullptr), nullptr);
    EXPECT_EQ(named.secondaryLabel(name), nullptr);
    EXPECT_EQ(named.labelAt(FPoint(0, 0)), nullptr);
}

TEST_F(EditorLabelTest, TheSelectionListHoldsExactlyTheShownSelectedComponents)
{
    // Held by pointer so that the test can destroy the node halfway and look at the list
    // afterwards.
    auto node = std::make_unique<TestNode>(&image, "cad_class", &selected);
    node->select();  // hidden: handles, but not listed
    EXPECT_NE(node->selection(), nullptr);
    EXPECT_TRUE(selected.isEmpty());
    node->setShown(1);
    EXPECT_EQ(selected.count(), 1);
    node->select();
    EXPECT_EQ(selected.count(), 1);
    // Hiding takes the node off the list but does not deselect it, so showing it again needs no
    // new select.
    node->setShown(0);
    EXPECT_TRUE(selected.isEmpty());
    node->setShown(1);
    node.reset();  // destroyed while selected
    EXPECT_TRUE(selected.isEmpty());

    TestNode other(&image, "cad_class", &selected);
    other.setShown(1);
    other.select();
    other.deselect();
    other.deselect();
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(other.selection(), nullptr);
}

// A node whose record is one of a graph image.
struct GraphNode : FINode, EditorComponent {
    // The component gets no selection list, which is why the two list overrides below do nothing.
    GraphNode(testing::TestImage *image) : FINode(image, "cad_class"), EditorComponent(nullptr) {}
    // Deselects while the object is still a whole GraphNode: a virtual call made from a base's
    // destructor would no longer reach the overrides here.
    ~GraphNode() override { deselect(); }
    // The result is an untyped pointer, so it must already point at the part of the object that
    // has the asked type. Each base therefore answers for its own part, and uniqueCast joins the
    // two answers.
    void *castTo(const std::type_info &type) override
    {
        if (isClass<GraphNode>(type)) return this;
        return RTTI::uniqueCast(type, FINode::castTo(type), EditorComponent::castTo(type));
    }
    int contains(const FPoint &) override { return 0; }
    // The object is its own record, so record and component are two views of one object at
    // different base addresses.
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    void addToSelectionList() override {}
    void removeFromSelectionList() override {}
};

TEST_F(EditorLabelTest, TheRecordAndTheComponentCastIntoEachOther)
{
    GraphNode graphNode(&image);
    EXPECT_EQ(graphNode.fiGraphComponent(), static_cast<FIGraphComponent *>(&graphNode));
    FIComponent *record = &graphNode;
    EXPECT_EQ(rttiCast<EditorComponent>(record), static_cast<EditorComponent *>(&graphNode));
    EXPECT_EQ(rttiCast<FINode>(static_cast<EditorComponent *>(&graphNode)), static_cast<FINode *>(&graphNode));

    TestNode plain(&image, "cad_class", &selected);
    EXPECT_EQ(plain.fiGraphComponent(), nullptr);
}

TEST_F(EditorLabelTest, LabelLoopsSkipHiddenLabels)
{
    TestNode node(&image, "state_action", &selected);
    EditorLabel *drawn = labelOn(node, "event");
    // A hidden label is made without picture, place or styles, so a loop that took it for a drawn
    // one would have nothing to work on.
    auto *hidden = new HiddenLabel(&node, factOf("state_action", "condition"));
    hidden->storeText("[x]");
    drawn->setText("e");
    node.commit();
    EXPECT_EQ(drawn->value(), "e");
    node.show();
    node.hide();
    // Not committed, so prepare puts the stored "e" back in its place; the hidden label's value is
    // left alone.
    drawn->setText("changed");
    node.prepare();
    EXPECT_EQ(drawn->text(), "e");
    EXPECT_EQ(hidden->value(), "[x]");

    // The copy has no "condition" label. Texts go over by label type, and the source's hidden
    // label must not disturb that.
    TestNode copy(&image, "state_action", &selected);
    EditorLabel *copied = labelOn(copy, "event");
    copy.copyLabelTexts(&node);
    EXPECT_EQ(copied->text(), "e");
}

}  // namespace
}  // namespace pim
