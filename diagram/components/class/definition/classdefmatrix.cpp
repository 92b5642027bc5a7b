/*
 * Translates between the two texts of a class and the rows and cells of its matrix. The same
 * productions serve for checking and for building: parseAll hands them a null matrix to check
 * only. Building asks the matrix for rows, which either reuses old ones or comes back to newRow
 * and newCell here.
 */
#include "diagram/components/class/definition/classdefmatrix.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/class/definition/mtxclassattr.h"
#include "diagram/components/class/definition/mtxclassoper.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/nodes/reusecell.h"
#include "diagram/components/nodes/reuserow.h"
#include "diagram/image/ficompitemref.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

namespace {

// Every new row and cell gets its one label, of the "name_type" fact of its type.
template <class Component> Component *withNameLabel(Component *component)
{
    // A type without a fact, or whose fact lacks "name_type", yields a component without a label,
    // so readers of labels() must allow for an empty list.
    const CompFact *fact = CompKnowledgeDB::findCompFact(component->type());
    if (const LabelFact *labelFact = fact ? fact->findLabelFact("name_type") : nullptr)
        new HiddenLabel(component, labelFact);
    return component;
}

}  // namespace

FILabel *ClassDefMatrix::newLabel(const CompLabel &label, int copy)
{
    return new HiddenLabel(this, label, copy);
}

FIRow *ClassDefMatrix::newRow(const Row &row, int copy)
{
    return new ReuseRow(this, row, copy);
}

FICell *ClassDefMatrix::newCell(const Cell &cell, int copy)
{
    return new ReuseCell(this, cell, copy);
}

ReuseRow *ClassDefMatrix::newRow(const String &type, ReuseRow *after)
{
    return withNameLabel(new ReuseRow(this, type, after));
}

ReuseCell *ClassDefMatrix::newCell(ReuseRow *row, const String &type, ReuseCell *after)
{
    return withNameLabel(new ReuseCell(row, type, after));
}

int ClassDefMatrix::parseAll(const String &text, MtxProduction &production, ClassDefMatrix *matrix)
{
    // Success is judged by how far pos got: stopping at 6 of 10 characters gives -1, and an empty
    // text gives 0 without running the production. A production that returns 0 must have advanced
    // pos, or the loop would not end.
    unsigned pos = 0;
    while (pos < text.length() && production.parse(text, pos, matrix, nullptr) == 0) {}
    if (pos >= text.length()) return 0;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
    return -1;
}

int ClassDefMatrix::checkAttributes(const String &text)
{
    MtxClassAttr attribute;
    return parseAll(text, attribute, nullptr);
}

int ClassDefMatrix::checkOperations(const String &text)
{
    MtxClassOper operation;
    return parseAll(text, operation, nullptr);
}

int ClassDefMatrix::setContents(const String &attributes, const String &operations)
{
    // Both texts are checked first: a failing one would leave its rows half rebuilt and delete
    // every row after it, with its identity and properties.
    if (checkAttributes(attributes) != 0 || checkOperations(operations) != 0) return -1;
    beginReuse();
    MtxClassAttr attribute;
    MtxClassOper operation;
    // The result is held in a variable so that endReuse runs on either outcome and closes what
    // beginReuse started. Two empty texts pass and request no rows.
    const int built = parseAll(attributes, attribute, this) == 0 && parseAll(operations, operation, this) == 0 ? 0 : -1;
    endReuse();
    return built;
}

void ClassDefMatrix::getContents(String &attributes, String &operations)
{
    // Gathered apart: a String grows by reallocating at every append.
    std::string attributeText;
    std::string operationText;
    for (FIRow *row = firstRow(); row; row = row->next()) {
        // Any row that is not an "attribute" is written as an operation, so a new row type would
        // need its own branch here.
        if (row->type() == "attribute")
            OmtAttrParser::appendText(attributeText, row);
        else
            MtxClassOper::appendText(operationText, row);
    }
    attributes += String(attributeText);
    operations += String(operationText);
}

QualSpec ClassDefMatrix::classQualifier()
{
    return QualSpec(fileItemOf(diagram()));
}

}  // namespace pim
