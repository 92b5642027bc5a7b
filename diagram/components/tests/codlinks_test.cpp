// Links and messages of collaboration diagrams: stereotypes shown before the roles, roles
// scoped to the class at the other end, the qualifier's side and value, the n-ary leg's one
// role, label cycling; message texts parsed into references and properties, refused texts,
// and the arrowhead by direction and kind, kept when a message takes another's place.

#include "diagram/components/collaboration/edmessage.h"
#include "diagram/components/collaboration/nlinkconnector.h"
#include "diagram/components/collaboration/quallinkconnector.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/components/tests/codfixture.h"
#include "diagram/image/ficompitemref.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/lines/grhalfstickarrow.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/lines/grtriangle.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace pim {
namespace {

using testing::referencesOf;
using wire::raisedNumbers;

// Links and messages are built through the collection, changed by label text, property or point,
// and then read back from the stored side and the drawn side. Committing carries label texts into
// properties and references, while preparing brings the drawing in line with the properties, so
// the tests call one or the other before they compare. A label is both a stored record and a drawn
// text, which is why the same object is looked up with findLabel and found again in the
// association. The helpers leave their tool values set on the collection for whatever is made
// next.
struct CodLinksTest : testing::CodFixture {
    EditorComponent *instance(float x, const char *text) { return node("instance", FPoint(x, 0), text); }
    // The points are fixed whatever the ends are: (120, 20) is the middle of the right side of an
    // instance at the origin, which is 120 wide and 40 high. Callers place their components to
    // suit.
    LinkConnector *link(const char *type, EditorComponent *from, EditorComponent *to)
    {
        return rttiCast<LinkConnector>(connect(type, from, FPoint(120, 20), to, FPoint(300, 20)));
    }
    // This overload hides the fixture's message(), hence the qualified call. The tool values go in
    // first because the new message takes them when it is made, and each call makes its own host
    // link, so two messages never share a segment.
    EdMessage *message(const char *direction, const char *kind)
    {
        collection.newMessageDirection = direction;
        collection.newMessageType = kind;
        auto *host = connect("link", nullptr, FPoint(0, 0), nullptr, FPoint(200, 0));
        return rttiCast<EdMessage>(CodFixture::message(host));
    }
    // "(none)" keeps a missing label, or one of another class, apart from a label that is there
    // but has no prefix.
    static std::string prefixOf(FIComponent *link, const char *role)
    {
        auto *label = dynamic_cast<StSxMWLabel *>(link->findLabel(role));
        return label ? std::string(label->prefix().text().view()) : "(none)";
    }
};

TEST_F(CodLinksTest, StereotypesStandBetweenGuillemetsBeforeTheRolesAndAreStoredAsTyped)
{
    collection.newStartStereotype = "friend";
    LinkConnector *made = link("link", nullptr, nullptr);
    // The bytes C2 AB and C2 BB are the guillemets in UTF-8. The literal is split because the f of
    // "friend" is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(prefixOf(made, "role_start"), "\xC2\xAB"
                                            "friend\xC2\xBB ");
    EXPECT_EQ(prefixOf(made, "role_end"), "");
    EXPECT_EQ(made->getProperty("link_start_stereotype"), "friend");
    // The cast goes sideways from the stored label to its drawn text: the association must hold
    // the label object itself, not a copy of its text.
    EXPECT_EQ(made->association()->startRole(), dynamic_cast<GrText *>(made->findLabel("role_start")));
    EXPECT_EQ(made->association()->endRole(), dynamic_cast<GrText *>(made->findLabel("role_end")));

    // Angle brackets and quotes typed by the user are kept as they are, and the guillemets are put
    // around them.
    made->setProperty("link_end_stereotype", "<<x>> \"y\"");
    made->setProperty("link_start_stereotype", "");
    made->prepare();
    EXPECT_EQ(prefixOf(made, "role_start"), "");
    EXPECT_EQ(prefixOf(made, "role_end"), "\xC2\xAB<<x>> \"y\"\xC2\xBB ");
}

