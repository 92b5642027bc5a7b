// The association connectors: multiplicities typed in each look, stored and shown again; the
// circles of the "OMT" look, built once; the scopes of role names; the side of the qualifier
// box by where the line leaves its class; the label cycles of the three connectors; copied
// constraint texts; and a derived association name through a save and a reload against the
// repository's test peer, with an n-ary leg loaded from the diamond.

#include "diagram/components/tests/classfixture.h"
#include "diagram/image/tests/propinfopeer.h"
#include "graphics/objects/lines/gr2linesym.h"
#include "graphics/objects/lines/grlinecircle.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::backgroundBrush;
using testing::BoxNode;
using testing::ClassFixture;
using testing::foregroundBrush;
using testing::referencesOf;
using testing::ScopedSetting;
using testing::TestClassDiagram;

struct AssocConnectorTest : ClassFixture {
    BoxNode *box(float x, float y, const char *type = "cad_class")
    {
        // Each box is 40 by 20 with its top left corner at the given point. The missing labels are
        // added at once because the tests look up a class's "name" label without checking for
        // null.
        BoxNode *node = collection.box(type, FRectangle(FPoint(x, y), 40, 20));
        node->addMissingLabels();
        return node;
    }
    // From a class at 0,0 to one at 200,0.
    AssocConnector *association(const char *type = "association")
    {
        // Runs from the middle of the person's right edge (0 + 40, 10) to the middle of the
        // company's left edge (200, 10), so it is 160 long and points right. The expected
        // coordinates in the tests below rest on this.
        return collection.associate(type, FPoint(40, 10), person, company, FPoint(200, 10));
    }
    // Static, so that the peer tests, which do not use this fixture, can call it by its qualified
    // name. The result is null if the label is missing or is no EditorLabel, and most callers
    // dereference it directly.
    static EditorLabel *label(EditorComponent *component, const char *type)
    {
        return dynamic_cast<EditorLabel *>(component->fiComponent()->findLabel(type));
    }
    // An association's name belongs to the head segment, not to the connector, so looking it up on
    // the connector would not do.
    static EditorLabel *name(EditorConnector *connector) { return label(connector->headSegment(), "name"); }

    // Initialised after the base class, whose collection box() uses. These two must stay members
    // of the derived fixture and keep their places, as association() joins them at fixed points.
    BoxNode *person = box(0, 0);
    BoxNode *company = box(200, 0);
};

// Follows each typed text through a commit into a list and a kind, and back through prepare into
// the shown text. For example "0..1,{ordered}" is split into the list "{ordered}" and the kind
// "optional", then shown as "{ordered}, 0..1", with the list first.
TEST_F(AssocConnectorTest, ATypedMultiplicityIsStoredAsAListAndAKindAndShownInTheLookAfterPrepare)
{
    const struct {
        const char *typed;
        const char *look;
        const char *type;
        const char *list;
        const char *kind;
        const char *shown;
    } cases[] = {
        {"1..*", "UML", "association", "1+", "many", "1..*"},
        {"0..1,{ordered}", "UML", "association", "{ordered}", "optional", "{ordered}, 0..1"},
        {"", "UML", "association", "", "many", "*"},
        {"*..5", "UML", "association", "0-5", "many", "0..5"},
        {"2", "UML", "aggregation", "2", "many", "2"},
        {"1", "UML", "qualif_assoc", "", "one", "1"},
        {"0", "UML", "association", "0", "optional", "0"},
        {"1, 0..1", "UML", "association", "1,0-1", "optional", "1,0..1"},
        // The look is read at each use: one that is neither converts as UML does.
        {"0..1", "Booch", "association", "", "optional", "0..1"},
        // "OMT" stores the text as typed; the kind stays what the collection gave.
        {"1+", "OMT", "association", "1+", "one", "1+"},
        {"0-1,{ordered}", "OMT", "qualif_aggr", "0-1,{ordered}", "one", "0-1,{ordered}"},
    };
    // Both kinds start as "one", so a row expecting "many" or "optional" proves that the commit
    // changed the kind, and the "OMT" rows expecting "one" prove that it was left alone.
    collection.startMultiplicityKind = collection.endMultiplicityKind = "one";
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.look + " on " + c.type);
        // Set before the connector is made, so that building, committing and preparing all happen
        // under the row's look.
        ScopedSetting look("Q5_diagram_look", c.look);
        AssocConnector *connector = association(c.type);
        // Both ends get the same text, so one row checks the start's and the end's properties
        // against the same expectations.
        for (const char *end : {"constraint_start", "constraint_end"}) label(connector, end)->setText(c.typed);
        connector->commit();
        for (const char *end : {"start", "end"}) {
            EXPECT_EQ(connector->getProperty(String("mult_spec_") + end), c.list);
            EXPECT_EQ(connector->getProperty(String("mult_kind_") + end), c.kind);
            EditorLabel *constraint = label(connector, (std::string("constraint_") + end).c_str());
            EXPECT_EQ(constraint->value(), c.list);
            // Overwrites the label after the commit. The text compared after prepare() can then
            // come from the stored list and kind only, not from what was typed.
            constraint->setText("edited away");
        }
        connector->prepare();
        EXPECT_EQ(label(connector, "constraint_start")->text(), c.shown);
        EXPECT_EQ(label(connector, "constraint_end")->text(), c.shown);
        // The two classes are shared by all rows; the connector is not, so no property of one row
        // reaches the next.
        delete connector;
    }
}

