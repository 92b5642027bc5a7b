// Document outlines: naming and finding sections (every "/" stored as "_", names stored with "/"
// before still found), indentation, moves that change nothing, and a stored outline loaded,
// edited and saved in one "saveMatrix" against the repository's test peer.

#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/tests/propinfopeer.h"
#include "orb/tests/wirefixture.h"
#include "print/printouts/doccomponent.h"
#include "print/printouts/docstructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::peerId;
using testing::PropertyPeer;

// The outline is a plain member, so each test starts with its own empty one, and the raw section
// pointers handed out below live no longer than it does.
struct DocStructureTest : ::testing::Test, wire::ClearMessages {
    DocStructure outline;

    // A new section goes in front of those already there, so a test that wants the order A, B, C
    // has to create C first.
    DocComponent *section(const char *name)
    {
        auto *made = new DocComponent(&outline);  // owned by the outline
        made->setUiName(name);
        return made;
    }

    // Follows the rows' own links instead of looking names up, so unnamed and equally named
    // sections appear too. Each row has to be a section, because the result of sectionOf is used
    // unchecked.
    std::vector<std::string> order() const
    {
        std::vector<std::string> names;
        for (FIRow *row = outline.firstRow(); row; row = row->next())
            names.emplace_back(sectionOf(row)->uiName().text());
        return names;
    }
};