// The scopes cross over: for the link from person to company, role_start is qualified by the class
// of the company and role_end by that of the person.
TEST_F(CodLinksTest, RolesAreScopedToTheClassOfTheInstanceOrActorAtTheOtherEnd)
{
    EditorComponent *person = instance(0, "a : Person");
    EditorComponent *company = instance(400, "c : Company");
    EditorComponent *clerk = node("cod_actor", FPoint(400, 200), "Clerk");
    LinkConnector *employs = link("aggr_link", person, company);
    LinkConnector *serves = link("link", person, clerk);
    label(employs, "role_start")->setText("employer");
    label(employs, "role_end")->setText("employee");
    label(serves, "role_start")->setText("desk");
    collection.commitAll();
    collection.commitAll();  // a second commit keeps the scopes

    // Looks through all references of the label for the one of type "cl" instead of taking the
    // first. The label type is a parameter because an instance keeps its class in name_type and an
    // actor in name.
    const auto classOf = [](EditorComponent *end, const char *labelType) {
        for (FICompItemRef *itemRef : end->fiComponent()->findLabel(labelType)->itemRefs())
            if (itemRef->initialType() == "cl") return itemRef;
        // A lambda with a deduced return type needs the same type in every return, so a bare
        // nullptr would not compile here.
        return static_cast<FICompItemRef *>(nullptr);
    };
    // Takes the first reference without a check, so the role needs a text and a commit before this
    // is called.
    const auto roleRef = [](LinkConnector *of, const char *role) { return of->findLabel(role)->itemRefs().first(); };
    // Were the company's class reference null, the first comparison below could pass with null on
    // both sides.
    ASSERT_NE(classOf(company, "name_type"), nullptr);
    EXPECT_EQ(roleRef(employs, "role_start")->qualifyingRef(), classOf(company, "name_type"));
    EXPECT_EQ(roleRef(employs, "role_end")->qualifyingRef(), classOf(person, "name_type"));
    EXPECT_EQ(roleRef(serves, "role_start")->qualifyingRef(), classOf(clerk, "name"));
    EXPECT_TRUE(serves->findLabel("role_end")->itemRefs().isEmpty());  // no text, no reference
}

TEST_F(CodLinksTest, TheQualifierBoxGoesToTheSideWhereTheLineLeavesTheStartInstance)
{
    // The box spans x 10 to 130 and y 20 to 60. The point (10.00005, 20) lies at the top left
    // corner, where Left wins over Above although x is slightly off. A point 0.001 inside the top
    // edge already counts as no side, -1, so the tolerance lies between these distances.
    const FRectangle box(FPoint(10, 20), 120, 40);
    const struct {
        FPoint point;
        int side;
    } rows[] = {
        {FPoint(10, 40), GrQualAssoc::Left},
        {FPoint(10.00005f, 20), GrQualAssoc::Left},
        {FPoint(70, 20), GrQualAssoc::Above},
        {FPoint(130, 40), GrQualAssoc::Right},
        {FPoint(70, 60), GrQualAssoc::Below},
        {FPoint(70, 40), -1},
        {FPoint(70, 20.001f), -1},
    };
    for (const auto &row : rows) EXPECT_EQ(GrQualAssoc::sideOf(box, row.point), row.side);

    EditorComponent *start = instance(0, "k : Key");
    auto *qualified =
        rttiCast<QualLinkConnector>(connect("qualif_link", start, FPoint(0, 20), nullptr, FPoint(-200, 20)));
    GrQualAssoc *drawing = qualified->qualifiedAssociation();
    EXPECT_EQ(drawing->qualifier(), dynamic_cast<GrText *>(qualified->findLabel("qualifier")));
    qualified->setStartPoint(FPoint(0, 20));
    EXPECT_EQ(drawing->side(), GrQualAssoc::Left);
    // The end moves first, so that the line already leads upwards when the start is set. With the
    // instance at (0, 0), the start (60, 0) is the middle of its top edge and the box goes Above.
    qualified->setEndPoint(FPoint(60, -200));
    qualified->setStartPoint(FPoint(60, 0));
    EXPECT_EQ(drawing->side(), GrQualAssoc::Above);
}