// The shown "1..*" differs from the stored "1+", so the second commit has to convert the text back
// and find it equal to what is stored. Comparing the shown text with the stored list would report
// a change each time.
TEST_F(AssocConnectorTest, AnUnchangedMultiplicityWritesNothingAtTheNextCommit)
{
    AssocConnector *connector = association();
    label(connector, "constraint_end")->setText("1..*");
    connector->commit();
    // Settles the changes of the first commit, so that the lists checked below hold only what the
    // second commit adds.
    collection.commitChanges();
    connector->prepare();
    connector->commit();
    EXPECT_TRUE(collection.labelChanges().isEmpty());
    EXPECT_TRUE(collection.propertyChanges().isEmpty());
    EXPECT_EQ(label(connector, "constraint_end")->text(), "1..*");
}

// Feeds the conversion texts that are long or malformed. Apart from the kind under "UML" no result
// is prescribed: the point is that commit, prepare and delete get through each of them in both
// looks.
TEST_F(AssocConnectorTest, HostileConstraintTextsAndKindsAreStoredAndShownWithoutFailing)
{
    // 5000 ranges of five characters each, 25,000 characters in all, every one of them a complete
    // range followed by a separator.
    std::string manyRanges;
    for (int i = 0; i < 5000; ++i) manyRanges += "1..*,";
    // Separators only, closing braces only, many ranges, bytes that are not UTF-8, a number of
    // 262,144 digits that no built-in integer type can hold, and a brace that is never closed.
    const std::string texts[] = {std::string(20000, ','), std::string(20000, '}'),           manyRanges,
                                 "\xff\xfe..\x80{",       std::string(1 << 18, '9') + "..*", "{ordered"};
    for (const char *look : {"UML", "OMT"}) {
        ScopedSetting setting("Q5_diagram_look", look);
        for (const std::string &text : texts) {
            AssocConnector *connector = association("aggregation");
            label(connector, "constraint_start")->setText(String(text));
            // The end gets a kind that is none of the known ones and is 100,000 characters long,
            // while the start gets the text, so both odd inputs pass through the same commit.
            connector->setProperty("mult_kind_end", String(std::string(100000, 'x')));
            connector->commit();
            // Under "UML" the commit must leave some kind at the start whatever was typed. "OMT"
            // makes the first operand false and so passes with any kind, as that look does not
            // derive one from the text.
            EXPECT_FALSE(std::string(look) == "UML" && connector->getProperty("mult_kind_start").isEmpty());
            connector->prepare();
            delete connector;
        }
    }
}

