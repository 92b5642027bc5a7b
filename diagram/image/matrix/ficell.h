#pragma once

// The record of a cell of a matrix image: its width, its row, and its neighbours in the row's
// chain of cells; each link is held as a pointer and as the neighbour's identity (what is
// saved). A move to where the cell already stands does nothing.
//
// Slots, after FIMatrixComponent's (0 to 10): 11 setRow, 12 setWidth, 13 unlink, 14 moveBefore,
// 15 moveAfter. The matrix editor's and the print document's cells derive from it and rely on
// this order; nothing may be inserted.
//
// On the wire: FIComponent's fields, then OBID rowId, OBID previousId, OBID nextId, float width.

#include "diagram/image/matrix/fimatrixcomponent.h"

namespace pim {

class Cell;
class FIRow;

class FICell : public FIMatrixComponent {
public:
    FICell();
    FICell(const FICell &other);
    FICell(const FICell &deleted, DeletionRecord);
    // Joins its row when the image holds it; the neighbours stay open until the matrix image
    // resolves them (resolveNeighbours).
    FICell(FIFileInfo *image, const Cell &cell, int copy);
    // A new cell of the row, right after `after` when that is one of the row's, else its first
    // cell; a row of another image is taken as none.
    FICell(FIFileInfo *image, const String &type, FIRow *row, FICell *after);
    FICell &operator=(const FICell &other);

    // Unlinks, leaves the row, then the deletion rule.
    ~FICell() override;
    void setState(int state) override;
    void *castTo(const std::type_info &type) override;
    // Moves the cell to another row (none: out of any), right after `after` there (none: its
    // first cell). Nothing for a row of another image.
    virtual void setRow(FIRow *row, FICell *after);
    // Only for a cell with a row, in an image.
    virtual void setWidth(float width);
    virtual void unlink();
    // Right before `before` (none: the row's last cell); nothing without a row or an image, for
    // itself, where the cell already stands, or for a cell of another row.
    virtual void moveBefore(FICell *before);
    // Right after `after` (none: the row's first cell), with the same guards.
    virtual void moveAfter(FICell *after);

    void setPrevious(FICell *previous);
    void setNext(FICell *next);
    // After loading: the neighbours the image found (chainlinks::resolve); nothing marked.
    void setLoadedLinks(FICell *previous, FICell *next);

    const OBID &rowId() const { return rowId_; }
    const OBID &previousId() const { return previousId_; }
    const OBID &nextId() const { return nextId_; }
    float width() const { return width_; }
    FICell *next() const { return next_; }
    FICell *previous() const { return previous_; }
    FIRow *row() const { return row_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FICell &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FICell &record);

private:
    bool mayMoveNear(const FICell *target) const;
    // Right after `after` on the row, or in front of its chain; no guard of being in place.
    void placeAfter(FICell *after);

    OBID rowId_;
    OBID previousId_;
    OBID nextId_;
    float width_ = 0;
    FICell *next_ = nullptr;  // not owned
    FICell *previous_ = nullptr;  // not owned
    FIRow *row_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const FICell &record);
MemRecStream &operator>>(MemRecStream &stream, FICell &record);

}  // namespace pim