TEST_F(CodLinksTest, TheQualifierTextIsStoredAtCommitAndAnEmptyOneRemovesIt)
{
    LinkConnector *qualified = link("qualif_aggr_link", nullptr, nullptr);
    label(qualified, "qualifier")->setText("account id");
    // The label text becomes the property only through commit(); setText() changes the label.
    qualified->commit();
    EXPECT_EQ(qualified->getProperty("qual_value"), "account id");
    label(qualified, "qualifier")->setText("");
    qualified->commit();
    // Asks for the property itself, since it must be gone and not merely hold an empty value.
    EXPECT_EQ(qualified->findProperty("qual_value"), nullptr);
}

// A new n-ary diamond, a plain node, has its name where it places its labels once the name is
// typed, as every other node does, wherever the diamond was made.
TEST_F(CodLinksTest, ANewDiamondPlacesItsNameWhenTheNameIsSet)
{
    // Two places, one with a negative x, show that the label's position does not depend on where
    // the diamond stands.
    for (const FPoint &at : {FPoint(200, 200), FPoint(-300, 40)}) {
        EditorComponent *diamond = node("nary_link", at, "meeting");
        auto *name = dynamic_cast<GrText *>(label(diamond, 0));
        ASSERT_NE(name, nullptr);
        // A copy, taken before placeLabels() may move the label; the positive width makes sure
        // that two empty boxes are not compared.
        const FRectangle typed = name->getBox();
        EXPECT_GT(typed.width, 0);
        rttiCast<EGraphNode>(diamond)->placeLabels();  // where the node puts its labels
        EXPECT_EQ(name->getBox(), typed) << at.x;
    }
}

TEST_F(CodLinksTest, AnNaryLegShowsItsRoleAndStereotypeAtTheInstanceEnd)
{
    collection.newStartStereotype = "member";
    EditorComponent *diamond = node("nary_link", FPoint(200, 200));
    EditorComponent *member = instance(0, "m : Member");
    // Both rows use the same points and differ only in which end is the diamond. The role changes
    // sides with them, so the types of the ends decide, not the geometry.
    const struct {
        EditorComponent *from, *to;
        bool atEnd;
    } rows[] = {{diamond, member, true}, {member, diamond, false}};
    for (const auto &row : rows) {
        auto *leg = rttiCast<NLinkConnector>(connect("nary_link_conn", row.from, FPoint(), row.to, FPoint(100, 100)));
        auto *role = dynamic_cast<GrText *>(leg->findLabel("role"));
        // The opposite side must be null, so the role is not drawn at both ends.
        EXPECT_EQ(leg->association()->endRole(), row.atEnd ? role : nullptr);
        EXPECT_EQ(leg->association()->startRole(), row.atEnd ? nullptr : role);
        EXPECT_EQ(prefixOf(leg, "role"), "\xC2\xAB"
                                         "member\xC2\xBB ");
        EXPECT_EQ(leg->primaryLabel(nullptr), leg->findLabel("role"));  // its only label
    }
}

