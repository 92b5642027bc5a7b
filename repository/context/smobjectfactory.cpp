/*
 * Keeps scripts and creator functions by type name and lets create look at the scripts before the
 * functions. A script's result is taken as the name of a Tcl object, which is looked up and
 * checked against the model before it is passed on; a function's result is passed on unchecked.
 */
#include "repository/context/smobjectfactory.h"

#include "repository/context/smobject.h"
#include "repository/context/smtype.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

namespace pim {

const std::type_info &SMObjectFactory::typeInfo() const
{
    return typeid(SMObjectFactory);
}

void *SMObjectFactory::castTo(const std::type_info &type)
{
    return type == typeid(SMObjectFactory) ? this : RTTI::castTo(type);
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
    auto *object = dynamic_cast<SMObject *>(named);
    // The tests run left to right, so the null test guards the calls after it. An object made for
    // another model is turned down even when it is still unbound and unowned.
    if (!object || object->getModel() != &model || object->isBound() || object->isOwned()) return nullptr;
    return object;
}

}  // namespace pim
