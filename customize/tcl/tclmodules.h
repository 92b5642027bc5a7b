#pragma once

// The Tcl classes "ModuleHandler" and "ModuleSpec", both made without arguments. A
// ModuleHandler reads the installation's and the user's selection files while it is made and
// runs its "moduleSpecSetChanged" script (%this: its name) whenever an evaluation changed the
// selection. The ModuleSpec objects of the selection belong to the handler. Deleted by that
// script during one of its own calls, the handler goes once the call has ended.

#include "customize/modules/modulehandler.h"
#include "customize/modules/modulespec.h"
#include "customize/tcl/deferreddeletion.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclModuleHandler : public ModuleHandler, public TclObject, public DeferredDeletion {
public:
    explicit TclModuleHandler(TclClass *cls);
    ~TclModuleHandler() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override { return requestDelete(*this); }

    void moduleSpecSetChanged() override;
    String scriptName() const override { return String(getName()); }

    // The handler a name gives: null after 210036 or 210037.
    static ModuleHandler *lookup(const char *name);

    static TclClass *tclClass;
    static void registerClass();
};

class TclModuleSpec : public ModuleSpec, public TclObject {
public:
    explicit TclModuleSpec(TclClass *cls);
    ~TclModuleSpec() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static ModuleSpec *lookup(const char *name);

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
