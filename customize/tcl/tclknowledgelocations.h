#pragma once

// The Tcl classes of the locations scripts describe a place with: "CustLocation" (abstract:
// phaseType, diagramType, componentType, labelType and condition, a word "NOCND" .. "INITIATOR")
// with "OpenLocation" (itemType) and "PropLocation" (containerKind, containerType, asString).
// Both are made with their name, a dotted path whose parent and base name are not empty.

#include "customize/knowledge/openlocation.h"
#include "customize/knowledge/proplocation.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclClass;

template <class Location> class TclLocation : public Location, public TclObject {
public:
    TclLocation(TclClass *cls, const char *name) : TclObject(cls, name) {}
    ~TclLocation() override { callDestructor(); }
    void *castTo(const std::type_info &type) override
    {
        if (isClass<TclLocation>(type)) return this;
        return uniqueCast(type, Location::castTo(type), TclObject::castTo(type));
    }
};

using TclOpenLocation = TclLocation<OpenLocation>;
using TclPropLocation = TclLocation<PropLocation>;

// A creator's object name: false after 210052 unless it is a dotted path with a parent and a
// base name.
bool knowledgeObjectName(const char *name);

void registerLocationClasses();

}  // namespace pim
