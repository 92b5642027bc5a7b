#pragma once

// The Tcl class SMObjectFactory: the creator scripts of a model. A model's factory belongs to
// it and refuses delete; one a script makes is attached to no model.

#include "repository/context/semantic/smobjectfactory.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char smObjectFactoryClassName[] = "SMObjectFactory";

class TclSMObjectFactory : public SMObjectFactory, public TclObject {
public:
    TclSMObjectFactory(TclClass *cls, bool ownedByModel);
    ~TclSMObjectFactory() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();

private:
    bool ownedByModel_;
};

// The factory a word names: 0; -1 after 210036 (no object) or 210037 (another class).
int findSMObjectFactory(const char *name, SMObjectFactory *&factory);

}  // namespace pim
