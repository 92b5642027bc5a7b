// The class definition matrix and the multiplicity texts on any text. The first byte picks the
// visibility setting; the rest is the attribute text, up to a 0x1E byte, and the operation
// text. Checking and building must agree; a built matrix gives its texts back, and building
// from those once more gives the same texts and rows, every named row and cell keeping its
// record, and every reference lies inside its label's text. The whole text is also converted
// as a typed multiplicity: the conversions never fail, and a second round changes nothing; and
// as a stored list (what the "OMT" look stores as typed, or a file holds), shown in the UML look
// under each kind and typed again.

#include "diagram/components/class/assocconstrparser.h"
#include "diagram/components/class/definition/classdefmatrix.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "diagram/image/matrix/firow.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "repository/content/fixedlevelcontext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pim;

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

struct Component {
    const FIComponent *record;
    bool named;  // known by a reference in a row that is, so a pass must keep it
    std::string type;
    std::string text;
};

void requireReferencesInside(const FIComponent *component)
{
    for (const FILabel *label : component->labels())
        for (const FICompItemRef *itemRef : label->itemRefs()) {
            require(itemRef->nameBegin() >= 0 && itemRef->nameLength() >= 0);
            require(itemRef->nameBegin() + itemRef->nameLength() <= int(label->value().length()));
        }
}

// Whether the component is known by a name: a reference of the item type its kind is reused by.
bool isNamed(const FIComponent *component, const FILabel *label)
{
    const char *keyType = component->type() == "method" ? "pe" : "de";
    if (!label) return false;
    for (const FICompItemRef *itemRef : label->itemRefs())
        if (itemRef->initialType() == keyType) return true;
    return false;
}

Component described(const FIComponent *component, bool rowNamed)
{
    const FILabel *label = component->labels().isEmpty() ? nullptr : component->labels().first();
    requireReferencesInside(component);
    return {component, rowNamed && isNamed(component, label), std::string(component->type().view()),
            label ? std::string(label->value().view()) : std::string()};
}

std::vector<Component> componentsOf(const ClassDefMatrix &matrix)
{
    std::vector<Component> components;
    for (FIRow *row = matrix.firstRow(); row; row = row->next()) {
        components.push_back(described(row, true));
        const bool rowNamed = components.back().named;
        for (FICell *cell = row->firstCell(); cell; cell = cell->next())
            components.push_back(described(cell, rowNamed));
    }
    return components;
}

void requireSameComponents(const std::vector<Component> &before, const std::vector<Component> &after)
{
    require(before.size() == after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        require(before[i].type == after[i].type && before[i].text == after[i].text);
        if (before[i].named) require(before[i].record == after[i].record);
    }
}

void fuzzMatrix(const String &attributes, const String &operations)
{
    ClassDefMatrix matrix;
    const bool checked =
        ClassDefMatrix::checkAttributes(attributes) == 0 && ClassDefMatrix::checkOperations(operations) == 0;
    const bool built = matrix.setContents(attributes, operations) == 0;
    require(checked == built);
    if (!built) {
        require(matrix.rows().isEmpty());
        return;
    }
    String firstAttributes, firstOperations;
    matrix.getContents(firstAttributes, firstOperations);
    const std::vector<Component> first = componentsOf(matrix);
    require(matrix.setContents(firstAttributes, firstOperations) == 0);
    String secondAttributes, secondOperations;
    matrix.getContents(secondAttributes, secondOperations);
    require(secondAttributes == firstAttributes && secondOperations == firstOperations);
    requireSameComponents(first, componentsOf(matrix));
}

void fuzzMultiplicity(const String &typed)
{
    String list, kind;
    AssocConstrParser::fromUml(typed, list, kind);
    require(!kind.isEmpty());
    String againList, againKind;
    AssocConstrParser::fromUml(AssocConstrParser::toUml(list, kind), againList, againKind);
    String stableList, stableKind;
    const String shown = AssocConstrParser::toUml(againList, againKind);
    AssocConstrParser::fromUml(shown, stableList, stableKind);
    require(stableList == againList && stableKind == againKind);
    require(AssocConstrParser::toUml(stableList, stableKind) == shown);
}

void fuzzStoredList(const String &list)
{
    for (const char *kind : {"one", "many", "optional", ""}) fuzzMultiplicity(AssocConstrParser::toUml(list, kind));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    static FixedLevelContext context;  // at no level: the plain visibility setting counts
    initAllKnowledge();
    Q5Environment::current()->define("Q5_show_visibility", (data[0] & 1) ? "1" : "0", 0, false);
    const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t split = input.find('\x1e');
    const String attributes(input.substr(0, split));
    const String operations(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    fuzzMatrix(attributes, operations);
    fuzzMultiplicity(String(input));
    fuzzStoredList(String(input));
    ExceptionHandler::current()->clear();
    return 0;
}
