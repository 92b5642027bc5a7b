/*
 * Implements the members of a string-to-string map whose entries live in the object's attribute
 * values, so the handlers work through TclObject alone and need no cast to the class. A script
 * call reaches a handler through dictionaryMembers, after dictionaryMember has checked the word
 * count. Handlers leave their answer in the interpreter's result. Code that changes entries while
 * going through them walks a copy or stops at the first change. The collector calls markReferences
 * to learn which objects the keys name.
 */
#include "tclobj/commands/tcldictionary.h"

#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/tclmessages.h"

#include <string>
#include <utility>
#include <vector>

namespace pim {

// Null until registerClass has run.
TclClass *TclDictionary::dictionaryClass = nullptr;

namespace {

// The null entry ends the list of base class names.
const char *dictionarySupers[] = {"GCObject", nullptr};

// Every member answers a wrong count with the one usage message of the class.
template <int minWords, int maxWords, TclMethodFunc handler> constexpr TclMethodFunc dictionaryMember =
    countedMember<minWords, maxWords, tclmessages::dictionaryUsage, handler>;

Tcl_Obj *newString(const std::string &text)
{
    // The length is passed along, so the text is copied whole instead of being measured up to a
    // terminator.
    return Tcl_NewStringObj(text.data(), static_cast<int>(text.size()));
}

// The entries as they are now, in iteration order: what a loop walks while its body may
// change the dictionary.
std::vector<std::pair<std::string, std::string>> entries(const TclObject *self)
{
    return {self->attributeValues().begin(), self->attributeValues().end()};
}

void removeAll(TclObject *self)
{
    // Goes through the copy made by entries(), because each removal changes the map that
    // attributeValues() refers to.
    for (const auto &[key, value] : entries(self)) self->removeAttribute(String(key));
}

// With a key and a value (argc 4) it stores; with a key alone (argc 3) it looks the key up. An
// unknown key is no error: the result is simply left unset.
int dictionarySet(TclObject *self, int argc, const char **argv)
{
    if (argc == 4) {
        self->setAttribute(argv[2], argv[3]);
        return TCL_OK;
    }
    const std::string *value = self->attribute(argv[2]);
    if (value) Tcl_SetObjResult(ZlTclGlobs::interp, newString(*value));
    return TCL_OK;
}

int dictionaryUnset(TclObject *self, int argc, const char **argv)
{
    self->removeAttribute(argv[2]);
    return TCL_OK;
}

int dictionaryUnsetValue(TclObject *self, int argc, const char **argv)
{
    // Values are not unique, so only the first entry in iteration order that holds the value goes.
    // The loop has to end right after the removal, since the map it walks has just changed;
    // String(key) gives the removal its own copy of the key.
    for (const auto &[key, value] : self->attributeValues())
        if (value == argv[2]) {
            self->removeAttribute(String(key));
            break;
        }
    return TCL_OK;
}

int dictionaryNames(TclObject *self, int argc, const char **)
{
    Tcl_Obj *result = Tcl_NewListObj(0, nullptr);
    for (const auto &[key, value] : self->attributeValues()) Tcl_ListObjAppendElement(nullptr, result, newString(key));
    Tcl_SetObjResult(ZlTclGlobs::interp, result);
    return TCL_OK;
}

int dictionaryValues(TclObject *self, int argc, const char **)
{
    Tcl_Obj *result = Tcl_NewListObj(0, nullptr);
    for (const auto &[key, value] : self->attributeValues())
        Tcl_ListObjAppendElement(nullptr, result, newString(value));
    Tcl_SetObjResult(ZlTclGlobs::interp, result);
    return TCL_OK;
}

// Walks the entries the dictionary had when the loop began; an entry the body removed is
// skipped, one it changed is seen with its new value.
int dictionaryForeach(TclObject *self, int argc, const char **argv)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    // The words are copied so that the loop does not depend on argv while the body runs arbitrary
    // script.
    std::string keyVariable = argv[2];
    std::string valueVariable = argv[3];
    std::string body = argv[4];
    for (const auto &[key, initial] : entries(self)) {
        // Looked up again for each key, because an earlier run of the body may have removed the
        // entry or replaced its value.
        const std::string *value = self->attribute(key);
        if (!value) continue;
        if (!Tcl_SetVar(interp, keyVariable.c_str(), key.c_str(), TCL_LEAVE_ERR_MSG) ||
            !Tcl_SetVar(interp, valueVariable.c_str(), value->c_str(), TCL_LEAVE_ERR_MSG)) {
            TclError();
            return TCL_ERROR;
        }
        int code = Tcl_EvalEx(interp, body.data(), static_cast<int>(body.size()), 0);
        // "continue" acts like a normal end of the body and "break" ends the loop with success. An
        // error or any other code, such as that of "return", goes to the caller together with the
        // result the body left.
        if (code == TCL_OK || code == TCL_CONTINUE) continue;
        if (code == TCL_BREAK) break;
        if (code == TCL_ERROR) TclError();
        return code;
    }
    // Drops the result of the last body, so a completed loop returns nothing.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int dictionaryExists(TclObject *self, int argc, const char **argv)
{
    // Tests for the presence of the key; a key with an empty value still counts as present.
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(self->attribute(argv[2]) ? 1 : 0));
    return TCL_OK;
}

int dictionarySize(TclObject *self, int argc, const char **)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(static_cast<int>(self->attributeValues().size())));
    return TCL_OK;
}

