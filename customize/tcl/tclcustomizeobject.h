#pragma once

// The Tcl classes of customisation entries: "CustomizeObject" (abstract: the common
// attributes), and "CustObjObject" and "CustViewObject" below it, whose objects a script makes
// without arguments; they belong to no handler.

#include "customize/views/custobjobject.h"
#include "customize/views/custviewobject.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclCustObjObject : public CustObjObject, public TclObject {
public:
    explicit TclCustObjObject(TclClass *cls);
    ~TclCustObjObject() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

class TclCustViewObject : public CustViewObject, public TclObject {
public:
    explicit TclCustViewObject(TclClass *cls);
    ~TclCustViewObject() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

void registerCustomizeObjectClass();

}  // namespace pim
