/*
 * Carries out the members that class tables point to. A call arrives as C strings through call or
 * as Tcl values through callObjects; the base class turns values into strings, while TclMethod
 * turns strings into values, so that a Tcl body can get the caller's values unconverted. Attribute
 * members read and write the object's stored values by key. Tcl methods run a procedure that
 * TclProcActivator finds by its fully qualified name. A pool owns the callbacks made with make,
 * which is why classes hold plain pointers.
 */
#include "tclobj/objects/tclclasscb.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/tclmessages.h"
#include "tclobj/objects/tclobject.h"

#include <cstring>
#include <vector>

namespace pim {

namespace {

std::vector<std::unique_ptr<TclClassCB>> &callbackPool()
{
    // Built on first use, so a callback may be made even while other static objects are being
    // initialised.
    static std::vector<std::unique_ptr<TclClassCB>> pool;
    return pool;
}

// A procedure named "A::b" needs the namespace A to exist in this Tcl.
void makeNamespaceOf(Tcl_Interp *interp, const std::string &qualifiedName)
{
    std::size_t end = qualifiedName.rfind("::");
    // "::A::b" is cut to "::A", while "::b" has its last separator at 0 and lies in the global
    // namespace, which needs no making.
    if (end == std::string::npos || end == 0) return;
    std::string space = qualifiedName.substr(0, end);
    if (!Tcl_FindNamespace(interp, space.c_str(), nullptr, 0))
        Tcl_CreateNamespace(interp, space.c_str(), nullptr, nullptr);
}

}  // namespace

void TclClassCB::keep(std::unique_ptr<TclClassCB> callback)
{
    callbackPool().push_back(std::move(callback));
}

int TclClassCB::callObjects(TclObject *object, int objc, Tcl_Obj *const objv[])
{
    WordVector words(objc, objv);
    return call(object, objc, words.words());
}

int FuncCommand::call(TclObject *object, int argc, const char **argv)
{
    return handler_(object, argc, argv);
}

int AttribAccesser::call(TclObject *object, int argc, const char **argv)
{
    if (argc == 2) {
        // An attribute that was never set reads the same as one set to the empty string.
        const std::string *value = object->attribute(key);
        Tcl_SetObjResult(interp,
                         value ? Tcl_NewStringObj(value->data(), static_cast<int>(value->size())) : Tcl_NewObj());
        return TCL_OK;
    }
    if (argc == 3) {
        object->setAttribute(String(key.c_str()), String(argv[2]));
        return TCL_OK;
    }
    return TclError(tclmessages::attributeUsage).raise();
}

std::string TclCodeAttrib::replaceThis(const char *value, const char *objectName)
{
    std::string result;
    std::string word;
    for (const char *scan = value; *scan;) {
        // There is no check for a word end, so "%thisx" becomes the name followed by "x".
        if (std::strncmp(scan, "%this", 5) == 0) {
            if (word.empty()) {
                int flags = 0;
                // Tcl_ScanElement gives an upper bound and the flags for the conversion, whose
                // return value then trims the word to its real length. The name "a b" becomes "{a
                // b}". The word is built at the first "%this" and used again for later ones.
                word.resize(std::size_t(Tcl_ScanElement(objectName, &flags)) + 1);  // and the zero byte
                word.resize(std::size_t(Tcl_ConvertElement(objectName, word.data(), flags)));
            }
            result += word;
            scan += 5;
        } else {
            result += *scan++;
        }
    }
    return result;
}

// Only setting replaces "%this". The stored script already contains the name, so reading it back
// gives the finished text.
int TclCodeAttrib::call(TclObject *object, int argc, const char **argv)
{
    if (argc != 3) return AttribAccesser::call(object, argc, argv);
    object->setAttribute(String(key.c_str()), String(replaceThis(argv[2], object->getName()).c_str()));
    return TCL_OK;
}

TclProcActivator::~TclProcActivator()
{
    if (procName_) Tcl_DecrRefCount(procName_);
}

const char *TclProcActivator::procName() const
{
    return procName_ ? Tcl_GetString(procName_) : "";
}

int TclProcActivator::define(int argc, const char **argv)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    std::string name = argv[1];
    // The leading "::" makes the name absolute, so later calls do not depend on the namespace that
    // is current then.
    if (name.rfind("::", 0) != 0) name = "::" + name;
    makeNamespaceOf(interp, name);
    Tcl_Obj *words[4] = {Tcl_NewStringObj("::proc", -1), Tcl_NewStringObj(name.c_str(), -1),
                         Tcl_NewStringObj(argc > 2 ? argv[2] : "", -1), Tcl_NewStringObj(argc > 3 ? argv[3] : "", -1)};
    // New values have no references; holding one on each keeps them alive through the evaluation.
    for (Tcl_Obj *word : words) Tcl_IncrRefCount(word);
    int code = Tcl_EvalObjv(interp, 4, words, TCL_EVAL_GLOBAL);
    for (Tcl_Obj *word : words) Tcl_DecrRefCount(word);
    if (code != TCL_OK) {
        TclError();
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    // The old name is given up only after proc succeeded, so a failed definition leaves the
    // activator's name as it was.
    if (procName_) Tcl_DecrRefCount(procName_);
    procName_ = Tcl_NewStringObj(name.c_str(), -1);
    Tcl_IncrRefCount(procName_);
    return TCL_OK;
}

// Shares the procedure's name, not its body: both activators call the same procedure, and
// redefining it changes both.
void TclProcActivator::adoptProcedure(const TclProcActivator &other)
{
    if (procName_) Tcl_DecrRefCount(procName_);
    procName_ = other.procName_;
    if (procName_) Tcl_IncrRefCount(procName_);
}

// Needs a defined procedure and at least one word. The words are copied so that the caller's array
// stays unchanged, but no references are added: the caller must hold those until the call returns.
int TclProcActivator::callProcedure(int objc, Tcl_Obj *const objv[])
{
    std::vector<Tcl_Obj *> words(objv, objv + objc);
    words[0] = procName_;
    return Tcl_EvalObjv(ZlTclGlobs::interp, objc, words.data(), 0);
}

int TclMethod::call(TclObject *object, int argc, const char **argv)
{
    std::vector<Tcl_Obj *> words;
    words.reserve(static_cast<std::size_t>(argc));
    for (int index = 0; index < argc; ++index) {
        words.push_back(Tcl_NewStringObj(argv[index], -1));
        Tcl_IncrRefCount(words.back());
    }
    // Goes through callObjects so that both forms of call share one word layout and one way of
    // handling errors.
    int code = callObjects(object, argc, words.data());
    for (Tcl_Obj *word : words) Tcl_DecrRefCount(word);
    return code;
}

int TclMethod::callObjects(TclObject *object, int objc, Tcl_Obj *const objv[])
{
    if (!isDefined())
        return (TclError(tclmessages::noProcedure) << object->getClass()->className().c_str() << Tcl_GetString(objv[1]))
            .raise();
    // The procedure gets the command's first word first (the object's name; for "unknown" the
    // word "unknown", so that the missing member's name comes second), then the arguments
    // after the member word.
    Tcl_Obj *small[16];
    std::vector<Tcl_Obj *> large;
    Tcl_Obj **words = small;
    if (objc > 16) {
        large.resize(static_cast<std::size_t>(objc));
        words = large.data();
    }
    // For "obj move 3 4" the words become {procedure, obj, 3, 4}: the member word drops out, so
    // the count stays the same, and callProcedure fills slot 0.
    words[0] = nullptr;
    words[1] = objv[0];
    for (int index = 2; index < objc; ++index) words[index] = objv[index];
    int code = callProcedure(objc, words);
    // Only an error becomes messages; break, continue and other codes go back to the caller
    // unchanged.
    if (code == TCL_ERROR) {
        TclError();
        return TCL_ERROR;
    }
    return code;
}

MethodName::MethodName(std::string className, std::string method)
    : className(std::move(className)), method(std::move(method))
{}

// Looks at the first colon only: "A::b::c" gives "A" and "b::c", while "::b", "A::" and "A:b"
// leave both parts empty.
MethodName::MethodName(const char *text)
{
    const char *colon = std::strchr(text, ':');
    if (colon && colon != text && colon[1] == ':' && colon[2] != '\0') {
        className.assign(text, static_cast<std::size_t>(colon - text));
        method = colon + 2;
    }
}

}  // namespace pim
