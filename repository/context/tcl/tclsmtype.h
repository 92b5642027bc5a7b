#pragma once

// The Tcl classes SMType and SMTypeIter and the SMTypeDB:: commands: the semantic types as
// Tcl objects. Once the semantic group is registered every type the database makes is an
// SMType object, named "@SMType" + serial + "&", that lives as long as the process; a script
// may make types of its own ("SMType new") and delete them.

#include "repository/context/semantic/smtypedb.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char smTypeClassName[] = "SMType";
inline constexpr char smTypeIterClassName[] = "SMTypeIter";

class TclSMType : public SMType, public TclObject {
public:
    // ownedByDatabase: the type database holds it, so scripts cannot delete it.
    TclSMType(TclClass *cls, bool ownedByDatabase);
    ~TclSMType() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();

private:
    bool ownedByDatabase_;
};

class TclSMTypeIter : public SMTypeIter, public TclObject {
public:
    TclSMTypeIter(TclClass *cls, const String &componentType);
    ~TclSMTypeIter() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

// The type a word names: 0; -1 after 210036 (no object) or 210037 (another class).
int findSMType(const char *name, SMType *&type);

// The semantic group: the type hook, the type classes and the SMTypeDB:: commands, once per
// interpreter.
void registerSemanticModelClasses();

}  // namespace pim