// Forward runs name, role_end, role_start and back to name, with the qualifier between name and
// role_end if there is one; backward is the exact reverse.
TEST_F(CodLinksTest, LabelCyclingGoesNameRolesAndTheQualifierInTheirOrder)
{
    LinkConnector *plain = link("link", nullptr, nullptr);
    LinkConnector *qualified = link("qualif_link", nullptr, nullptr);
    const struct {
        LinkConnector *link;
        const char *given, *forward, *backward;
    } rows[] = {
        {plain, "", "role_end", "name"},
        {plain, "name", "role_end", "role_start"},
        {plain, "role_end", "role_start", "name"},
        {plain, "role_start", "name", "role_end"},
        {qualified, "", "qualifier", "name"},
        {qualified, "name", "qualifier", "role_start"},
        {qualified, "qualifier", "role_end", "name"},
        {qualified, "role_end", "role_start", "qualifier"},
        {qualified, "role_start", "name", "role_end"},
    };
    // An empty type stands for no label and gives null. The name has to be looked up on the
    // labelled segment, the other labels on the link itself.
    const auto find = [](LinkConnector *link, const std::string &type) -> FILabel * {
        if (type.empty()) return nullptr;
        return type == "name" ? link->labelledSegment()->findLabel("name") : link->findLabel(type.c_str());
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given);
        FILabel *given = find(row.link, row.given);
        EXPECT_EQ(row.link->primaryLabel(given), find(row.link, row.forward));
        EXPECT_EQ(row.link->secondaryLabel(given), find(row.link, row.backward));
    }
    EXPECT_EQ(plain->primaryLabel(qualified->findLabel("role_end")), nullptr);  // not its label
}

TEST_F(CodLinksTest, MessageTextsGiveTheirReferencesAndProperties)
{
    // References are listed as offset+length in the typed text: in the first row r is at 10, find
    // at 13 and key at 18. Blanks before a delimiter count towards the length, so "ping " is 12+5,
    // while the stored predecessors and sequence are trimmed to "A3" and "2.1". The colon of :=
    // does not end a sequence, as "x:=get" shows.
    const struct {
        const char *text;
        const char *references, *predecessors, *sequence;
    } rows[] = {
        {"A1,B2/1.2:r:=find(key,n)", "de r 10+1, pe find 13+4, de key 18+3, de n 22+1", "A1,B2", "1.2"},
        {"send()", "pe send 0+4", nullptr, nullptr},
        {"x=get", "de x 0+1, pe get 2+3", nullptr, nullptr},
        {"x:=get", "de x 0+1, pe get 3+3", nullptr, nullptr},
        {" A3 / 2.1 : ping ( a , b )", "pe ping 12+5, de a 19+2, de b 23+2", "A3", "2.1"},
        {"1.2:", "", nullptr, "1.2"},
        {"", "", nullptr, nullptr},
        {"= get", "pe get 2+3", nullptr, nullptr},
    };
    // One message serves all rows, so a text without predecessors or sequence must also remove the
    // properties that an earlier row left behind.
    auto *made = message("forward", "nested");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        ExceptionHandler::current()->clear();
        // The two calls report success differently: verify() returns 1 for an accepted text,
        // checkText() returns 0.
        EXPECT_EQ(made->verify("event", row.text), 1);
        EXPECT_EQ(made->checkText(row.text, 1), 0);
        EXPECT_TRUE(raisedNumbers().empty());
        const FILabel *text = made->fiComponent()->labels().first();
        EXPECT_EQ(text->value(), row.text);
        EXPECT_EQ(referencesOf(*text), row.references);
        EXPECT_EQ(made->findProperty("msg_pred") != nullptr, row.predecessors != nullptr);
        if (row.predecessors) {
            EXPECT_EQ(made->getProperty("msg_pred"), row.predecessors);
        }
        EXPECT_EQ(made->findProperty("msg_seq_expr") != nullptr, row.sequence != nullptr);
        if (row.sequence) {
            EXPECT_EQ(made->getProperty("msg_seq_expr"), row.sequence);
        }
    }
}