// A leg has one "constraint" label for its multiplicity, where an association has one at each end.
// What is typed there goes to the start's properties, even though an end's list may be stored too.
TEST_F(AssocConnectorTest, AnNaryLegKeepsItsTypedMultiplicityAsTheStarts)
{
    BoxNode *diamond = box(100, 100, "nary_assoc");
    collection.startMultiplicityKind = "one";
    auto *leg = collection.associate("nary_assoc_conn", FPoint(20, 20), person, diamond, FPoint(120, 110));
    // The collection creates no end kind for a leg, so the property has to be absent, not merely
    // empty.
    EXPECT_EQ(leg->findProperty("mult_kind_end"), nullptr);
    // With no list stored, the text comes from the start's kind alone: "one" is shown as "1".
    EXPECT_EQ(label(leg, "constraint")->text(), "1");
    label(leg, "constraint")->setText("0..*");
    leg->commit();
    // "0..*" becomes the list "0+" and moves the kind from "one" to "many".
    EXPECT_EQ(leg->getProperty("mult_spec_start"), "0+");
    EXPECT_EQ(leg->getProperty("mult_kind_start"), "many");
    leg->prepare();
    EXPECT_EQ(label(leg, "constraint")->text(), "0..*");
    // A stored end's list is shown before the start's.
    leg->setProperty("mult_spec_end", "3");
    leg->prepare();
    EXPECT_EQ(label(leg, "constraint")->text(), "3");
    // Typed anew, it is stored as the start's and shown; the end's goes.
    label(leg, "constraint")->setText("2");
    leg->commit();
    // The end's list wins when both are stored, as the "3" above shows. If the commit left it in
    // place, the newly typed "2" would be stored but hidden behind it at the next prepare.
    EXPECT_EQ(leg->findProperty("mult_spec_end"), nullptr);
    leg->prepare();
    EXPECT_EQ(label(leg, "constraint")->text(), "2");
}

// The symbol at an end: "circle filled", "circle hollow", "diamond", "circle filled + diamond"
// (one behind the other) or "none".
std::string symbolOf(GrLineSymbol *symbol)
{
    // Both connectors' ends may be bare, so null is a normal answer here and not an error.
    if (!symbol) return "none";
    // A pair is described by its parts in order, the first being the one at the tip. The recursion
    // puts each part through the checks below.
    if (auto *both = dynamic_cast<Gr2LineSym *>(symbol))
        return symbolOf(both->firstSymbol()) + " + " + symbolOf(both->secondSymbol());
    if (auto *circle = dynamic_cast<GrLineCircle *>(symbol)) {
        // These must be EXPECT and not ASSERT: a failing ASSERT returns without a value, which
        // does not compile in a function that returns a string.
        EXPECT_EQ(circle->length(), 8);
        EXPECT_EQ(circle->pen(), &testing::testPen);
        // Brushes are compared by address, not by colour. That works because the collection hands
        // out pointers to inline constants, which have one address in the whole program.
        if (circle->brush() == &foregroundBrush) return "circle filled";
        return circle->brush() == &backgroundBrush ? "circle hollow" : "circle of another brush";
    }
    // Whatever is neither a pair nor a circle is reported as a diamond, the one other symbol the
    // collection sets. A new kind of symbol needs its own branch above, or it would pass for a
    // diamond.
    return "diamond";
}

// The rows show the mapping: "many" gives a filled circle, "optional" and an empty kind a hollow
// one, "one" none. An aggregation keeps its diamond at the start in every case, so "many" there
// gives the pair and "one" the diamond alone.
TEST_F(AssocConnectorTest, TheOmtLookShowsEachKindAsACircleAtItsEndInFrontOfTheDiamond)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    const struct {
        const char *type;
        const char *startKind;
        const char *endKind;
        const char *start;
        const char *end;
    } cases[] = {
        {"association", "many", "one", "circle filled", "none"},
        {"association", "optional", "", "circle hollow", "circle hollow"},
        {"aggregation", "many", "many", "circle filled + diamond", "circle filled"},
        {"aggregation", "one", "optional", "diamond", "circle hollow"},
        {"qualif_aggr", "optional", "one", "circle hollow + diamond", "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.startKind + " " + c.endKind);
        // The kinds must be in the collection before the connector is made, since newConnector()
        // copies them into its properties and then shows the multiplicity at once.
        collection.startMultiplicityKind = c.startKind;
        collection.endMultiplicityKind = c.endKind;
        AssocConnector *connector = association(c.type);
        EXPECT_EQ(symbolOf(connector->line()->startSymbol()), c.start);
        EXPECT_EQ(symbolOf(connector->line()->endSymbol()), c.end);
        delete connector;
    }
}

