#pragma once

// The garbage-collected Tcl class Dictionary: a string-to-string map passed around by name,
// kept in the object's attribute values. The objects named by its keys and values stay alive
// while the dictionary does.

#include "tclobj/objects/tclgcobject.h"

namespace pim {

class TclDictionary : public TclGCObject {
public:
    explicit TclDictionary(TclClass *cls) : TclGCObject(cls) {}

    void markReferences(ObjectMarks &marked) override;

    static TclClass *dictionaryClass;
    static void registerClass();
};

}  // namespace pim
