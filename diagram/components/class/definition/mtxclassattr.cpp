/*
 * Links the attribute parser to the class matrix, which parse stores for rowFor and qualifier.
 */
#include "diagram/components/class/definition/mtxclassattr.h"

#include "diagram/components/class/definition/classdefmatrix.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/nodes/reuserow.h"

namespace pim {

int MtxClassAttr::parse(const String &text, unsigned &pos, ClassDefMatrix *building, ReuseRow *)
{
    // Must be set before parsing: rowFor and qualifier dereference it, so they need a building
    // parse.
    matrix = building;
    return OmtAttrParser::parse(text, pos, building != nullptr);
}

FIComponent *MtxClassAttr::rowFor(const String &name)
{
    return matrix->reuseRow("attribute", name, "de");
}

QualSpec MtxClassAttr::qualifier()
{
    return matrix->classQualifier();
}

}  // namespace pim