TEST_F(AssocConnectorTest, TheCirclesAreBuiltOnceAndShownWithTheLine)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    collection.startMultiplicityKind = "many";
    collection.endMultiplicityKind = "one";
    AssocConnector *connector = association("aggregation");
    // Kept to compare addresses later: an equal symbol built anew would not satisfy the test.
    GrLineSymbol *start = connector->line()->startSymbol();
    // An ASSERT, because the static casts below are valid only if the symbol really is a pair.
    ASSERT_NE(dynamic_cast<Gr2LineSym *>(start), nullptr);
    EXPECT_TRUE(start->isShown());
    EXPECT_TRUE(static_cast<Gr2LineSym *>(start)->secondSymbol()->isShown());
    // A changed kind shows after a reload only.
    connector->setProperty("mult_kind_start", "one");
    // The two kinds are swapped. Were they read again, the start would lose its circle and the end
    // gain a filled one, so the unchanged pointers below rule out both.
    connector->setProperty("mult_kind_end", "many");
    connector->prepare();
    connector->showMultiplicity();
    EXPECT_EQ(connector->line()->startSymbol(), start);
    EXPECT_EQ(connector->line()->endSymbol(), nullptr);
    // The circle sits at the tip, the diamond behind it.
    const FRectangle circle = static_cast<GrLineCircle *>(static_cast<Gr2LineSym *>(start)->firstSymbol())->getBox();
    // The line starts at x = 40 and points right, so a circle of length 8 at the tip covers 40 to
    // 48. With the diamond in front, the circle would begin further along.
    EXPECT_FLOAT_EQ(circle.x(), 40);
    EXPECT_FLOAT_EQ(circle.width, 8);
}

// The kinds appear as text instead: "many" as "*" and "optional" as "0..1". The diamond stays
// because it comes from the association's type and not from its multiplicity.
TEST_F(AssocConnectorTest, TheUmlLookDrawsNoCircles)
{
    ScopedSetting look("Q5_diagram_look", "UML");
    collection.startMultiplicityKind = "many";
    collection.endMultiplicityKind = "optional";
    AssocConnector *connector = association("aggregation");
    EXPECT_EQ(symbolOf(connector->line()->startSymbol()), "diamond");
    EXPECT_EQ(symbolOf(connector->line()->endSymbol()), "none");
    EXPECT_EQ(label(connector, "constraint_start")->text(), "*");
    EXPECT_EQ(label(connector, "constraint_end")->text(), "0..1");
}

// The roles are qualified crosswise. "employer" at the start, beside Person, refers to the name of
// Company, and "staff" at the end, beside Company, to the name of Person.
TEST_F(AssocConnectorTest, EachRoleIsDefinedByTheNameOfTheClassAtTheOtherEnd)
{
    AssocConnector *connector = association();
    label(person, "name")->setText("Person");
    label(company, "name")->setText("Company");
    label(connector, "role_start")->setText("employer");
    label(connector, "role_end")->setText("staff");
    // The references come into being at the commit, so all four texts are set before it. The role
    // checks then find the class names' references in place.
    collection.commitAll();
    const FILabel *start = connector->findLabel("role_start");
    const FILabel *end = connector->findLabel("role_end");
    // Asserted because the lines below dereference the first reference of each list without a
    // check.
    ASSERT_EQ(referencesOf(*start), "de employer -1+-1");
    ASSERT_EQ(referencesOf(*end), "de staff -1+-1");
    // Compares pointers: the role must point to the very reference the class's label holds, not to
    // another one with the same text.
    EXPECT_EQ(start->itemRefs().first()->qualifyingRef(), company->findLabel("name")->itemRefs().first());
    EXPECT_EQ(end->itemRefs().first()->qualifyingRef(), person->findLabel("name")->itemRefs().first());
    // Nothing changes once they are so.
    collection.commitChanges();
    // Committing everything again with no edit in between must find the references as they should
    // be. Replacing them with equal ones would show up as changes here.
    collection.commitAll();
    EXPECT_TRUE(collection.itemRefChanges().isEmpty());
}

