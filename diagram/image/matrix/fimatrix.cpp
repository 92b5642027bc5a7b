/*
 * Holds the rows and cells of one matrix, fills them from a single load reply and sends the
 * collected changes back in a single save. Loading runs through loadContents: fetch the reply,
 * refuse it if a part is named twice, make the records through the virtual factories, then resolve
 * the links, since a neighbour may be made later than the record that names it. The records enter
 * and leave the lists themselves, from their constructors, setState and destructors, so those
 * lists must outlive the records.
 */
#include "diagram/image/matrix/fimatrix.h"

#include "diagram/image/chainlinks.h"
#include "diagram/image/changelists.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/itemdelta.h"
#include "diagram/image/imagemessages.h"
#include "diagram/image/loadorder.h"
#include "repository/content/matrixcomponent.h"
#include "repository/content/cell.h"
#include "repository/content/compitemref.h"
#include "repository/content/complabel.h"
#include "repository/content/filechange.h"
#include "repository/content/row.h"
#include "repository/model/propertyvalue.h"

#include <vector>

namespace pim {

// One reply of the server, with the records made for its rows and cells at the same positions. An
// entry is null when its factory made no record.
struct FIMatrix::Loaded {
    ORB_Sequence<Row> rows;
    ORB_Sequence<Cell> cells;
    ORB_Sequence<CompLabel> labels;
    ORB_Sequence<CompItemRef> itemRefs;
    ORB_Sequence<PropertyValue> properties;
    std::vector<FIRow *> rowRecords;
    std::vector<FICell *> cellRecords;
};

FIMatrix::FIMatrix() = default;

// Clears while the row and cell lists still exist, because the destructors of the records reach
// back into them. A virtual call made here would not reach a derived clear anyway.
FIMatrix::~FIMatrix()
{
    FIMatrix::clear();
}

void FIMatrix::clear()
{
    // Quitting needs the bound handle, so it comes before matrix_ is reset.
    if (!matrix_.isNull() && editing() == 1) matrix_->quit();
    matrix_ = Matrix();
    FIFileInfo::clear();
}

int FIMatrix::save()
{
    if (refuseSave() != 0) return -1;
    const ORB_RecordList<FIRow> rows = newestFirst(rowChanges_);
    const ORB_RecordList<FICell> cells = newestFirst(cellChanges_);
    const ORB_RecordList<FILabel> labels = newestFirst(labelChanges());
    const ORB_RecordList<FICompItemRef> itemRefs = newestFirst(itemRefChanges());
    const ORB_RecordList<FIProperty> properties = newestFirst(propertyChanges());
    ORB_Sequence<ItemDelta> itemChanges;
    // A failed call returns before commitChanges, so the changes stay listed and a later save can
    // send them again.
    if (matrix_->saveMatrix(rows, cells, labels, itemRefs, properties, itemChanges) != 0) return -1;
    applyItemDeltas(itemChanges);
    commitChanges();
    return 0;
}

// The handle is tried as one kind after another, and the first kind that fits decides: a component
// without a record here gives null and is not looked for among the labels.
FIPart *FIMatrix::findPart(const DiagramPart &part)
{
    if (part.isNull()) return nullptr;
    const ORB_object object(part);
    if (const Component component{object}; !component.isNull()) return findComponent(component);
    if (const CompLabel label{object}; !label.isNull()) return findLabel(label);
    if (const CompItemRef itemRef{object}; !itemRef.isNull()) return findItemRef(itemRef);
    return nullptr;
}

Diagram FIMatrix::diagram()
{
    return matrix_;
}

void FIMatrix::releaseChanges()
{
    releaseChangeList(rowChanges_);
    releaseChangeList(cellChanges_);
    rows_.clear();
    cells_.clear();
    FIFileInfo::releaseChanges();
}

// Unlike releaseChanges, this leaves rows_ and cells_ filled: the records live on after a save and
// must still be found.
void FIMatrix::commitChanges()
{
    commitChangeList(rowChanges_);
    commitChangeList(cellChanges_);
    FIFileInfo::commitChanges();
}

int FIMatrix::read(const Matrix &matrix)
{
    return readDiagram(matrix_, matrix, [this](const Matrix &other, int copy) { return loadContents(other, copy); });
}

int FIMatrix::load(const Matrix &matrix)
{
    return loadDiagram(matrix_, matrix, [this](const Matrix &bound, int copy) { return loadContents(bound, copy); });
}

int FIMatrix::edit(const Matrix &matrix)
{
    return editDiagram(matrix_, matrix, [this](const Matrix &diagram) { return load(diagram); });
}

int FIMatrix::attachEdited(const Matrix &matrix)
{
    return attachEditedDiagram(matrix_, matrix);
}

FIMatrixComponent *FIMatrix::findMatrixPart(const MatrixComponent &component)
{
    if (component.isNull()) return nullptr;
    const ORB_object object(component);
    if (const Row row{object}; !row.isNull()) return findRow(row);
    if (const Cell cell{object}; !cell.isNull()) return findCell(cell);
    return nullptr;
}

FIRow *FIMatrix::findRow(const Row &row)
{
    return row.isNull() ? nullptr : rows_.newest(identityOf(row));
}

FICell *FIMatrix::findCell(const Cell &cell)
{
    return cell.isNull() ? nullptr : cells_.newest(identityOf(cell));
}

void FIMatrix::applyChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems,
                            const ORB_Sequence<FileChange> &fileChanges)
{
    renameDiagram(matrix_, fileChanges);
    applyItemChanges(ref, newSpacedName, changedItems);
}

