// The attribute box of an association: each attribute of its text in a hidden node numbered in
// text order, the nodes kept through edits and reorderings, a refused text that deletes no
// node, names qualified by what the box hangs on, and hostile texts refused without harm.

#include "diagram/components/labels/qualspec.h"
#include "diagram/components/tests/classfixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::referencesOf;
using wire::raisedNumbers;

struct LinkAttrBoxTest : testing::ClassFixture {
    // Clears what the base fixture raised while it was made, and what the test left.
    wire::ClearMessages clearsMessages;

    LinkAttrBoxTest() : box(collection.linkAttributes(FPoint(300, 300))) {}

    EditorLabel *text() { return static_cast<EditorLabel *>(box->FIComponent::labels().first()); }
    int commit(const std::string &typed)
    {
        text()->setText(String(typed));
        return box->commitAttributes();
    }
    std::vector<std::string> attributes()
    {
        std::vector<std::string> described;
        for (ReuseNono *node : box->hiddenNodes()) {
            const FILabel &label = *node->FIComponent::labels().first();
            described.push_back(std::to_string(int(node->x())) + " '" + std::string(label.value().view()) + "' " +
                                referencesOf(label));
        }
        return described;
    }
    std::vector<ReuseNono *> nodes()
    {
        std::vector<ReuseNono *> held;
        for (ReuseNono *node : box->hiddenNodes()) held.push_back(node);
        return held;
    }
    std::vector<int> messages()
    {
        std::vector<int> numbers = raisedNumbers();
        ExceptionHandler::current()->clear();
        return numbers;
    }

    LinkAttrBox *box;
};

TEST_F(LinkAttrBoxTest, TwoAttributesGetNodesZeroAndOneAndKeepThemWhenEdited)
{
    ASSERT_EQ(commit("a : int\nb : real"), 0);
    // Each attribute's text reaches to the next one, its blanks and line feed included.
    EXPECT_EQ(attributes(),
              (std::vector<std::string>{"0 'a : int\n' de a 0+2, cl int 4+4", "1 'b : real' de b 0+2, cl real 4+4"}));
    box->relayout();  // below the dividing line, 10 down, with 2 to spare and half a line
    EXPECT_FLOAT_EQ(text()->getBox().y() - box->position().y, 17);
    const std::vector<ReuseNono *> before = nodes();

    text()->setText("b : real\na : int = 5");
    box->commit();  // as a save commits
    EXPECT_EQ(attributes(), (std::vector<std::string>{"0 'b : real\n' de b 0+2, cl real 4+5",
                                                      "1 'a : int = 5' de a 0+2, cl int 4+4"}));
    EXPECT_EQ(box->hiddenNodes()[0], before[1]);
    EXPECT_EQ(box->hiddenNodes()[1], before[0]);
    EXPECT_EQ(before[0]->FIComponent::findProperty("initial_value")->value(), "5");
    EXPECT_EQ(collection.connectedNodes().count(), 2);
    EXPECT_TRUE(messages().empty());

    text()->setText("");
    box->prepare();  // the label shows the nodes' texts again, by their stored numbers
    EXPECT_EQ(text()->text(), "b : real\na : int = 5");
}

TEST_F(LinkAttrBoxTest, AFailingTextIsRefusedWhileEditedAndAtCommitDeletesNoNode)
{
    ASSERT_EQ(commit("a\nb"), 0);
    const std::vector<ReuseNono *> before = nodes();
    EXPECT_FALSE(text()->acceptText("a::"));
    EXPECT_EQ(messages(), std::vector<int>{251007});
    EXPECT_TRUE(text()->acceptText("a : int"));

    EXPECT_EQ(commit("c\na:: b"), -1);
    EXPECT_EQ(messages(), std::vector<int>{251007});
    for (ReuseNono *node : before) EXPECT_GE(collection.connectedNodes().indexOf(node), 0);
    EXPECT_EQ(collection.connectedNodes().count(), 2);  // the text is checked whole first: no node for c
}

TEST_F(LinkAttrBoxTest, AttributeNamesAreQualifiedByTheNameOfWhatTheBoxHangsOn)
{
    EXPECT_FALSE(box->qualifier().isSet());
    testing::BoxNode *works = collection.box("cad_class", FRectangle(FPoint(0, 0), 60, 40));
    works->addMissingLabels();
    auto *name = static_cast<EditorLabel *>(works->FIComponent::findLabel("name"));
    name->setText("Works");
    name->commitText();
    ASSERT_FALSE(name->itemRefs().isEmpty());
    collection.connect("note_conn", FPoint(60, 20), works, box, FPoint(300, 310));
    EXPECT_EQ(box->qualifier().definingRef(), name->itemRefs().first());

    ASSERT_EQ(commit("since : date"), 0);
    const FILabel *attribute = box->hiddenNodes().first()->FIComponent::labels().first();
    EXPECT_TRUE(box->qualifier().qualifies(attribute->itemRefs().first()));
}

TEST_F(LinkAttrBoxTest, HostileTextsAreJudgedWithoutHarm)
{
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        {"", true},
        {"\n\n", false},
        {"a\n", true},
        {"====", true},  // no name, the initial value "==="
        {std::string("a\0b", 3), false},
        {"\"quoted\" : 'x' = {[$*/]}", true},
        {std::string(100000, 'n'), true},
        {std::string(100000, ':'), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        ASSERT_EQ(commit("kept"), 0);
        ReuseNono *kept = box->hiddenNodes().first();
        EXPECT_EQ(text()->acceptText(String(c.text)), c.accepted);
        EXPECT_EQ(commit(c.text) == 0, c.accepted);
        const std::vector<int> refusals{251007, 251007};  // while edited, then at commit
        EXPECT_EQ(messages(), c.accepted ? std::vector<int>() : refusals);
        if (!c.accepted) {
            EXPECT_GE(collection.connectedNodes().indexOf(kept), 0);
        }
    }
    std::string lines;
    for (int i = 0; i < 2000; ++i) lines += "a" + std::to_string(i) + " : int\n";
    lines.pop_back();
    EXPECT_EQ(commit(lines), 0);
    EXPECT_EQ(box->hiddenNodes().count(), 2000);
}

}  // namespace
}  // namespace pim
