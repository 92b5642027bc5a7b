/*
 * Turns a semantic type into a client object through two tables keyed by the type's name, one of
 * Tcl scripts and one of creator functions. A registered script settles the answer: when it fails
 * or names an unfit object the result is null, and the creator function is not tried. Registering
 * only stores the entry; a script runs each time create is called for its type.
 */
#include "repository/context/semantic/smobjectfactory.h"

#include "repository/context/semantic/smobject.h"
#include "repository/context/semantic/smtype.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

void *SMObjectFactory::castTo(const std::type_info &type)
{
    return castToSelfOr<SMObjectFactory, RTTI>(this, type);
}

void SMObjectFactory::addCreator(const SMType &type, Creator creator)
{
    creators_.set(type.name(), creator);
}

void SMObjectFactory::addCreatorScript(const SMType &type, const String &script)
{
    scripts_.set(type.name(), script);
}

SMObject *SMObjectFactory::create(const SMType &type, SMModel &model)
{
    // A copy: the script may replace itself while it runs.
    if (const String *script = scripts_.find(type.name())) return scriptObject(String(*script), model);
    const Creator *creator = creators_.find(type.name());
    return creator ? (*creator)(model) : nullptr;
}

SMObject *SMObjectFactory::scriptObject(const String &script, SMModel &model)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (!interp) return nullptr;
    if (Tcl_Eval(interp, script.text()) != TCL_OK) {
        tclErrorToMessages();
        return nullptr;
    }
    TclObject *named = TclObject::find(Tcl_GetStringResult(interp), 1);
    // dynamic_cast gives null for a null pointer as well as for an object of another class, so one
    // test below covers both.
    auto *object = dynamic_cast<SMObject *>(named);
    if (!object || object->getModel() != &model || object->isBound() || object->isOwned()) return nullptr;
    return object;
}

}  // namespace pim