// In each row the qualifier is aligned towards the class. On the left its horizontal alignment is
// at the end, on the right at the start, above its vertical alignment is at the end and below at
// the start; the other direction is centred.
TEST_F(AssocConnectorTest, TheQualifierBoxSitsOnTheSideTheLineLeavesItsClassBy)
{
    BoxNode *order = box(100, 100);  // 100..140 across, 100..120 down
    const struct {
        FPoint start;
        FPoint end;
        int side;
        int horizontal;
        int vertical;
    } cases[] = {
        {FPoint(100, 110), FPoint(0, 110), GrQualAssoc::Left, AlignEnd, AlignCentre},
        {FPoint(120, 100), FPoint(120, 0), GrQualAssoc::Above, AlignCentre, AlignEnd},
        {FPoint(140, 110), FPoint(300, 110), GrQualAssoc::Right, AlignStart, AlignCentre},
        {FPoint(120, 120), FPoint(120, 300), GrQualAssoc::Below, AlignCentre, AlignStart},
        // Through the top left corner: the left edge counts.
        {FPoint(100, 100), FPoint(0, 50), GrQualAssoc::Left, AlignEnd, AlignCentre},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.side);
        // The cast holds because the collection makes a QualConnector for each type starting with
        // "qualif_". The other end has no component, so only the start can decide the side.
        auto *connector =
            static_cast<QualConnector *>(collection.associate("qualif_assoc", c.start, order, nullptr, c.end));
        EXPECT_EQ(connector->qualLine()->side(), c.side);
        EditorLabel *qualifier = label(connector, "qualifier");
        // The drawing must hold the connector's own label, or the alignments checked next would
        // say nothing about what is drawn in the box.
        ASSERT_EQ(connector->qualLine()->qualifier(), qualifier);
        EXPECT_EQ(qualifier->horizontalAlignment(), c.horizontal);
        EXPECT_EQ(qualifier->verticalAlignment(), c.vertical);
        delete connector;
    }
    // Moving the start to another edge turns the box with it.
    auto *connector = static_cast<QualConnector *>(
        collection.associate("qualif_assoc", FPoint(140, 110), order, nullptr, FPoint(300, 110)));
    // The end is moved first, straight below the new start, so that after the second call the line
    // runs vertically from the bottom edge at y = 120 to y = 400.
    connector->setEndPoint(FPoint(120, 400));
    connector->setStartPoint(FPoint(120, 120));
    EXPECT_EQ(connector->qualLine()->side(), GrQualAssoc::Below);
    // The class ends at y = 120, so the box must begin there or lower to lie outside it.
    EXPECT_TRUE(connector->qualLine()->qualifierBox().boundingBox().y() >= 120);
    // An edited qualifier gets a box that fits it: 30 characters of 5 and the margins.
    label(connector, "qualifier")->setText(String(std::string(30, 'k')));
    // Setting the text in code is no edit by the user, so the test reports it itself; the box is
    // measured after this call.
    connector->labelEdited(connector->findLabel("qualifier"));
    EXPECT_FLOAT_EQ(connector->qualLine()->qualifierBox().getBox().width, 150 + 2 * GrQualAssoc::margin);
}

std::vector<std::string> typesOf(const std::vector<FILabel *> &labels)
{
    std::vector<std::string> types;
    // A null entry is listed as "null", so that a mistake shows up in the comparison instead of
    // crashing the test.
    for (const FILabel *label : labels) types.push_back(label ? std::string(label->type().view()) : "null");
    return types;
}