int FIMatrix::loadContents(const Matrix &matrix, int copy)
{
    // Taken before any record is made: afterwards the loaded rows stand in the same list, with a
    // chain end of their own. If the image holds 1, 2 and the reply brings 3, 4, this is row 2,
    // and joining row 3 behind it gives 1, 2, 3, 4.
    FIRow *lastBefore = lastRow();
    Loaded loaded;
    if (matrix.isNull() ||
        matrix->loadMatrix(loaded.rows, loaded.cells, loaded.labels, loaded.itemRefs, loaded.properties) != 0)
        return -1;
    // Checked across all five sequences before the first record is made, so a refused reply adds
    // nothing to the image.
    if (namesAPartTwice(loaded.rows, loaded.cells, loaded.labels, loaded.itemRefs, loaded.properties)) {
        imagemessages::raiseRefusal(imagemessages::partTwice, imagemessages::cannotLoad, messageNameOf(matrix));
        return -1;
    }
    makeRecords(loaded, copy);
    FIRow *firstLoaded = resolveRows(loaded);
    resolveCells(loaded);
    // The rows read follow the rows the image held.
    if (lastBefore && firstLoaded && lastBefore != firstLoaded) chainlinks::linkBehind(*firstLoaded, *lastBefore);
    return 0;
}

// Rows before the cells that find them, parts before their labels, labels before their item
// references, properties last; then the references are linked to their qualifiers, from the
// last made back (the sequence's order).
void FIMatrix::makeRecords(Loaded &loaded, int copy)
{
    loaded.rowRecords = recordsOf<FIRow>(loaded.rows, [&](const Row &row) { return newRow(row, copy); });
    loaded.cellRecords = recordsOf<FICell>(loaded.cells, [&](const Cell &cell) { return newCell(cell, copy); });
    makeLabelRecords(loaded.labels, loaded.itemRefs, loaded.properties, copy);
}

// The loaded rows' links, from the last element of the sequence back; the first of them in the
// sequence that had no previous is the one the rows already held are joined to. A link that its
// neighbour does not return (inconsistent data) is dropped.
FIRow *FIMatrix::resolveRows(const Loaded &loaded)
{
    FIRow *firstLoaded = nullptr;
    const auto findRow = [this](const OBID &id) { return this->findRow(Row(id)); };
    for (auto at = loaded.rowRecords.rbegin(); at != loaded.rowRecords.rend(); ++at) {
        if (!*at) continue;
        // previousId is read before resolve, which clears the identity of a neighbour it cannot
        // find; such a row would then pass for a first one. As the loop runs backwards, the lowest
        // position wins: if elements 0 and 2 both have no previous, element 2 is set first and
        // element 0 replaces it.
        if ((*at)->previousId() == OBID::nil) firstLoaded = *at;
        chainlinks::resolve(**at, findRow);
    }
    // A second pass, because whether a neighbour returns the link can be judged only once the
    // links of both are set.
    for (FIRow *row : loaded.rowRecords)
        if (row) chainlinks::dropOneSided(*row);
    return firstLoaded && !firstLoaded->previous() ? firstLoaded : nullptr;
}

// The same two passes as for the rows. No first cell is returned, since only the rows are joined
// to what the image held.
void FIMatrix::resolveCells(const Loaded &loaded)
{
    const auto findCell = [this](const OBID &id) { return this->findCell(Cell(id)); };
    for (auto at = loaded.cellRecords.rbegin(); at != loaded.cellRecords.rend(); ++at)
        if (*at) chainlinks::resolve(**at, findCell);
    for (FICell *cell : loaded.cellRecords)
        if (cell) chainlinks::dropOneSided(*cell);
}

FIRow *FIMatrix::newRow(const Row &row, int copy)
{
    return new FIRow(this, row, copy);  // owned by the image's components
}

FICell *FIMatrix::newCell(const Cell &cell, int copy)
{
    return new FICell(this, cell, copy);  // owned by the image's components
}

FIRow *FIMatrix::firstRow() const
{
    return chainlinks::end(rows(), nullptr, true);
}

FIRow *FIMatrix::lastRow() const
{
    return chainlinks::end(rows(), nullptr, false);
}

// Deletion records are not entered here, only in rowChanges_, so findRow and the chain's ends do
// not meet deleted rows.
void FIMatrix::addRow(FIRow *row)
{
    rows_.append(row);
}

void FIMatrix::removeRow(FIRow *row)
{
    rows_.remove(row);
}

void FIMatrix::addCell(FICell *cell)
{
    cells_.append(cell);
}

void FIMatrix::removeCell(FICell *cell)
{
    cells_.remove(cell);
}

void FIMatrix::removeRowChange(FIRow *row)
{
    removeEntry(rowChanges_, row);
}

void FIMatrix::removeCellChange(FICell *cell)
{
    removeEntry(cellChanges_, cell);
}

}  // namespace pim