// Without an argument it returns a flat list of alternating keys and values, which is also the
// form it accepts as an argument to replace all entries.
int dictionaryContents(TclObject *self, int argc, const char **argv)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (argc == 2) {
        Tcl_Obj *result = Tcl_NewListObj(0, nullptr);
        for (const auto &[key, value] : self->attributeValues()) {
            Tcl_ListObjAppendElement(nullptr, result, newString(key));
            Tcl_ListObjAppendElement(nullptr, result, newString(value));
        }
        Tcl_SetObjResult(interp, result);
        return TCL_OK;
    }
    std::vector<std::string> elements;
    if (!splitList(interp, argv[2], elements)) {
        TclError();
        return TCL_ERROR;
    }
    // Both checks come before removeAll, so a malformed or odd list leaves the old entries in
    // place. For example, "a 1 b" splits into 3 elements and fails, while "a 1 b 2" stores pairs
    // at indexes 0 and 2.
    if (elements.size() % 2 != 0)
        return (TclError(tclmessages::oddDictionaryContents) << static_cast<int>(elements.size())).raise();
    removeAll(self);
    for (std::size_t index = 0; index < elements.size(); index += 2)
        self->setAttribute(elements[index].c_str(), elements[index + 1].c_str());
    return TCL_OK;
}

// The two numbers bound the words after the member name: "foreach" takes exactly 3, which its
// handler reads as argv[2] to argv[4]. The handlers index argv without checking, so these bounds
// must match what they read. The null pair ends the table.
const TclMethodEntry dictionaryMembers[] = {
    {"set", dictionaryMember<1, 2, dictionarySet>},
    {"unset", dictionaryMember<1, 1, dictionaryUnset>},
    {"unsetValue", dictionaryMember<1, 1, dictionaryUnsetValue>},
    {"names", dictionaryMember<0, 0, dictionaryNames>},
    {"values", dictionaryMember<0, 0, dictionaryValues>},
    {"foreach", dictionaryMember<3, 3, dictionaryForeach>},
    {"exists", dictionaryMember<1, 1, dictionaryExists>},
    {"size", dictionaryMember<0, 0, dictionarySize>},
    {"contents", dictionaryMember<0, 1, dictionaryContents>},
    {nullptr, nullptr},
};

}  // namespace

void TclDictionary::markReferences(ObjectMarks &marked)
{
    // The base class marks its own references first; the loop then adds the objects named inside
    // keys.
    TclObject::markReferences(marked);
    for (const auto &[key, value] : attributeValues()) markObjectNames(marked, key);
}

void TclDictionary::registerClass()
{
    dictionaryClass =
        new TclClass("Dictionary", nameOnlyCreator<TclDictionary>, dictionarySupers, dictionaryMembers, nullptr);
}

}  // namespace pim