// From no label, the next ones until the first comes again; and the previous ones.
std::vector<FILabel *> walk(EditorComponent *component, bool forward)
{
    std::vector<FILabel *> seen;
    FILabel *label = nullptr;
    // The limit is above the longest expected cycle of six labels. It ends a walk that never comes
    // back to its first label, and the overlong result then fails the comparison.
    for (int i = 0; i < 10; ++i) {
        // Null asks for the first label of the direction: the forward walk begins with the first
        // of the cycle, the backward one with the last.
        label = forward ? component->secondaryLabel(label) : component->primaryLabel(label);
        // Stops at the first label without adding it again, so a cycle of five gives five entries.
        if (!label || (!seen.empty() && label == seen.front())) break;
        seen.push_back(label);
    }
    return seen;
}

// Checks the order of the labels for each kind of connector and that going back visits exactly the
// same labels in reverse. The qualifier joins the cycle last, and a leg has just its role and its
// constraint.
TEST_F(AssocConnectorTest, TheLabelCommandsCycleThroughEachConnectorsLabels)
{
    BoxNode *diamond = box(100, 100, "nary_assoc");
    const struct {
        EditorConnector *connector;
        std::vector<std::string> forward;
    } cases[] = {
        {association(), {"name", "role_start", "constraint_start", "role_end", "constraint_end"}},
        {association("qualif_aggr"),
         {"name", "role_start", "constraint_start", "role_end", "constraint_end", "qualifier"}},
        {collection.associate("nary_assoc_conn", FPoint(20, 20), person, diamond, FPoint(120, 110)),
         {"role", "constraint"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.connector->type().view());
        EXPECT_EQ(typesOf(walk(c.connector, true)), c.forward);
        std::vector<std::string> backward(c.forward.rbegin(), c.forward.rend());
        EXPECT_EQ(typesOf(walk(c.connector, false)), backward);
    }
    // The name is the segment's label, which a bend does not move.
    AssocConnector *plain = association();
    rttiCast<EditorSegment>(collection.newSegment("Segment", FPoint(100, 60), plain, plain->firstSegment()))->show();
    EXPECT_EQ(plain->secondaryLabel(nullptr), name(plain));
    // Going back from the name must wrap round to the last label, which also shows that the name
    // is still recognised as the first after the bend.
    EXPECT_EQ(plain->primaryLabel(name(plain)), plain->findLabel("constraint_end"));
}

// Under "UML" only the list is taken from the source. Its "{ordered}" joins the target's own "1"
// to give "{ordered}, 1", while "2..5", being a range itself, is shown without the target's
// "0..1".
TEST_F(AssocConnectorTest, CopiedConstraintsTakeTheOthersListWithTheirOwnKind)
{
    AssocConnector *source = association();
    AssocConnector *target = association();
    label(source, "role_start")->setText("employer");
    label(source, "constraint_start")->setText("{ordered}");
    label(source, "constraint_end")->setText("2..5");
    label(target, "constraint_start")->setText("1");
    label(target, "constraint_end")->setText("0..1");
    {
        // The inner block ends this setting before the one for "OMT" is made below, so the two
        // never overlap.
        ScopedSetting look("Q5_diagram_look", "UML");
        target->copyLabelTexts(source);
    }
    EXPECT_EQ(label(target, "role_start")->text(), "employer");
    EXPECT_EQ(label(target, "constraint_start")->text(), "{ordered}, 1");
    EXPECT_EQ(label(target, "constraint_end")->text(), "2..5");

    ScopedSetting look("Q5_diagram_look", "OMT");
    // "OMT" has no kind in its text to keep, so the copy replaces the "{ordered}, 1" left by the
    // first copy with the source's text as it is.
    target->copyLabelTexts(source);
    EXPECT_EQ(label(target, "constraint_start")->text(), "{ordered}");
}

// The line runs from x = 40 to x = 200. The start's role must begin left of 100, and the end's
// constraint must finish right of 100 but before 200, where the other class begins.
TEST_F(AssocConnectorTest, EndLabelsSitBesideTheirEnds)
{
    AssocConnector *connector = association();
    EditorLabel *startRole = label(connector, "role_start");
    EditorLabel *endConstraint = label(connector, "constraint_end");
    // The line places the labels it has been given, so each of its four places must hold the
    // matching label of the connector.
    EXPECT_EQ(connector->cadLine()->startRole(), startRole);
    EXPECT_EQ(connector->cadLine()->startConstraint(), label(connector, "constraint_start"));
    EXPECT_EQ(connector->cadLine()->endRole(), label(connector, "role_end"));
    EXPECT_EQ(connector->cadLine()->endConstraint(), endConstraint);
    EXPECT_LT(startRole->getBox().x(), 100);
    EXPECT_GT(endConstraint->getBox().x() + endConstraint->getBox().width, 100);
    EXPECT_LT(endConstraint->getBox().x() + endConstraint->getBox().width, 200);
    EXPECT_TRUE(startRole->isShown());
}

// A name of blanks counts as none. The commit must then remove the reference made for "employs",
// or the association would go on referring to an item it no longer names.
TEST_F(AssocConnectorTest, ClearingAnAssociationsNameDropsItsReferences)
{
    AssocConnector *connector = association();
    // The label belongs to a segment, whose type is not an association's. The collection chooses
    // the class by the segment's connector, and this checks that it does.
    EXPECT_NE(dynamic_cast<DerivedLabel *>(name(connector)), nullptr);
    name(connector)->setText("employs");
    collection.commitAll();
    ASSERT_EQ(referencesOf(*name(connector)), "cl employs -1+-1");
    name(connector)->setText(" ");
    collection.commitAll();
    EXPECT_TRUE(name(connector)->itemRefs().isEmpty());
}

// Diagram 100 of the peer: a class, the n-ary diamond and a leg drawn from the diamond to the
// class, with its role, its constraint and its start kind.
const char *const naryParts = R"(,
       "nodes": [{"serial": 130, "type": "cad_class", "x": 0, "y": 0, "sizeX": 40, "sizeY": 20},
                 {"serial": 131, "type": "nary_assoc", "x": 200, "y": 0, "sizeX": 90, "sizeY": 40}],
       "connectors": [{"serial": 140, "type": "nary_assoc_conn", "from": 131, "to": 130, "endX": 40, "endY": 10}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 200, "startY": 10}],
       "labels": [{"serial": 160, "component": 140, "type": "role", "value": "buyer"},
                  {"serial": 161, "component": 140, "type": "constraint", "value": "1+"}],
       "partProperties": [{"serial": 180, "owner": 140, "name": "mult_kind_start", "value": "many"},
                          {"serial": 181, "owner": 140, "name": "mult_spec_start", "value": "1+"}])";