TEST_F(DocStructureTest, NamesAreStoredWithUnderscoresAndFoundUnderTheirReferencesNames)
{
    struct Case {
        const char *name;
        std::vector<const char *> setTexts;  // in turn
        const char *stored;
        bool referenced;
        std::vector<const char *> found, notFound;
    };
    // A slash and an underscore count as the same character in a lookup: "a/b/c" is stored as
    // "a_b_c" and answers even to the mixed "a_b/c". Case and trailing blanks still matter. Names
    // are found through the label's reference, so a text of blanks, which gets none, isn't found
    // even under its exact spelling.
    const Case cases[] = {
        {"plain", {"Scope"}, "Scope", true, {"Scope"}, {"scope", "Scope "}},
        {"one slash", {"a/b"}, "a_b", true, {"a/b", "a_b"}, {"a"}},
        {"two slashes", {"a/b/c"}, "a_b_c", true, {"a/b/c", "a_b_c", "a_b/c"}, {"a/b_c_"}},
        {"blanks only", {"   "}, "   ", false, {}, {"   ", ""}},
        // The reference covers the whole text, so its names follow the text.
        {"renamed keeps its reference", {"Intro", "Start"}, "Start", true, {"Start"}, {"Intro"}},
        {"emptied loses its reference", {"Intro", ""}, "", false, {}, {"Intro", ""}},
        {"named again after emptied", {"Intro", "", "Start"}, "Start", true, {"Start"}, {"Intro"}},
        {"compact name found", {"Order  Line"}, "Order  Line", true, {"OrderLine", "Order  Line"}, {"Order Line"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty outline, so that a hit or a miss can only come from the
        // section made here.
        outline.clear();
        DocComponent *made = new DocComponent(&outline);
        // The texts are set one after the other on the same section, which is how renaming,
        // emptying and naming again are tried.
        for (const char *text : c.setTexts) made->setUiName(text);
        EXPECT_EQ(made->uiName(), c.stored);
        EXPECT_EQ(!made->nameLabel()->itemRefs().isEmpty(), c.referenced);
        for (const char *name : c.found) EXPECT_EQ(outline.findComponent(name), made) << name;
        for (const char *name : c.notFound) EXPECT_EQ(outline.findComponent(name), nullptr) << name;
    }
}

TEST_F(DocStructureTest, ANewSectionComesFirstAndTheWalkFindsTheFirstOfTwoNames)
{
    EXPECT_EQ(outline.firstComponent(), nullptr);
    EXPECT_EQ(outline.lastComponent(), nullptr);
    DocComponent *later = section("Terms");
    DocComponent *first = section("Terms");
    EXPECT_EQ(order(), (std::vector<std::string>{"Terms", "Terms"}));
    EXPECT_EQ(outline.firstComponent(), first);
    EXPECT_EQ(outline.lastComponent(), later);
    // Equal names are allowed. The lookup answers the first in row order, here the one created
    // last.
    EXPECT_EQ(outline.findComponent("Terms"), first);
    EXPECT_EQ(first->structure(), &outline);
    ASSERT_NE(first->lastCell(), nullptr);
    EXPECT_EQ(first->lastCell()->type(), "section");
    EXPECT_EQ(first->type(), "section");
}

TEST_F(DocStructureTest, IndentationIsADecimalPropertyChangedOnlyWhenItDiffers)
{
    DocComponent *made = section("Scope");
    // Without a stored property the indentation reads as 0.
    EXPECT_EQ(made->indentation(), 0);
    made->setIndentation(2);
    EXPECT_EQ(made->getProperty("indentation"), "2");
    EXPECT_EQ(made->indentation(), 2);
    // Makes "2" the committed value. Setting 2 again then has to leave the property Unchanged, or
    // every repeated call would add a change to the next save.
    outline.commitChanges();
    made->setIndentation(2);
    EXPECT_EQ(made->findProperty("indentation")->state(), FIObject::Unchanged);
    made->setIndentation(-3);
    EXPECT_EQ(made->indentation(), -3);
    EXPECT_EQ(made->findProperty("indentation")->state(), FIObject::Changed);
    // The later calls changed the one property in place and added no second of the same name.
    EXPECT_EQ(made->properties().count(), 1);
}

TEST_F(DocStructureTest, MovesToWhereASectionStandsChangeNothing)
{
    // The declarators run from left to right and each section lands in front, which gives A, B, C.
    DocComponent *c = section("C"), *b = section("B"), *a = section("A");
    // Takes the three creations as the baseline, so that a row change found below could only come
    // from a move.
    outline.commitChanges();
    // The four moves cover both ways of going nowhere: next to a neighbour the section already
    // touches, and next to itself.
    a->moveBefore(b);
    a->moveBefore(a);
    b->moveAfter(a);
    c->moveAfter(c);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(outline.rowChanges().isEmpty());
    // From here on the moves are real: C before A turns A, B, C into C, A, B, and A after B then
    // gives C, B, A.
    c->moveBefore(a);
    EXPECT_EQ(order(), (std::vector<std::string>{"C", "A", "B"}));
    a->moveAfter(b);
    EXPECT_EQ(order(), (std::vector<std::string>{"C", "B", "A"}));
}

// An outline "handbook" (matrix 300) of three rows: "Scope", "Terms/Defs" stored before names
// were stored with "_" and indented once, and a row without a cell.
std::string outlineScenario()
{
    std::string scenario = testing::propertyScenario();
    const std::string diagramsEnd = "\"value\": \"bob\"}]}]";
    // The marker's last character closes the list of diagrams. Inserting one character before its
    // end puts the new matrix, with its leading comma, inside that list. The marker has to match
    // the text of propertyScenario exactly.
    scenario.insert(scenario.find(diagramsEnd) + diagramsEnd.size() - 1, R"(,
      {"serial": 300, "name": "handbook", "kind": "matrix", "project": 3, "file": {"serial": 301, "name": "handbook"},
       "rows": [{"serial": 310, "type": "section", "next": 311},
                {"serial": 311, "type": "section", "previous": 310, "next": 312},
                {"serial": 312, "type": "section", "previous": 311}],
       "cells": [{"serial": 320, "type": "section", "row": 310}, {"serial": 321, "type": "section", "row": 311}],
       "labels": [{"serial": 330, "component": 320, "type": "sectionName", "value": "Scope"},
                  {"serial": 331, "component": 321, "type": "sectionName", "value": "Terms/Defs"}],
       "itemRefs": [{"serial": 340, "label": 330, "type": "section", "scope": "scopePhase", "begin": -1, "length": -1,
                     "spacedName": "Scope", "name": "Scope", "item": 500},
                    {"serial": 341, "label": 331, "type": "section", "scope": "scopePhase", "begin": -1, "length": -1,
                     "spacedName": "Terms/Defs", "name": "Terms/Defs", "item": 500}],
       "partProperties": [{"serial": 350, "owner": 311, "name": "indentation", "value": "1"}]})");
    return scenario;
}

// Holds only the identity of matrix 300. The content comes from the peer when an outline loads or
// edits it.
const Matrix handbook()
{
    return Matrix(peerId("Matrix", 300));
}

TEST(DocStructurePeerTest, AStoredOutlineLoadsAsSectionsInItsOrder)
{
    PropertyPeer fixture{PropertyPeer::Scenario{outlineScenario()}};
    DocStructure outline;
    ASSERT_EQ(outline.load(handbook()), 0);
    DocComponent *scope = outline.firstComponent();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->obid(), peerId("Row", 310));
    EXPECT_EQ(scope->uiName(), "Scope");
    DocComponent *terms = sectionOf(scope->next());
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->indentation(), 1);
    // Loading leaves old names as they are. The reference still says "Terms/Defs", so only that
    // spelling is found, unlike a name set through setUiName, which answers to both.
    EXPECT_EQ(outline.findComponent("Terms/Defs"), terms);
    EXPECT_EQ(outline.findComponent("Terms_Defs"), nullptr);
    DocComponent *bare = outline.lastComponent();
    EXPECT_EQ(sectionOf(terms->next()), bare);
    EXPECT_EQ(bare->uiName(), "");
    // Row 312 has no cell and therefore no label to hold a name. The call does nothing, and no
    // label is made on the way.
    bare->setUiName("ignored");
    EXPECT_EQ(bare->nameLabel(), nullptr);
    EXPECT_EQ(outline.findComponent("ignored"), nullptr);
}

