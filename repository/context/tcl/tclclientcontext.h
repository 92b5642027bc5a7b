#pragma once

// The Tcl class ClientContext: the process's client context (the command ClientContext::global
// names it) and the separate contexts scripts make ("ClientContext new"). Named "@ClientContext"
// + serial + "&", never collected. Deleting the process's context fails with 115026; a
// context deleted by a subscriber during one of its own level changes goes when the change
// ends.

#include "repository/context/clientcontext.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclClientContext : public ClientContext, public TclObject {
public:
    explicit TclClientContext(TclClass *cls);
    ~TclClientContext() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
