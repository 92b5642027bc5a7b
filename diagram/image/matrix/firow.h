#pragma once

// The record of a row of a matrix image: its height, its neighbours in the matrix's one chain of
// rows, and the cells it owns, whose own chain orders them. Each link is held as a pointer and
// as the neighbour's identity (what is saved); a row's next is Y exactly when Y's previous is
// that row. A move to where the row already stands does nothing.
//
// Slots, after FIMatrixComponent's (0 to 10): 11 setHeight, 12 unlink, 13 moveBefore,
// 14 moveAfter. The matrix editor's and the print document's rows derive from it and rely on
// this order; nothing may be inserted.
//
// On the wire: FIComponent's fields, then OBID previousId, OBID nextId, float height.

#include "diagram/image/matrix/fimatrixcomponent.h"

namespace pim {

class FICell;
class Row;

class FIRow : public FIMatrixComponent {
public:
    FIRow();
    FIRow(const FIRow &other);
    FIRow(const FIRow &deleted, DeletionRecord);
    // The neighbours stay open until the matrix image resolves them (resolveNeighbours).
    FIRow(FIFileInfo *image, const Row &row, int copy);
    // A new row right after `after` when that is of the image, else the first row.
    FIRow(FIFileInfo *image, const String &type, FIRow *after);
    FIRow &operator=(const FIRow &other);

    // Deletes the cells (each leaving its deletion record), unlinks, then the deletion rule.
    ~FIRow() override;
    void setState(int state) override;
    void *castTo(const std::type_info &type) override;
    virtual void setHeight(float height);
    virtual void unlink();
    // Right before `before` (none: the last row); nothing outside an image, for itself, where
    // the row already stands, or for a row of another image.
    virtual void moveBefore(FIRow *before);
    // Right after `after` (none: the first row), with the same guards.
    virtual void moveAfter(FIRow *after);

    void setPrevious(FIRow *previous);
    void setNext(FIRow *next);
    FICell *firstCell() const;
    FICell *lastCell() const;
    void addCell(FICell *cell) { cells_.append(cell); }
    void removeCell(FICell *cell) { cells_.remove(cell); }
    // After loading: the neighbours the image found (chainlinks::resolve); nothing marked.
    void setLoadedLinks(FIRow *previous, FIRow *next);

    const OBID &previousId() const { return previousId_; }
    const OBID &nextId() const { return nextId_; }
    float height() const { return height_; }
    FIRow *next() const { return next_; }
    const VtList<FICell> &cells() const { return cells_; }
    FIRow *previous() const { return previous_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FIRow &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FIRow &record);

private:
    bool mayMoveNear(const FIRow *target) const;

    OBID previousId_;
    OBID nextId_;
    float height_ = 0;
    FIRow *next_ = nullptr;  // not owned
    VtList<FICell> cells_;  // owned
    FIRow *previous_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const FIRow &record);
MemRecStream &operator>>(MemRecStream &stream, FIRow &record);

}  // namespace pim
