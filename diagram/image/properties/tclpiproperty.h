#pragma once

// The Tcl class "PIProperty": one property of a property information as a script sees it,
// named "@PIProperty<serial>&". Members "name", "value" (read, or set with a third word) and
// "itemRefss" (the names of its item references). Deleting the object removes the property
// from its information (its deletion rule applies); a property its information deletes takes
// its command along.
//
//     PIProperty new <PIPropInfo object> <name> <value>    a new property of that information

#include "diagram/image/properties/piproperty.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclPIProperty : public PIProperty, public TclObject {
public:
    TclPIProperty(TclClass *cls, PIPropInfo *owner, const PropertyValue &value, int copy);
    TclPIProperty(TclClass *cls, PIPropInfo *owner, const String &name, const String &value);

    // The Tcl destructor and the command go first, then the property.
    ~TclPIProperty() override;
    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