std::string scenarioWith(const char *parts)
{
    std::string scenario = testing::propertyScenario();
    // This exact text must occur in the base scenario. If it were missing, adding the size to npos
    // would wrap round to a small offset and the parts would land near the front of the scenario.
    const std::string refsEnd = R"("item": 500, "qualItem": 501}])";
    // Inserted behind the closing bracket of an array, which is why the parts begin with a comma.
    // Empty parts leave the scenario as it was.
    scenario.insert(scenario.find(refsEnd) + refsEnd.size(), parts);
    return scenario;
}

struct AssocPeer : testing::PropertyPeer {
    // The peer is constructed first and the knowledge initialised after it, so both are ready
    // before a test makes its collection.
    explicit AssocPeer(const char *parts = "") : PropertyPeer(Scenario{scenarioWith(parts)}) { initAllKnowledge(); }
};

const Graph orders()
{
    return Graph(testing::peerId("Graph", 100));
}

// The slash typed in front of a name is split off: the label's value is "Person" and the property
// "is_derived" holds the rest. The shown "/Person" after the reload therefore has to be put
// together from both.
TEST(AssocPeerTest, ADerivedNameAndAMultiplicityComeBackFromASaveAndAReload)
{
    AssocPeer fixture;
    ScopedSetting look("Q5_diagram_look", "UML");
    {
        // Lives in a block of its own, so it is gone before the second collection loads. What that
        // one shows can then come only from the peer.
        TestClassDiagram collection;
        ASSERT_EQ(collection.edit(orders()), 0);
        BoxNode *person = collection.box("cad_class", FRectangle(FPoint(0, 0), 40, 20));
        BoxNode *company = collection.box("cad_class", FRectangle(FPoint(200, 0), 40, 20));
        AssocConnector *connector =
            collection.associate("association", FPoint(40, 10), person, company, FPoint(200, 10));
        AssocConnectorTest::name(connector)->setText("/Person");
        AssocConnectorTest::label(connector, "constraint_end")->setText("1..*");
        collection.commitAll();
        EXPECT_EQ(AssocConnectorTest::name(connector)->value(), "Person");
        EXPECT_EQ(connector->getProperty("is_derived"), "1");
        ASSERT_EQ(collection.save(), 0);
        // A save may return 0 and still have caused an exception on the way; this rules that out
        // too.
        EXPECT_TRUE(wire::raisedNumbers().empty());
    }
    TestClassDiagram reloaded;
    ASSERT_EQ(reloaded.load(orders()), 0);
    // Loading brings the records, preparing turns them into shown texts. The texts checked below
    // would not be ready without it.
    ASSERT_EQ(reloaded.prepareAll(), 0);
    // Two classes and the association. The count is asserted before the index below is used; the
    // nodes come first, which puts the connector at 2.
    ASSERT_EQ(reloaded.componentCount(), 3);
    auto *connector = rttiCast<AssocConnector>(reloaded.componentAt(2));
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(AssocConnectorTest::name(connector)->text(), "/Person");
    EXPECT_EQ(referencesOf(*AssocConnectorTest::name(connector)), "cl Person -1+-1");
    EXPECT_EQ(connector->getProperty("mult_spec_end"), "1+");
    // The value keeps the stored form "1+" while the text has the form of the look, "1..*".
    EXPECT_EQ(AssocConnectorTest::label(connector, "constraint_end")->value(), "1+");
    EXPECT_EQ(AssocConnectorTest::label(connector, "constraint_end")->text(), "1..*");
    // Typed nothing, an end without a kind shows and keeps "optional".
    EXPECT_EQ(AssocConnectorTest::label(connector, "constraint_start")->text(), "0..1");
    EXPECT_EQ(connector->getProperty("mult_kind_start"), "optional");
}