TEST(DocStructurePeerTest, EditsReachTheRepositoryInOneSave)
{
    PropertyPeer fixture{PropertyPeer::Scenario{outlineScenario()}};
    DocStructure outline;
    ASSERT_EQ(outline.edit(handbook()), 0);
    auto *added = new DocComponent(&outline);
    added->setUiName("Risks/Issues");
    added->setIndentation(2);
    // The new section stands first, so the row after it is the stored "Scope".
    DocComponent *scope = sectionOf(added->next());
    // Scope has no indentation property yet and already reads as 0. Setting 0 still writes one,
    // which the expected "value=0" below relies on.
    scope->setIndentation(0);
    // Turns Risks, Scope, Terms and the bare row into Scope, Risks, Terms and the bare row. The
    // delete that follows takes the bare row off the end.
    added->moveAfter(scope);
    delete outline.lastComponent();
    ASSERT_EQ(outline.save(), 0);
    const std::vector<std::string> saves = fixture.decoded("Matrix", 3);
    ASSERT_EQ(saves.size(), 1u);
    // The new section, the move, both indentations and the deletion have to travel together in a
    // single request.
    EXPECT_EQ(fixture.sent("Matrix", 3), 1u);
    for (const char *expected :
         {"Risks_Issues", "name=Risks_Issues", "name=indentation value=2", "name=indentation value=0", "Deleted"})
        EXPECT_NE(saves[0].find(expected), std::string::npos) << expected << " in " << saves[0];

    // Reads back through a second outline, so the names and numbers come from the peer and not
    // from the objects just edited.
    DocStructure reloaded;
    ASSERT_EQ(reloaded.load(handbook()), 0);
    std::vector<std::string> names;
    for (DocComponent *at = reloaded.firstComponent(); at; at = sectionOf(at->next()))
        names.emplace_back(at->uiName().text());
    // "Terms/Defs" keeps its slash because its name was never set during the edit.
    EXPECT_EQ(names, (std::vector<std::string>{"Scope", "Risks_Issues", "Terms/Defs"}));
    EXPECT_EQ(reloaded.findComponent("Risks/Issues")->indentation(), 2);
    EXPECT_EQ(reloaded.findComponent("Scope")->indentation(), 0);
}

TEST(DocStructurePeerTest, AFailedLoadAnswersMinusOneWithTheImagesMessages)
{
    PropertyPeer fixture;
    DocStructure outline;
    // A default Matrix names nothing that could be loaded. The numbers below are compared in the
    // order in which they were raised.
    EXPECT_EQ(outline.load(Matrix()), -1);
    EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{112258, 112149}));
    EXPECT_EQ(outline.firstComponent(), nullptr);
}

}  // namespace
}  // namespace pim
