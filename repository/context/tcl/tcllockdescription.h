#pragma once

// The Tcl class LockDescription: a lock description that scripts make ("LockDescription new"),
// fill and read, and hand to the LockManager's members as query or answer. Named
// "@LockDescription" + serial + "&", never collected: it lives until a script deletes it.

#include "repository/context/locks/lockdescription.h"
#include "repository/context/tcl/tclmembers.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char lockDescriptionClassName[] = "LockDescription";

class TclLockDescription : public LockDescription, public TclObject {
public:
    explicit TclLockDescription(TclClass *cls);
    ~TclLockDescription() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

// The description a word names: 0; -1 after 210036 (no object) or 210037 (another class).
int findLockDescription(const char *name, LockDescription *&description);

}  // namespace pim