// A good text is stored and committed first, so that there is something a refusal could damage; it
// is compared only after all the refused texts.
TEST_F(CodLinksTest, ARefusedTextRaises251007AndKeepsTheStoredTextAndReferences)
{
    auto *made = message("forward", "nested");
    label(made, 0)->setText("ask(q)");
    made->commitLabels();
    const FILabel *text = made->fiComponent()->labels().first();
    for (const char *refused : {"f(x) g", "a/b/c", "f(x))", "x := := y", "f(x)\x01", "a\xC2\xAB:b)"}) {
        SCOPED_TRACE(refused);
        ExceptionHandler::current()->clear();
        EXPECT_EQ(made->verify("event", refused), 0);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{251007});
        // A text the user can correct is a MESSAGE, unlike the refusal of an unknown component
        // type, which is an ERROR.
        EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), MESSAGE);
        // Comes after the checks of the handler, so whatever this call raises cannot upset them.
        EXPECT_EQ(label(made, 0)->acceptText(refused), false);
    }
    EXPECT_EQ(text->value(), "ask(q)");
    EXPECT_EQ(referencesOf(*text), "pe ask 0+3, de q 4+1");
}

TEST_F(CodLinksTest, TheArrowheadFollowsTheDirectionAndTheKind)
{
    // Only the exact word "forward" puts the head at the end: "Forward" with a capital leaves it
    // at the start.
    const struct {
        const char *direction, *kind;
        bool atEnd;
        std::type_index symbol;
    } rows[] = {
        {"forward", "nested", true, typeid(GrTriangle)},
        {"forward", "flat", true, typeid(GrFullStickArrow)},
        {"forward", "asynchronous", true, typeid(GrHalfStickArrow)},
        {"backward", "nested", false, typeid(GrTriangle)},
        {"", "flat", false, typeid(GrFullStickArrow)},
        {"Forward", "", false, typeid(GrHalfStickArrow)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.direction) + " " + row.kind);
        EdMessage *made = message(row.direction, row.kind);
        GrLabeledLine &line = made->propagation()->line();
        GrLineSymbol *head = row.atEnd ? line.endSymbol() : line.startSymbol();
        // The type check below dereferences the head, and typeid on a null pointer would throw, so
        // a missing head ends the test here.
        ASSERT_NE(head, nullptr);
        EXPECT_EQ((row.atEnd ? line.startSymbol() : line.endSymbol()), nullptr);
        EXPECT_EQ(std::type_index(typeid(*head)), row.symbol);
        EXPECT_EQ(head->width(), 10);  // the message's default height
        EXPECT_EQ(head->length(), 10);
        EXPECT_EQ(head->pen(), &styles.pens[0]);
        EXPECT_EQ(head->brush(), &styles.brushes[0]);
        made->prepare();  // made once
        // The same address shows that prepare() kept the existing head instead of making another.
        EXPECT_EQ(row.atEnd ? line.endSymbol() : line.startSymbol(), head);
    }
}

TEST_F(CodLinksTest, AMessageTakingAnothersPlaceTakesItsDirectionKindAndArrowhead)
{
    EdMessage *replaced = message("forward", "nested");
    EdMessage *replacing = message("backward", "flat");
    // Starting as backward and flat, the replacing message differs from the other in both values,
    // so its head must change its side and its class, and the old head at the start must go.
    replacing->adoptGeometry(replaced);
    EXPECT_EQ(replacing->getProperty("msg_direction"), "forward");
    EXPECT_EQ(replacing->getProperty("msg_type"), "nested");
    GrLabeledLine &line = replacing->propagation()->line();
    EXPECT_EQ(line.startSymbol(), nullptr);
    EXPECT_NE(dynamic_cast<GrTriangle *>(line.endSymbol()), nullptr);

    EdMessage *empty = message("", "");
    replacing->adoptGeometry(empty);  // empty values remove the properties
    EXPECT_EQ(replacing->findProperty("msg_direction"), nullptr);
    // Without the properties the head falls back to a half stick arrow at the start. The reference
    // to the line is still the one taken before this second adoption, since only the line's
    // symbols are exchanged.
    EXPECT_NE(dynamic_cast<GrHalfStickArrow *>(line.startSymbol()), nullptr);
    EXPECT_EQ(line.endSymbol(), nullptr);
}

}  // namespace
}  // namespace pim
