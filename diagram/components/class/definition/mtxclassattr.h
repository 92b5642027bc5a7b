#pragma once

// The attribute text of a class: one attribute after another (OmtAttrParser), each in an
// "attribute" row of the class definition matrix, its name qualified by the class.

#include "diagram/components/class/definition/mtxproduction.h"
#include "diagram/components/class/omtattrparser.h"

namespace pim {

class MtxClassAttr : public MtxProduction, public OmtAttrParser {
public:
    int parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row) override;
    FIComponent *rowFor(const String &name) override;
    QualSpec qualifier() override;

    ClassDefMatrix *matrix = nullptr;  // the matrix of the current parse; not owned
};

}  // namespace pim
