#pragma once

// The file image of a diagram stored as a matrix: one chain of rows, each row a chain of cells,
// with labels, item references and properties. It binds a repository Matrix, loads it whole in
// one remote call ("loadMatrix", and the attached property information's "loadProperties"), adds
// copies of another matrix's rows after its own, opens it for editing, and saves every change in
// one call ("saveMatrix"), binding the item references the server reports. It is the graph
// image's twin (FIGraph) up to slot 18.
//
// Slots: FIFileInfo's 0 to 14, then 15 read, 16 load, 17 edit, 18 attachEdited,
// 19 findMatrixPart, 20 findRow, 21 findCell, 22 applyChanges, 23 loadContents, 24 newRow,
// 25 newCell. The matrix editor and the print document structure derive from it and override
// the new… factories (through which alone loading and reading make records) and other slots, so
// nothing may be inserted.

#include "diagram/image/fifileinfo.h"
#include "diagram/image/identityindexedlist.h"
#include "repository/content/matrix.h"

namespace pim {

class Cell;
class FICell;
class FIMatrixComponent;
class FIRow;
class MatrixComponent;
class Row;
struct FileChange;

class FIMatrix : public FIFileInfo {
public:
    FIMatrix();

    ~FIMatrix() override;
    void clear() override;
    int save() override;
    FIPart *findPart(const DiagramPart &part) override;
    Diagram diagram() override;
    void releaseChanges() override;
    void commitChanges() override;

    // The messages and results of FIGraph's operations of the same names.
    virtual int read(const Matrix &matrix);
    virtual int load(const Matrix &matrix);
    virtual int edit(const Matrix &matrix);
    virtual int attachEdited(const Matrix &matrix);
    virtual FIMatrixComponent *findMatrixPart(const MatrixComponent &component);
    virtual FIRow *findRow(const Row &row);
    virtual FICell *findCell(const Cell &cell);
    virtual void applyChanges(const Item &ref, const String &newSpacedName,
                              const ORB_Sequence<ItemChange> &changedItems,
                              const ORB_Sequence<FileChange> &fileChanges);
    // The rows loaded follow the rows the image held already (the one join that is marked).
    virtual int loadContents(const Matrix &matrix, int copy);
    virtual FIRow *newRow(const Row &row, int copy);
    virtual FICell *newCell(const Cell &cell, int copy);

    // The ends of the chain of rows (as FIConnector's of its segments).
    FIRow *firstRow() const;
    FIRow *lastRow() const;

    // The lists' helpers, for the records.
    void addRow(FIRow *row);
    void removeRow(FIRow *row);
    void addCell(FICell *cell);
    void removeCell(FICell *cell);
    void addRowChange(FIRow *row) { rowChanges_.append(row); }
    void removeRowChange(FIRow *row);
    void addCellChange(FICell *cell) { cellChanges_.append(cell); }
    void removeCellChange(FICell *cell);

    const Matrix &matrix() const { return matrix_; }
    const VtList<FIRow> &rows() const { return rows_.list(); }
    const VtList<FICell> &cells() const { return cells_.list(); }
    const VtList<FIRow> &rowChanges() const { return rowChanges_; }
    const VtList<FICell> &cellChanges() const { return cellChanges_; }

private:
    struct Loaded;
    void makeRecords(Loaded &loaded, int copy);
    FIRow *resolveRows(const Loaded &loaded);
    void resolveCells(const Loaded &loaded);

    Matrix matrix_;
    VtList<FICell> cellChanges_;  // owns the deletion records
    VtList<FIRow> rowChanges_;  // owns the deletion records
    IdentityIndexedList<FICell> cells_;
    IdentityIndexedList<FIRow> rows_;
};

}  // namespace pim
