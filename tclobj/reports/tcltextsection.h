#pragma once

// The garbage-collected Tcl class TextSection: «TextSection new» makes an unnamed section that
// lives while its name is reachable; the template expansion commands write into it.

#include "tclobj/objects/tclgcobject.h"
#include "tclobj/reports/textsection.h"

namespace pim {

class TclTextSection : public TclGCObject, public TextSection {
public:
    explicit TclTextSection(TclClass *cls) : TclGCObject(cls) {}

    // The section of that name; null with 210036 (no object) or 210037 (not a section) raised.
    static TclTextSection *find(const char *name);

    static TclClass *sectionClass;
    static void registerClass();
};

}  // namespace pim
