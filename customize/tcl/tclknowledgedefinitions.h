#pragma once

// The Tcl classes of the knowledge's definitions: "CustDefinition" (abstract, the attribute
// name) with "PropDefinition" (made without arguments) and the strategies "SearchStrategy",
// "CrFileStrategy", "CrSysStrategy" and "UserDefStrategy" (made with the definition's name).
// Their attributes read and set the definition's text fields; "memberSet" of a
// PropDefinition is a list of PropDefinition objects. A definition that a knowledge base read
// belongs to it and refuses "delete" (200013); it goes when its layer is popped.

#include "customize/knowledge/openstrategy.h"
#include "customize/knowledge/propdefinition.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclobject.h"

#include <memory>

namespace pim {

// What «definition delete» does: 200013 for a definition a knowledge base read, else destroy.
int deleteUnlessRead(TclObject &object, const CustDefinition &definition);

class TclPropDefinition : public PropDefinition, public TclObject {
public:
    explicit TclPropDefinition(TclClass *cls);
    TclPropDefinition(const String &name, const String &longName, const String &ifClass, const String &ifOptions,
                      const std::vector<PropDefinition *> &members);
    ~TclPropDefinition() override;
    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override { return deleteUnlessRead(*this, *this); }

    static TclClass *tclClass;
};

// A strategy class joined to its Tcl class.
template <class Strategy> class TclStrategy : public Strategy, public TclObject {
public:
    template <class... Fields> TclStrategy(TclClass *cls, const String &name, const Fields &...fields)
        : Strategy(name, fields...), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
    {}
    ~TclStrategy() override { callDestructor(); }
    void *castTo(const std::type_info &type) override
    {
        if (isClass<TclStrategy>(type)) return this;
        return uniqueCast(type, Strategy::castTo(type), TclObject::castTo(type));
    }
    int deleteFromScript() override { return deleteUnlessRead(*this, *this); }

    static TclClass *tclClass;
};

using TclSearchStrategy = TclStrategy<SearchStrategy>;
using TclCrFileStrategy = TclStrategy<CrFileStrategy>;
using TclCrSysStrategy = TclStrategy<CrSysStrategy>;
using TclUserDefStrategy = TclStrategy<UserDefStrategy>;

// A definition made for a knowledge base's record: a Tcl object of its class, self-promoted.
template <class Result, class Binding> std::unique_ptr<Result> promoted(Binding *made)
{
    made->selfPromote();
    return std::unique_ptr<Result>(made);
}

void registerDefinitionClasses();

}  // namespace pim
