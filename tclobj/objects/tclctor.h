#pragma once

// Constructors make the objects of a class. A program class has a TclStdCtor, which calls its
// creator and offers the command "<Class>::constructor" for script constructors of derived
// classes; a script class may have a TclUserCtor, whose body is the procedure
// "<Class>::constructor". A self-promoter ("<Class>::selfPromoter") may then move the new object
// to a more specific class.

#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclclasscb.h"

#include <memory>

namespace pim {

class TclCtor {
public:
    // Links both ways with the class.
    explicit TclCtor(TclClass *cls);
    virtual ~TclCtor();
    TclCtor(const TclCtor &) = delete;
    TclCtor &operator=(const TclCtor &) = delete;

    // Defines the script body; 210019 for constructors without one.
    virtual int define(int argc, const char **argv);
    // argv[0] the class name, argv[1] "new", the arguments from argv[2]; null on failure.
    virtual TclObject *create(TclClass *cls, int argc, const char **argv) = 0;
    virtual TclCtor *clone(TclClass *cls) = 0;

    void setClass(TclClass *cls);
    TclClass *tclClass = nullptr;

    // Constructors are shared between classes and live until the process ends.
    template <class T, class... Args> static T *make(Args &&...args)
    {
        auto constructor = std::make_unique<T>(std::forward<Args>(args)...);
        T *pointer = constructor.get();
        keep(std::move(constructor));
        return pointer;
    }

private:
    static void keep(std::unique_ptr<TclCtor> constructor);
};

class TclStdCtor : public TclCtor {
public:
    TclStdCtor(TclClass *cls, TclCreator creator);
    TclObject *create(TclClass *cls, int argc, const char **argv) override;
    TclCtor *clone(TclClass *cls) override;

private:
    static int constructorCommand(ClientData, Tcl_Interp *, int argc, const char **argv);

    TclCreator creator_;
};

class TclUserCtor : public TclProcActivator, public TclCtor {
public:
    explicit TclUserCtor(TclClass *cls) : TclCtor(cls) {}
    int define(int argc, const char **argv) override;
    TclObject *create(TclClass *cls, int argc, const char **argv) override;
    TclCtor *clone(TclClass *cls) override;
};

class TclSelfPromoter : public TclProcActivator {
public:
    int define(TclClass *cls, int argc, const char **argv);
    // 0 when the object was promoted (or stays), non-zero with the error in the result.
    int promote(TclObject *object);
};

// constructor <Class> <args> <body>, selfPromoter <Class> <args> <body>
int constructorDefinitionCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int selfPromoterDefinitionCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

}  // namespace pim
