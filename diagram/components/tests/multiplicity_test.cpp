// The multiplicity texts of association ends: one table of typed texts in each look against
// the stored list, the kind and the text shown; the kind of a bound compared byte by byte in any
// locale; and the scope a role name takes from the class at the other end.

#include "diagram/components/class/assocconstrparser.h"
#include "diagram/components/class/rolescope.h"
#include "diagram/components/tests/componentfixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace pim {
namespace {

using testing::ComponentFixture;
using testing::ScopedSetting;
using testing::TestComponent;

struct MultiplicityCase {
    const char *typed;
    const char *look;
    const char *kindBefore;
    const char *list;
    const char *kind;
    const char *shown;
};

const MultiplicityCase multiplicityCases[] = {
    {"1..*", "UML", "", "1+", "many", "1..*"},
    {"0..1,{ordered}", "UML", "", "{ordered}", "optional", "{ordered}, 0..1"},
    {"", "UML", "one", "", "many", "*"},
    {"*..5", "UML", "", "0-5", "many", "0..5"},
    {"2", "UML", "", "2", "many", "2"},
    {"1", "UML", "", "", "one", "1"},
    {"0", "UML", "", "0", "optional", "0"},
    // Two multiplicities keep every element, the keywords in the stored form.
    {"1, 0..1", "UML", "", "1,0-1", "optional", "1,0..1"},
    {"{ordered}1..*", "UML", "", "{ordered},1+", "many", "{ordered},1..*"},
    {"3..", "UML", "", "3+", "many", "3..*"},
    {"x..y", "UML", "", "x..y", "many", "x..y, *"},
    // Blank elements are left out, so that a second round keeps the text.
    {"{ordered},, ,", "UML", "", "{ordered}", "many", "{ordered}, *"},
    // A look that is neither converts as UML does.
    {"0..1", "Booch", "", "", "optional", "0..1"},
    // OMT stores the text as typed and keeps the kind.
    {"1+", "OMT", "one", "1+", "one", "1+"},
    {"0-1,{ordered}", "OMT", "", "0-1,{ordered}", "", "0-1,{ordered}"},
};

TEST(MultiplicityTest, ATypedTextIsStoredAsAListAndAKindAndShownInTheLook)
{
    for (const MultiplicityCase &c : multiplicityCases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.look);
        ScopedSetting look("Q5_diagram_look", c.look);
        String list;
        String kind(c.kindBefore);
        AssocConstrParser::storeTyped(c.typed, list, kind);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(AssocConstrParser::shownText(list, kind), c.shown);
    }
}

TEST(MultiplicityTest, BoundsCompareByteByByteWhateverTheLocale)
{
    // A collating locale would skip the "-" and find "-2" after "1".
    const char *previous = std::setlocale(LC_COLLATE, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_COLLATE, "en_US.UTF-8");
    MultSpec spec;
    spec.lower = "0";
    spec.upper = "-2";
    spec.isRange = 1;
    EXPECT_EQ(AssocConstrParser::kindOf(spec), "optional");
    spec.upper = "10";
    EXPECT_EQ(AssocConstrParser::kindOf(spec), "many");
    std::setlocale(LC_COLLATE, saved.c_str());
}

TEST(MultiplicityTest, HostileTextsConvertWithoutFailing)
{
    const std::string texts[] = {std::string(100000, ','), std::string(100000, '}'), std::string(100000, '.'),
                                 std::string("1\0..*", 5), "\xff\xfe..\x80",         std::string(1 << 20, '9') + "..*"};
    for (const std::string &text : texts) {
        String list, kind;
        AssocConstrParser::fromUml(String(text), list, kind);
        EXPECT_FALSE(kind.isEmpty());
        AssocConstrParser::toUml(list, kind);
    }
}

// An empty element between commas is no multiplicity: "1,," would be stored as kind "many" and
// shown as "1", and a list ending in one would lose it when read again, so that showing a text
// twice gave two texts.
TEST(MultiplicityTest, BlankElementsAreLeftOutAndAStoredTextComesBackTheSame)
{
    const struct {
        const char *typed;
        const char *list;
        const char *kind;
        const char *shown;
    } cases[] = {
        {"1,,", "", "one", "1"},
        {" ,0..1", "", "optional", "0..1"},
        {"u,,,,", "u", "many", "u, *"},
        {"1..*, ,{ordered}", "1+,{ordered}", "many", "1..*,{ordered}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        String list, kind;
        AssocConstrParser::fromUml(c.typed, list, kind);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(kind, c.kind);
        const String shown = AssocConstrParser::toUml(list, kind);
        EXPECT_EQ(shown, c.shown);
        String againList, againKind;
        AssocConstrParser::fromUml(shown, againList, againKind);
        EXPECT_EQ(AssocConstrParser::toUml(againList, againKind), shown);
    }
}

struct RoleScopeTest : ComponentFixture {
    TestComponent person{&image, "cad_class"};
    TestComponent association{&image, "association"};
    FILabel *name = new FILabel(&person, "name");
    FILabel *role = new FILabel(&association, "role_end");
};

TEST_F(RoleScopeTest, ARoleIsDefinedByTheNameOfTheClassAtTheOtherEndOnce)
{
    name->setValue("Person");
    FICompItemRef *className = new FICompItemRef(name, "cl", scopePhase, -1, -1);
    role->setValue("employer");
    FICompItemRef *roleName = new FICompItemRef(role, "de", scopeFile, -1, -1);
    scopeRoleByClass(role, &person);
    EXPECT_EQ(roleName->qualifyingRef(), className);
    image.commitChanges();
    scopeRoleByClass(role, &person);
    EXPECT_TRUE(image.itemRefChanges().isEmpty());

    // Without a class name nothing changes.
    TestComponent unnamed(&image, "cad_class");
    scopeRoleByClass(role, &unnamed);
    EXPECT_EQ(roleName->qualifyingRef(), className);
}

}  // namespace
}  // namespace pim
