#pragma once

// The definition of a class in a class diagram, stored as a matrix of file type "cdm": one
// "attribute" or "method" row per attribute or operation, one "parameter" cell per parameter,
// each with a hidden "name_type" label holding its text and the items it names. The class
// symbol edits it as two texts:
//
//     ClassDefMatrix::checkAttributes(text)        // 0, or -1 after 251007
//     matrix.setContents(attributes, operations);   // rows and cells rebuilt, their identity kept
//     matrix.getContents(attributes, operations);   // the texts back, appended
//
// Rows and cells are reused by kind and name (ReuseMatrix), so an attribute or operation keeps
// its repository identity and properties as long as its name is still in the text.

#include "diagram/components/nodes/reusematrix.h"

namespace pim {

class MtxProduction;
class QualSpec;

class ClassDefMatrix : public ReuseMatrix {
public:
    FILabel *newLabel(const CompLabel &label, int copy) override;
    FIRow *newRow(const Row &row, int copy) override;
    FICell *newCell(const Cell &cell, int copy) override;
    ReuseRow *newRow(const String &type, ReuseRow *after) override;
    ReuseCell *newCell(ReuseRow *row, const String &type, ReuseCell *after) override;

    // 0 when the whole text parses; -1 after 251007.
    static int checkAttributes(const String &text);
    static int checkOperations(const String &text);
    // Rebuilds the rows and cells from both texts: 0; or -1 after 251007, when either text does
    // not parse, with no row or cell changed.
    int setContents(const String &attributes, const String &operations);
    // Appends the attribute rows' texts to one and the operation rows' texts to the other.
    void getContents(String &attributes, String &operations);
    // Runs the production from the start of the text to its end, building when a matrix is
    // given: 0, or -1 after 251007 when it stops before the end.
    static int parseAll(const String &text, MtxProduction &production, ClassDefMatrix *matrix);

    // What qualifies the names of the class's attributes and operations: the item of the file
    // version that holds the matrix (none while it is unbound).
    QualSpec classQualifier();
};

}  // namespace pim
