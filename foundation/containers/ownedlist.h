#pragma once

#include "foundation/containers/vtlist.h"

namespace pim {

// A VtList that owns its elements: whatever is still listed when the list goes is deleted with
// it, and removing an element means deleting it (removeAndDelete, deleteAt, deleteAll). For lists
// that grow and shrink; a fixed set of elements is better held by value with a VtList as its view.
template <class T> class OwnedList : public VtList<T> {
public:
    using VtList<T>::VtList;
    OwnedList(const OwnedList &) = delete;
    OwnedList &operator=(const OwnedList &) = delete;
    ~OwnedList() { this->deleteAll(); }
};

}  // namespace pim
