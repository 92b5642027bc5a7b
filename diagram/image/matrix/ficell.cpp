/*
 * Ties a cell record to its row's list of cells, to the matrix image's index of cells and, while
 * it has something to save, to the image's list of cell changes. Constructors enter the record
 * there and the destructor takes it out. Neighbour links go through chainlinks; setPrevious and
 * setNext mark the cell changed, setLoadedLinks does not. A move unlinks the cell first and then
 * links it at the new place, for which row_ must already be set.
 */
#include "diagram/image/matrix/ficell.h"

#include "diagram/image/chainlinks.h"
#include "diagram/image/changelists.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/handleidentity.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/matrixcomponent.h"
#include "repository/content/cell.h"
#include "repository/content/row.h"

namespace pim {

FICell::FICell() = default;

FICell::FICell(const FICell &other)
    : FIMatrixComponent(other), rowId_(other.rowId_), previousId_(other.previousId_), nextId_(other.nextId_),
      width_(other.width_)
{}

// Enters the list of changes alone, not the row or the index of cells, so findCell cannot return a
// cell that is gone.
FICell::FICell(const FICell &deleted, DeletionRecord)
    : FIMatrixComponent(deleted, deletionRecord), rowId_(deleted.rowId_), previousId_(deleted.previousId_),
      nextId_(deleted.nextId_), width_(deleted.width_)
{
    if (FIMatrix *matrix = deleted.matrix()) matrix->addCellChange(this);
}

FICell::FICell(FIFileInfo *image, const Cell &cell, int copy) : FIMatrixComponent(image, MatrixComponent(cell), copy)
{
    if (!cell.isNull()) {
        rowId_ = identityOf(cell->row());
        previousId_ = identityOf(cell->previous());
        nextId_ = identityOf(cell->next());
        width_ = cell->width();
    }
    FIMatrix *matrix = this->matrix();
    if (!matrix) return;
    // findRow sees only rows already made, so the row's record must exist before its cell's. The
    // found record's own identity replaces the one read, so rowId_ names the row actually joined.
    if ((row_ = matrix->findRow(Row(rowId_)))) {
        row_->addCell(this);
        rowId_ = row_->obid();
    }
    matrix->addCell(this);
    if (state() != Unchanged) matrix->addCellChange(this);
}

FICell::FICell(FIFileInfo *image, const String &type, FIRow *row, FICell *after)
    : FIMatrixComponent(image, "Cell", type)
{
    if (row && row->fileInfo() == image) {
        row_ = row;
        rowId_ = row->obid();
        // Linking comes before addCell, so firstCell cannot come upon the new cell itself. In a
        // row A, B, a new cell after A gives A, new, B; without a usable `after`, new, A, B.
        if (after && after->row_ == row)
            chainlinks::linkAfter(*this, *after);
        else if (FICell *first = row->firstCell())
            chainlinks::linkInFront(*this, *first);
        row->addCell(this);
    }
    if (FIMatrix *matrix = this->matrix()) {
        matrix->addCell(this);
        matrix->addCellChange(this);
    }
}

FICell &FICell::operator=(const FICell &other)
{
    FIMatrixComponent::operator=(other);
    rowId_ = other.rowId_;
    previousId_ = other.previousId_;
    nextId_ = other.nextId_;
    width_ = other.width_;
    next_ = nullptr;
    previous_ = nullptr;
    row_ = nullptr;
    return *this;
}

// unlink comes first because it can change the cell's state, and state() then decides whether the
// change list must let go of the cell. rowId_ stays as it was, so the deletion record still names
// the row.
FICell::~FICell()
{
    unlink();
    if (row_) row_->removeCell(this);
    FIMatrix *matrix = this->matrix();
    if (!matrix) return;
    matrix->removeCell(this);
    if (state() != Unchanged) matrix->removeCellChange(this);
    if (leavesDeletionRecord()) new FICell(*this, deletionRecord);  // owned by cellChanges
}

void FICell::setState(int state)
{
    followStep(moveState(state), matrix(), this, &FIMatrix::addCellChange, &FIMatrix::removeCellChange);
}

void *FICell::castTo(const std::type_info &type)
{
    return castToSelfOr<FICell, FIMatrixComponent>(this, type);
}

// The cell joins the new row right after `after` or as its first cell, whatever it was before:
// a cell arriving in a row is never in place there.
void FICell::setRow(FIRow *row, FICell *after)
{
    if (row && row->fileInfo() != fileInfo()) return;
    unlink();
    if (row_) row_->removeCell(this);
    row_ = row;
    if (!row) {
        rowId_ = OBID();
        return;
    }
    rowId_ = row->obid();
    row->addCell(this);
    if (!after || after->row_ == row) placeAfter(after);
}

void FICell::setWidth(float width)
{
    if (!row_ || !fileInfo() || width == width_) return;
    width_ = width;
    setState(Changed);
}

void FICell::unlink()
{
    chainlinks::unlink(*this);
}

bool FICell::mayMoveNear(const FICell *target) const
{
    return row_ && fileInfo() && target != this && (!target || target->row_ == row_);
}

void FICell::moveBefore(FICell *before)
{
    if (!mayMoveNear(before) || before == next_) return;
    unlink();
    if (before) {
        chainlinks::linkBefore(*this, *before);
        return;
    }
    // The list is not kept in chain order, so the last cell is searched for. In A, B, C, moving A
    // to the end leaves B, C, finds C and gives B, C, A. The unlinked cell has no next either,
    // hence the test against `this`.
    for (FICell *cell : row_->cells()) {
        if (cell != this && !cell->next_) {
            chainlinks::linkBehind(*this, *cell);
            return;
        }
    }
}

void FICell::moveAfter(FICell *after)
{
    if (!mayMoveNear(after) || after == previous_) return;
    unlink();
    placeAfter(after);
}

// setRow comes here and not to moveAfter because its cell is already unlinked: with previous_
// null, moveAfter(nullptr) would take it for the first cell and link nothing.
void FICell::placeAfter(FICell *after)
{
    if (after && after->row_ == row_) {
        chainlinks::linkAfter(*this, *after);
        return;
    }
    for (FICell *cell : row_->cells()) {
        if (cell != this && !cell->previous_) {
            chainlinks::linkInFront(*this, *cell);
            return;
        }
    }
}

void FICell::setPrevious(FICell *previous)
{
    if (previous == previous_) return;
    previous_ = previous;
    previousId_ = previous ? previous->obid() : OBID();
    setState(Changed);
}

void FICell::setNext(FICell *next)
{
    if (next == next_) return;
    next_ = next;
    nextId_ = next ? next->obid() : OBID();
    setState(Changed);
}

// A null neighbour clears the stored identity too, so a link that found no record is not kept.
void FICell::setLoadedLinks(FICell *previous, FICell *next)
{
    previous_ = previous;
    previousId_ = previous ? previous->obid() : OBID();
    next_ = next;
    nextId_ = next ? next->obid() : OBID();
}

ORB_ostream &operator<<(ORB_ostream &stream, const FICell &record)
{
    stream << static_cast<const FIComponent &>(record) << record.rowId_ << record.previousId_ << record.nextId_;
    return stream << record.width_;
}

MemRecStream &operator>>(MemRecStream &stream, FICell &record)
{
    stream >> static_cast<FIComponent &>(record);
    stream >> record.rowId_ >> record.previousId_ >> record.nextId_ >> record.width_;
    return stream;
}

}  // namespace pim
