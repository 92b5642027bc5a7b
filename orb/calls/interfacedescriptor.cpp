/*
 * Finds a method row by its wire index with a linear scan; the first match wins.
 */
#include "orb/calls/interfacedescriptor.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/orbmessages.h"

namespace pim {

// With zero rows the scan never touches the null table.
const InterfaceDescriptor ORB_classDescriptor{"ORB_class", "ORB", 0, nullptr, {0, 0}};

const MethodRow *InterfaceDescriptor::rowOfIndex(int index) const
{
    for (int row = 0; row < rowCount; ++row)
        if (rows[row].index == index) return &rows[row];
    ExceptionHandler::current()->raise(FATAL, orbmessages::noMethodIndex) << index << displayName;
    return nullptr;
}

}  // namespace pim
