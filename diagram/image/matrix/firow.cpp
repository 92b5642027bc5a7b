/*
 * Keeps a row record in the matrix image's one chain of rows and in its lists, and owns the row's
 * cells. The constructors enter the row in the image; links are made through chainlinks, whose
 * calls of setPrevious and setNext mark the row changed. Cells add and remove themselves through
 * addCell and removeCell, so the row only reads its list, except when its destructor deletes them.
 */
#include "diagram/image/matrix/firow.h"

#include "diagram/image/chainlinks.h"
#include "diagram/image/changelists.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/handleidentity.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/matrixcomponent.h"
#include "repository/content/row.h"

namespace pim {

FIRow::FIRow() = default;

FIRow::FIRow(const FIRow &other)
    : FIMatrixComponent(other), previousId_(other.previousId_), nextId_(other.nextId_), height_(other.height_)
{}

FIRow::FIRow(const FIRow &deleted, DeletionRecord)
    : FIMatrixComponent(deleted, deletionRecord), previousId_(deleted.previousId_), nextId_(deleted.nextId_),
      height_(deleted.height_)
{
    if (FIMatrix *matrix = deleted.matrix()) matrix->addRowChange(this);
}

FIRow::FIRow(FIFileInfo *image, const Row &row, int copy) : FIMatrixComponent(image, MatrixComponent(row), copy)
{
    if (!row.isNull()) {
        previousId_ = identityOf(row->previous());
        nextId_ = identityOf(row->next());
        height_ = row->height();
    }
    if (FIMatrix *matrix = this->matrix()) {
        matrix->addRow(this);
        if (state() != Unchanged) matrix->addRowChange(this);
    }
}

// The chain is linked before addRow, so firstRow cannot return the new row itself. With rows 1, 2,
// a new row after 1 gives 1, new, 2; without a usable `after`, new, 1, 2.
FIRow::FIRow(FIFileInfo *image, const String &type, FIRow *after) : FIMatrixComponent(image, "Row", type)
{
    FIMatrix *matrix = this->matrix();
    if (!matrix) return;
    if (after && after->fileInfo() == image)
        chainlinks::linkAfter(*this, *after);
    else if (FIRow *first = matrix->firstRow())
        chainlinks::linkInFront(*this, *first);
    matrix->addRow(this);
    matrix->addRowChange(this);
}

FIRow &FIRow::operator=(const FIRow &other)
{
    FIMatrixComponent::operator=(other);
    previousId_ = other.previousId_;
    nextId_ = other.nextId_;
    height_ = other.height_;
    next_ = nullptr;
    previous_ = nullptr;
    return *this;
}

// The loop ends because ~FICell takes the cell out of cells_ through its row_, so a cell listed
// here must point back to this row. The cells go while the row is still in the image, and state()
// is read after unlink, which can change it.
FIRow::~FIRow()
{
    while (!cells_.isEmpty()) delete cells_.first();
    unlink();
    FIMatrix *matrix = this->matrix();
    if (!matrix) return;
    matrix->removeRow(this);
    if (state() != Unchanged) matrix->removeRowChange(this);
    if (leavesDeletionRecord()) new FIRow(*this, deletionRecord);  // owned by rowChanges
}

void FIRow::setState(int state)
{
    followStep(moveState(state), matrix(), this, &FIMatrix::addRowChange, &FIMatrix::removeRowChange);
}

void *FIRow::castTo(const std::type_info &type)
{
    return castToSelfOr<FIRow, FIMatrixComponent>(this, type);
}

void FIRow::setHeight(float height)
{
    if (!fileInfo() || height == height_) return;
    height_ = height;
    setState(Changed);
}

void FIRow::unlink()
{
    chainlinks::unlink(*this);
}

// All rows of an image form one chain, so sharing the image is enough; a cell must share the row.
bool FIRow::mayMoveNear(const FIRow *target) const
{
    return fileInfo() && target != this && (!target || target->fileInfo() == fileInfo());
}

void FIRow::moveBefore(FIRow *before)
{
    if (!mayMoveNear(before) || before == next_) return;
    unlink();
    if (before) {
        chainlinks::linkBefore(*this, *before);
        return;
    }
    // The first row without a next, in the order the rows were made.
    for (FIRow *row : matrix()->rows()) {
        if (row != this && !row->next_) {
            chainlinks::linkBehind(*this, *row);
            return;
        }
    }
}

void FIRow::moveAfter(FIRow *after)
{
    if (!mayMoveNear(after) || after == previous_) return;
    unlink();
    if (after) {
        chainlinks::linkAfter(*this, *after);
        return;
    }
    // Looks for the chain's first row, as rows() is not in chain order. In A, B, C, moving C to
    // the front leaves A, B, finds A and gives C, A, B. This row has no previous once unlinked, so
    // it must be passed over.
    for (FIRow *row : matrix()->rows()) {
        if (row != this && !row->previous_) {
            chainlinks::linkInFront(*this, *row);
            return;
        }
    }
}

// Sets this side of the link only; the neighbour needs its own setNext, or the two records would
// be saved with links that disagree.
void FIRow::setPrevious(FIRow *previous)
{
    if (previous == previous_) return;
    previous_ = previous;
    previousId_ = previous ? previous->obid() : OBID();
    setState(Changed);
}

void FIRow::setNext(FIRow *next)
{
    if (next == next_) return;
    next_ = next;
    nextId_ = next ? next->obid() : OBID();
    setState(Changed);
}

FICell *FIRow::firstCell() const
{
    return chainlinks::end<FICell>(cells_, nullptr, true);
}

FICell *FIRow::lastCell() const
{
    return chainlinks::end<FICell>(cells_, nullptr, false);
}

// Does not call setState, so resolving a loaded chain leaves the rows out of the next save.
void FIRow::setLoadedLinks(FIRow *previous, FIRow *next)
{
    previous_ = previous;
    previousId_ = previous ? previous->obid() : OBID();
    next_ = next;
    nextId_ = next ? next->obid() : OBID();
}

ORB_ostream &operator<<(ORB_ostream &stream, const FIRow &record)
{
    stream << static_cast<const FIComponent &>(record) << record.previousId_ << record.nextId_;
    return stream << record.height_;
}

// Must read in the order the writer uses. Only identities are restored; the pointers and the list
// of cells are left as they are.
MemRecStream &operator>>(MemRecStream &stream, FIRow &record)
{
    stream >> static_cast<FIComponent &>(record);
    stream >> record.previousId_ >> record.nextId_ >> record.height_;
    return stream;
}

}  // namespace pim
