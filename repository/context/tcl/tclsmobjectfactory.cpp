/*
 * Makes the object factory of a semantic model usable from Tcl, so that scripts can add creator
 * scripts for semantic types. The words of addCreatorScript go to the SMObjectFactory base, while
 * the Tcl side adds the name, the casts and the rule on who may delete the factory.
 */
#include "repository/context/tcl/tclsmobjectfactory.h"

#include "repository/context/semantic/smmessages.h"
#include "repository/context/tcl/tclsmvalues.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclSMObjectFactory::tclClass = nullptr;

namespace {

const TclMethodEntry factoryMembers[] = {
    {"addCreatorScript", member<SMObjectFactory, &SMObjectFactory::addCreatorScript, NoResult, TypeWord, TextWord>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

TclObject *createFactory(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // False marks the factory as the script's own, which is what later lets deleteFromScript
    // destroy it.
    return new TclSMObjectFactory(cls, false);
}

}  // namespace

TclSMObjectFactory::TclSMObjectFactory(TclClass *cls, bool ownedByModel)
    : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()), ownedByModel_(ownedByModel)
{}

TclSMObjectFactory::~TclSMObjectFactory()
{
    // Called from this body because both bases are still whole here; from a base's destructor a
    // virtual call would no longer reach castTo of this class.
    callDestructor();
}

void *TclSMObjectFactory::castTo(const std::type_info &type)
{
    return castToSelfOr<TclSMObjectFactory, SMObjectFactory>(this, type);
}

// A model's factory goes with the model.
int TclSMObjectFactory::deleteFromScript()
{
    if (ownedByModel_) return (TclError(smmessages::ownedByModel) << getName()).raise();
    return destroy();
}

void TclSMObjectFactory::registerClass()
{
    tclClass = new TclClass(smObjectFactoryClassName, createFactory, supers, factoryMembers, nullptr);
}

int findSMObjectFactory(const char *name, SMObjectFactory *&factory)
{
    return findOwnObject<SMObjectFactory, smObjectFactoryClassName>(name, factory);
}

}  // namespace pim
