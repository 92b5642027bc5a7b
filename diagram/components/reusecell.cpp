/*
 * Builds cells through FICell and answers questions about their run-time type.
 */
#include "diagram/components/reusecell.h"

#include "diagram/image/firow.h"

namespace pim {

ReuseCell::ReuseCell(FIRow *row, const String &type, FICell *after) : FICell(row->fileInfo(), type, row, after) {}

ReuseCell::ReuseCell(FIFileInfo *image, const Cell &cell, int copy) : FICell(image, cell, copy) {}

const std::type_info &ReuseCell::typeInfo() const
{
    // On a polymorphic object typeid gives the dynamic type, so a derived cell reports its own.
    return typeid(*this);
}

void *ReuseCell::castTo(const std::type_info &type)
{
    return type == typeid(ReuseCell) ? this : FICell::castTo(type);
}

}  // namespace pim
