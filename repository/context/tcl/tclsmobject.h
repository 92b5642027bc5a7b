#pragma once

// The Tcl classes of the semantic objects: SMObject (abstract), SMNode and SMConnector. A
// model's objects belong to it and refuse delete; objects a script makes ("SMNode new
// $model") stand for no repository object until a creator script hands them to the model,
// and outlive a deleted model detached. Members of an unbound or detached object fail before
// they ask anything.

#include "repository/context/semantic/smconnector.h"
#include "repository/context/semantic/smnode.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char smObjectClassName[] = "SMObject";
inline constexpr char smNodeClassName[] = "SMNode";
inline constexpr char smConnectorClassName[] = "SMConnector";

// Refuses an object its model owns (a model's objects go with the model), else destroys it.
int deleteUnlessOwned(TclObject &object, const SMObject &part);

template <class Base> class TclSMObjectOf : public Base, public TclObject {
public:
    TclSMObjectOf(TclClass *cls, SMModel &model)
        : Base(model), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
    {}
    ~TclSMObjectOf() override { callDestructor(); }

    void *castTo(const std::type_info &type) override { return castToSelfOr<TclSMObjectOf, Base>(this, type); }
    int deleteFromScript() override { return deleteUnlessOwned(*this, *this); }

    inline static TclClass *tclClass = nullptr;
};

using TclSMNode = TclSMObjectOf<SMNode>;
using TclSMConnector = TclSMObjectOf<SMConnector>;

// The object a word names: 0; -1 after 210036 (no object) or 210037 (another class).
int findSMObject(const char *name, SMObject *&object);
int findSMNode(const char *name, SMNode *&node);
int findSMConnector(const char *name, SMConnector *&connector);

// SMObject, then SMNode and SMConnector.
void registerSMObjectClasses();

}  // namespace pim
