#pragma once

// The garbage-collected Tcl class List: an ordered list of strings passed around by name. The
// objects its items name stay alive while the list does.

#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "tclobj/objects/tclgcobject.h"

namespace pim {

class TclList : public TclGCObject {
public:
    explicit TclList(TclClass *cls) : TclGCObject(cls) {}
    ~TclList() override;

    VtList<String> &items() { return items_; }
    void markReferences(ObjectMarks &marked) override;

    static TclClass *listClass;
    static void registerClass();

private:
    VtList<String> items_;  // owns its Strings
};

}  // namespace pim