TEST(AssocPeerTest, AStoredLegFromTheDiamondPutsItsTextsAndItsCircleAtTheClass)
{
    // The stored connector runs from the diamond, 131, to the class, 130, and ends at (40, 10),
    // the middle of the class's right edge. That is the reverse of a leg drawn from the class.
    AssocPeer fixture(naryParts);
    ScopedSetting look("Q5_diagram_look", "OMT");
    TestClassDiagram collection;
    ASSERT_EQ(collection.load(orders()), 0);
    auto *leg = rttiCast<NAssocConnector>(collection.componentAt(2));
    ASSERT_NE(leg, nullptr);
    // Loaded before its ends are resolved, the labels found the stored start.
    EXPECT_EQ(leg->cadLine()->endRole(), AssocConnectorTest::label(leg, "role"));
    EXPECT_EQ(leg->cadLine()->endConstraint(), AssocConnectorTest::label(leg, "constraint"));
    EXPECT_EQ(leg->cadLine()->startRole(), nullptr);
    // Resolves the ends, so only from here on can the leg tell that it starts at the diamond.
    ASSERT_EQ(collection.prepareAll(), 0);
    EXPECT_TRUE(leg->startsAtDiamond());
    // The circle, like the texts, is at the class.
    EXPECT_EQ(symbolOf(leg->line()->startSymbol()), "none");
    // The kind is stored as the start's, yet the circle appears at the line's end, because that is
    // where the class is.
    EXPECT_EQ(symbolOf(leg->line()->endSymbol()), "circle filled");
    // "OMT" shows the stored list unchanged, where "UML" would give "1..*".
    EXPECT_EQ(AssocConnectorTest::label(leg, "constraint")->text(), "1+");
}

}  // namespace
}  // namespace pim
