#pragma once

// The Tcl class "PIPropItemRef": one item reference in a property's value text, named
// "@PIPropItemRef<serial>&". Members "type", "scope", "nameBegin" and "nameLength" (read, or set
// with a third word), "spacedName", "name", "item" (the item, looked up while editing),
// "setScope" and "property".
//
//     PIPropItemRef new <PIProperty object> <type> ?scope? ?nameBegin? ?nameLength?
//
// The scope is one of "scopePhase", "scopeSystem" (the default), "scopeFile", "noScope"; the
// span defaults to the whole value text (-1, -1).

#include "diagram/image/properties/pipropitemref.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclPIPropItemRef : public PIPropItemRef, public TclObject {
public:
    TclPIPropItemRef(TclClass *cls, PIPropInfo *owner, const PropertyItemRef &itemRef, int copy);
    TclPIPropItemRef(TclClass *cls, PIProperty *property, const String &type, int scopeCode, int nameBegin,
                     int nameLength);

    ~TclPIPropItemRef() override;
    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
