#pragma once

// The messages of the diagram images and the property information (module 112), named once.

#include "foundation/text/string.h"

namespace pim::imagemessages {

constexpr int cannotEdit = 112141;  // "Cannot edit '%'."
constexpr int cannotLoad = 112149;  // "Cannot load '%'."
constexpr int cannotSave = 112162;  // "Cannot save '%'."
constexpr int unbound = 112258;  // no repository object is bound
constexpr int notEditing = 112259;  // the object is not open for editing
constexpr int deletedWhileLoading = 112310;  // a record or the information was deleted as it loaded
constexpr int partTwice = 112311;  // a load's reply names one part twice

// An operation refused: the reason (unbound, notEditing, deletedWhileLoading, partTwice), then the failed operation with the
// object's name ("?" where there is none), both ERROR.
void raiseRefusal(int reason, int failed, const String &name);

}  // namespace pim::imagemessages
