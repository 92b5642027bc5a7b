#pragma once

// One parameter of an operation: name [":" [type]] [","]. Building, it is a "parameter" cell of
// the operation's row, reused by name; the cell's label holds the parameter's text, the comma
// and the blanks after it included, with a "de" reference over the name and, when a type was
// written, a "cl" reference over it.

#include "diagram/components/class/definition/mtxproduction.h"

#include <string>

namespace pim {

class FICell;

class MtxOperParam : public MtxProduction {
public:
    int parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row) override;
    // Appends the text of the cell's first label.
    static void appendText(std::string &text, FICell *cell);

    int more = 0;  // the parameter ended with ","
};

}  // namespace pim
