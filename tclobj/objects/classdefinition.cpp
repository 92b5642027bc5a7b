/*
 * Implements the script commands that define classes and their methods. A definition makes the
 * TclClass first, then takes its supers, inherits their members, blanks the comments in the body
 * and reads its entries; a failure in these steps deletes the half-built class and keeps the
 * error. Method code comes later through a separate command, which fills in the TclMethod that the
 * class body declared. Installation redirects the existing meta-class command and creates the
 * other commands beside it.
 */
#include "tclobj/objects/classdefinition.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <string>
#include <vector>

namespace pim {

namespace {

// A "#" anywhere starts a comment up to the end of the line.
void removeComments(std::string &body)
{
    // Comment characters turn into spaces in place and line breaks stay, so the words on both
    // sides remain separate list elements: "method a # old" reads as "method" and "a".
    bool inComment = false;
    for (char &c : body) {
        if (c == '\n')
            inComment = false;
        else if (c == '#')
            inComment = true;
        if (inComment) c = ' ';
    }
}

// Takes the supers in order; the first one implemented by the program lends the new class its
// constructor, implementation and delete function.
bool takeSupers(TclClass *cls, const std::vector<std::string> &supers)
{
    bool implemented = false;
    for (const std::string &name : supers) {
        TclClass *super = TclClass::find(name.c_str(), 0);
        if (!super) {
            ExceptionHandler::current()->raise(ERROR, tclmessages::noSuchSuperClass) << name.c_str();
            return false;
        }
        // The new class was made before its supers are looked up, so its own name in the list may
        // find it and has to be refused here.
        if (super == cls) {
            ExceptionHandler::current()->raise(ERROR, tclmessages::ownSuperClass) << name.c_str();
            return false;
        }
        if (super->implementationClass() != TclObject::objectClass) {
            // A super counts as implemented by the program when its implementation class is not
            // the plain object class. A second one is refused, because the class has room for one
            // constructor, implementation and delete function only.
            if (implemented) {
                ExceptionHandler::current()->raise(ERROR, tclmessages::twoProgramClasses) << cls->className().c_str();
                return false;
            }
            implemented = true;
            cls->shareConstructor(super->constructor());
            cls->setImplementationClass(super->implementationClass());
            cls->setDeleteFunction(super->deleteFunction());
        }
        cls->addSuper(super);
    }
    // When all supers are plain script classes, the implementation and delete function come from
    // the base object class, but the constructor still comes from the first super. This needs at
    // least one super, which defineClass ensures before the call.
    if (!implemented) {
        cls->setImplementationClass(TclObject::objectClass);
        cls->setDeleteFunction(TclObject::objectClass->deleteFunction());
        cls->shareConstructor(cls->supers().front()->constructor());
    }
    return true;
}

bool readBody(TclClass *cls, const std::vector<std::string> &entries)
{
    // "constructor" stands alone, while "attribute" and "method" take the next entry as their
    // name: "constructor attribute x method y" makes a constructor, attribute x and method y. An
    // unknown word, or a keyword at the end without a name, makes the whole body malformed.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string &entry = entries[index];
        if (entry == "constructor") {
            TclCtor::make<TclUserCtor>(cls);
            continue;
        }
        if (index + 1 >= entries.size() || (entry != "attribute" && entry != "method")) {
            ExceptionHandler::current()->raise(ERROR, tclmessages::malformedClass);
            return false;
        }
        const std::string &name = entries[++index];
        if (entry == "attribute") {
            cls->addAttribute(String(name.c_str()));
            // Keyed by class, so that attributes of one name in different classes do not meet.
            cls->addEffectiveMember(name.c_str(), TclClassCB::make<AttribAccesser>(cls->className() + "::" + name));
        } else {
            // Only declares the method; its arguments and body are set when the "method" command
            // finds this member by name.
            cls->addMethod(name.c_str(), TclClassCB::make<TclMethod>());
        }
    }
    return true;
}

int defineClass(Tcl_Interp *interp, int argc, const char **argv)
{
    // The five words are the command, the class name, ":", the super list and the body.
    if (argc != 5 || std::string_view(argv[2]) != ":") return TclException(tclmessages::malformedClass).raise();
    if (TclClass::find(argv[1], 0)) return (TclException(tclmessages::classExists) << argv[1]).raise();
    // Keep the words: making the class's command may replace a command whose words these are.
    std::string superText = argv[3];
    std::string body = argv[4];
    auto *cls = new TclClass(argv[1], nullptr, nullptr, nullptr, nullptr);
    // Pass true when the failure was raised through the exception handler, whose messages must
    // first become the Tcl error; pass false when splitList has already left Tcl's own message in
    // the result.
    auto fail = [cls](bool messages) {
        int code = messages ? returnTclError() : TCL_ERROR;
        // Keep the error the failure left while the class's command goes.
        Tcl_InterpState state = Tcl_SaveInterpState(ZlTclGlobs::interp, code);
        cls->setClass(nullptr);
        delete cls;
        return Tcl_RestoreInterpState(ZlTclGlobs::interp, state);
    };
    std::vector<std::string> supers;
    if (!splitList(interp, superText.c_str(), supers)) return fail(false);
    if (supers.empty()) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::malformedClass);
        return fail(true);
    }
    if (!takeSupers(cls, supers)) return fail(true);
    // Inheriting needs the supers in place, and it comes before the body so that the class's own
    // entries are added after the inherited ones.
    cls->inheritMembers();
    removeComments(body);
    std::vector<std::string> entries;
    if (!splitList(interp, body.c_str(), entries)) return fail(false);
    if (!readBody(cls, entries)) return fail(true);
    // Drops whatever the steps above left in the result, so a successful definition returns an
    // empty one.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int classDefinitionCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // While the definition runs, the collector treats these words as roots, so objects named in
    // them are kept.
    ProgramCommandScope scope(objc, objv);
    return exceptionBoundary([&] {
        WordVector words(objc, objv);
        return defineClass(interp, objc, words.words());
    });
}

int methodDefinitionCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc != 4) return TclException(tclmessages::methodUsage).raise();
    MethodName name(argv[1]);
    if (name.isPlain()) return (TclException(tclmessages::unqualifiedMethod) << argv[1]).raise();
    TclClass *cls = TclClass::find(name.className.c_str(), 0);
    if (!cls) return (TclException(tclmessages::noSuchClass) << name.className.c_str()).raise();
    // Only a member declared in the class itself qualifies, not an inherited one. The cast gives
    // null both for an unknown name and for a member of another kind, such as an attribute, so
    // both end in the same message.
    auto *method = dynamic_cast<TclMethod *>(cls->ownMember(name.method));
    if (!method)
        return (TclException(tclmessages::noSuchMember) << name.method.c_str() << name.className.c_str()).raise();
    if (method->define(argc, argv) != TCL_OK) return returnTclError();
    return TCL_OK;
}

}  // namespace

void installClassDefinitionCommands(TclClass *metaClass)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    Tcl_CmdInfo info;
    if (Tcl_GetCommandInfo(interp, metaClass->getName(), &info)) {
        // The meta-class keeps its client data; only what its command does changes, so that
        // "Class" defines classes and is never found as a class itself.
        info.objProc = classDefinitionCommand;
        Tcl_SetCommandInfo(interp, metaClass->getName(), &info);
    }
    createProgramCommand(interp, "method", methodDefinitionCommand);
    createProgramCommand(interp, "constructor", constructorDefinitionCommand);
    createProgramCommand(interp, "selfPromoter", selfPromoterDefinitionCommand);
}

}  // namespace pim
