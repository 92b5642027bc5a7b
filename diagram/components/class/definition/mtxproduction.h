#pragma once

// One production of the grammar of a class's attribute and operation texts. Without a matrix
// it only checks the text; with one it also builds the matrix's rows and cells, their labels,
// item references and properties.

namespace pim {

class ClassDefMatrix;
class ReuseRow;
class String;

class MtxProduction {
public:
    virtual ~MtxProduction() = default;
    // 0 when the production accepted text at pos and moved pos past it; -1 when not.
    virtual int parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row) = 0;
};

}  // namespace pim
