#pragma once

// The Tcl class "PIPropInfo": the property information of one repository object as a script
// sees it, named "@PIPropInfo<serial>&". Every property and item reference it loads, reads or
// creates is a Tcl object too ("PIProperty", "PIPropItemRef"). Members "quit", "read", "load",
// "edit" (each with the name of a broker object's wrapper: a property object or item
// properties), "save", "findProperty", "getProperty", "changeProperty", "removeProperty" and
// "propertiess" (the names of all its properties). Deleting the object quits it.
//
//     PIPropInfo new                                       an empty, unbound information

#include "diagram/image/properties/pipropinfo.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclPIPropInfo : public PIPropInfo, public TclObject {
public:
    explicit TclPIPropInfo(TclClass *cls);

    ~TclPIPropInfo() override;
    void *castTo(const std::type_info &type) override;
    // The records it makes are Tcl objects, self-promoted.
    PIProperty *newProperty(const PropertyValue &value, int copy) override;
    PIProperty *newProperty(const String &name, const String &value) override;
    PIPropItemRef *newItemRef(const PropertyItemRef &itemRef, int copy) override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
