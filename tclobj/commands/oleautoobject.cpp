/*
 * Turns the words of a Tcl call into AutomationValues, invokes a member of an automation object by
 * its number, and puts the result back into the interpreter as text. The functions in the member
 * table check the word count and pass the work to the OleAutoObject methods, where memberId finds
 * the number, invokeOrRaise makes the call and setResult stores the text. A result that is itself
 * an object is wrapped in a new Tcl object whose name the script receives. Each object remembers
 * the member numbers it has found, and a loaded type library changes how further names are looked
 * up.
 */
#include "tclobj/commands/oleautoobject.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/tclmessages.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pim {

// Null until registerOleAutoObjectClass has run.
TclClass *TclOleAutoObject::oleAutoObjectClass = nullptr;

namespace {

// toValue takes a word with this start for the name of an object. A script that means such a word
// as plain text puts "=" in front of it.
constexpr std::string_view objectNamePrefix = "@OleAutoObject";
// Stands for the program identifier of objects that came as results, and for the member's name in
// the failure messages of callTyped.
constexpr const char *unknownIdentifier = "<unknown>";

// The format has to fit the type of value, as snprintf does not check it. The largest double under
// "%f" takes 309 digits, a point and 6 decimals, which fits the buffer.
std::string formatted(const char *format, auto value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The system text, and the server's source and description after it where they belong.
std::string errorText(const AutomationError &error, bool withException)
{
    std::string text = error.text;
    if (withException) {
        // Source and description are each cut to 255 bytes; a shorter text stays whole.
        text += "\nSource: " + error.source.substr(0, 255);
        text += "\nDescription: " + error.description.substr(0, 255);
    }
    return text;
}

void setTclText(const std::string &text)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

// A knownDispatch argument as its type code says; a word that is no number of that kind
// goes as text, for the object's own conversion to judge.
bool typedValue(int code, const char *word, AutomationValue &value)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    int integer = 0;
    double real = 0;
    bool converted = true;
    // Each case first stores what the conversion gave, even when it failed; the check after the
    // switch then replaces that with the word itself.
    switch (code) {
        case AutomationValue::i2:
        case AutomationValue::i4:
        case 29:
        case AutomationValue::ui1:
            converted = Tcl_GetInt(interp, word, &integer) == TCL_OK;
            // Numbers too large for the narrow kinds wrap instead of failing: 70000 as i2 becomes
            // 4464, and 300 as ui1 becomes 44.
            if (code == AutomationValue::i2)
                value = AutomationValue::ofInteger(AutomationValue::i2, static_cast<short>(integer));
            else if (code == AutomationValue::ui1)
                value = AutomationValue::ofInteger(AutomationValue::ui1, integer & 0xff);
            else
                value = AutomationValue::ofInteger(AutomationValue::i4, integer);
            break;
        case AutomationValue::r4:
        case AutomationValue::r8:
        case AutomationValue::date:
            converted = Tcl_GetDouble(interp, word, &real) == TCL_OK;
            // For r4 the number is rounded to float precision before it is stored, though the
            // value holds it as a double.
            value = AutomationValue::ofReal(static_cast<AutomationValue::Kind>(code),
                                            code == AutomationValue::r4 ? static_cast<float>(real) : real);
            break;
        case AutomationValue::string:
        case 27: value = AutomationValue::ofText(word); break;
        case AutomationValue::boolean:
            converted = Tcl_GetBoolean(interp, word, &integer) == TCL_OK;
            // True travels as -1, not 1, which is also the value toText looks for.
            value = AutomationValue::ofInteger(AutomationValue::boolean, integer ? -1 : 0);
            break;
        // A code without a case here makes callTyped raise typeNotPassable; the value is left as
        // it was.
        default: return false;
    }
    if (!converted) {
        // The failed Tcl conversion has left its own error text in the interpreter, which must not
        // remain, since the call goes on with the word as text.
        Tcl_ResetResult(interp);
        value = AutomationValue::ofText(word);
    }
    return true;
}

// --- the Tcl members ---

TclOleAutoObject *automation(TclObject *self)
{
    // The cast is unchecked. It holds because the functions that use it are listed in the member
    // table of this class alone.
    return static_cast<TclOleAutoObject *>(self);
}

// Receives the calls whose name is no member of the class. "$obj Open a b" comes as five words, so
// callMethod gets the name Open and two arguments.
int unknownMember(TclObject *self, int argc, const char **argv)
{
    // {"unknown", object, name, arguments...}
    if (argc < 3) return wrongArgsError(argv[0], "unknown");
    return automation(self)->callMethod(argv[2], argc - 3, argv + 3);
}

// Three words read the property and four set it; the new value goes on as the word stands, without
// toValue.
int propertyMember(TclObject *self, int argc, const char **argv)
{
    TclOleAutoObject *object = automation(self);
    if (argc == 3) {
        long id = 0;
        if (!object->memberId(argv[2], id)) return TCL_ERROR;
        return object->getProperty(argv[2], id, {});
    }
    if (argc == 4) return object->putProperty(argv[2], argv[3]);
    return wrongArgsError(argv[0], argv[1]);
}

int propertygetMember(TclObject *self, int argc, const char **argv)
{
    TclOleAutoObject *object = automation(self);
    if (argc != 4) return wrongArgsError(argv[0], argv[1]);
    AutomationValue argument;
    // The argument is converted before the name is looked up, so a wrong object name fails without
    // a question to the automation object.
    if (!object->toValue(argv[3], argument)) return TCL_ERROR;
    // For "item" the comparison below ends the condition early: memberId is not called and the
    // number stays 0.
    long id = 0;
    // The collection's items are its default member, whatever the case of the name.
    if (String(argv[2]).toLower() != "item" && !object->memberId(argv[2], id)) return TCL_ERROR;
    return object->getProperty(argv[2], id, {argument});
}

// The words after the name are the type codes in one string and then the arguments. The type word
// is required even for a call without arguments, where it is empty.
int knownDispatchMember(TclObject *self, int argc, const char **argv)
{
    if (argc < 4) return TclError(tclmessages::knownDispatchUsage).raise();
    return automation(self)->callTyped(argv[2], argv[3], argc - 4, argv + 4);
}

int loadTypeLibraryMember(TclObject *self, int argc, const char **argv)
{
    if (argc != 3) return TclError(String("Usage: loadTypeLibrary <library>")).raise();
    return automation(self)->loadTypeLibrary(argv[2]);
}

const char *oleAutoObjectSupers[] = {"Object", nullptr};

const TclMethodEntry oleAutoObjectMembers[] = {
    {"unknown", unknownMember},
    {"property", propertyMember},
    {"propertyget", propertygetMember},
    {"knownDispatch", knownDispatchMember},
    {"loadTypeLibrary", loadTypeLibraryMember},
    {nullptr, nullptr},
};

// Returns null once a message has been raised. The dispatch object is made first, so a failure
// there leaves no Tcl object behind.
TclObject *oleAutoObjectCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::automationNewUsage);
        return nullptr;
    }
    AutomationError error;
    std::shared_ptr<AutomationDispatch> dispatch = AutomationDispatch::create(argv[2], error);
    if (!dispatch) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::automationNotCreated) << argv[2] << error.text.c_str();
        return nullptr;
    }
    return new TclOleAutoObject(cls, argv[2], std::move(dispatch));
}

}  // namespace

// --- OleAutoObject ---

OleAutoObject::OleAutoObject(String programIdentifier, std::shared_ptr<AutomationDispatch> dispatch)
    : programIdentifier_(std::move(programIdentifier)), dispatch_(std::move(dispatch))
{}

OleAutoObject::~OleAutoObject() = default;

// Looks in the remembered numbers first, then in the type library if one is loaded, and otherwise
// asks the object itself. The number 0 means the default member with a library but a missing
// member without one.
bool OleAutoObject::memberId(const char *name, long &id)
{
    // Names are compared by exact spelling, so "Visible" and "visible" have separate entries.
    // Numbers found before a type library was loaded stay in use afterwards.
    if (auto cached = memberIds_.find(name); cached != memberIds_.end()) {
        id = cached->second;
        return true;
    }
    if (typeLibrary_) {
        id = dispatch_->memberIdFrom(*typeLibrary_, name);
        if (id == 0) return true;  // the default member, not remembered
    } else {
        AutomationError error;
        id = dispatch_->memberId(name, error);
        if (id == 0) {
            ExceptionHandler::current()->raise(ERROR, tclmessages::automationNoMember)
                << programIdentifier_ << name << error.text.c_str();
            return false;
        }
    }
    memberIds_.emplace(name, id);
    return true;
}

// Tries the forms in order: object name, "=" escape, number with a point, text. "3.5" becomes a
// real, while "42" has no point and "-1.5" does not start with a digit, so both go as text. A lone
// "=" is an omitted argument, and "=abc" is the text abc.
bool OleAutoObject::toValue(const char *text, AutomationValue &value)
{
    std::string_view word = text;
    if (word.substr(0, objectNamePrefix.size()) == objectNamePrefix) {
        TclObject *object = TclObject::find(text, 1);
        if (!object) return false;
        // An object that exists but is no OleAutoObject leaves this default value, and the
        // conversion still counts as done.
        value = AutomationValue();
        if (auto *automationObject = dynamic_cast<OleAutoObject *>(object)) {
            value.kind = AutomationValue::dispatch;
            value.object = automationObject->dispatch();
        }
        return true;
    }
    if (!word.empty() && word.front() == '=') {
        word.remove_prefix(1);
        if (word.empty()) {
            value = AutomationValue::omitted();
            return true;
        }
    }
    std::string rest(word);
    // The point is searched for first, which guarantees that front is not called on an empty
    // string.
    if (rest.find('.') != std::string::npos && std::isdigit(static_cast<unsigned char>(rest.front()))) {
        // The library does not clear errno on success, so an old ERANGE would spoil the test.
        // "1.0e999" overflows and falls through to be passed as text.
        errno = 0;
        double real = std::atof(rest.c_str());
        if (errno != ERANGE && std::isfinite(real)) {
            value = AutomationValue::ofReal(AutomationValue::r8, real);
            return true;
        }
    }
    value = AutomationValue::ofText(rest);
    return true;
}

// Calls itself for the elements of an array, so an array within an array becomes a list within the
// list. The member name serves only the error message.
bool OleAutoObject::toText(const AutomationValue &value, const char *member, std::string &text)
{
    switch (value.kind) {
        case AutomationValue::empty: text.clear(); return true;
        case AutomationValue::i2:
        case AutomationValue::i4:
        case AutomationValue::error:
        case AutomationValue::ui1: text = formatted("%d", static_cast<int>(value.integer)); return true;
        case AutomationValue::ui4:
        case AutomationValue::i8: text = formatted("%lld", static_cast<long long>(value.integer)); return true;
        case AutomationValue::ui8:
            text = formatted("%llu", static_cast<unsigned long long>(value.integer));
            return true;
        case AutomationValue::r4:
        case AutomationValue::r8:
        // Reals come with six decimals, 2.5 as "2.500000", and a date comes as its plain number.
        case AutomationValue::date: text = formatted("%f", value.real); return true;
        case AutomationValue::string: text = value.text; return true;
        // Makes a new Tcl object for each conversion, even when the same automation object has
        // been returned before.
        case AutomationValue::dispatch: text = makeObjectFor(value.object).text(); return true;
        // Only -1 reads as true; 1 would give "0".
        case AutomationValue::boolean: text = value.integer == -1 ? "1" : "0"; return true;
        case AutomationValue::array: {
            // A list, so that elements with blanks stay whole; numbers are separated by one blank.
            Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
            // A new Tcl object has no references. Holding one here lets the release below free the
            // list on success and on failure alike.
            Tcl_IncrRefCount(list);
            bool converted = true;
            for (const AutomationValue &element : value.elements) {
                std::string elementText;
                // The inner call has already raised the message, so the loop just stops and the
                // failure is handed up.
                if (!(converted = toText(element, member, elementText))) break;
                Tcl_ListObjAppendElement(nullptr, list,
                                         Tcl_NewStringObj(elementText.data(), static_cast<int>(elementText.size())));
            }
            // The string belongs to the list, so it has to be copied before the list is released.
            if (converted) text = Tcl_GetString(list);
            Tcl_DecrRefCount(list);
            return converted;
        }
        default:
            ExceptionHandler::current()->raise(ERROR, tclmessages::automationResultUnconvertible)
                << programIdentifier_ << member;
            text.clear();
            return false;
    }
}

bool OleAutoObject::invokeOrRaise(long id, AutomationDispatch::Call call, const std::vector<AutomationValue> &arguments,
                                  AutomationValue &result, int number, const char *word, bool alwaysWithException)
{
    AutomationError error;
    // Clears what earlier commands left in the interpreter. setResult depends on this when the new
    // result is empty.
    Tcl_ResetResult(ZlTclGlobs::interp);
    if (dispatch_->invoke(id, call, arguments, result, error)) return true;
    ExceptionHandler::current()->raise(ERROR, number)
        << programIdentifier_ << word << errorText(error, alwaysWithException || error.serverException).c_str();
    return false;
}

int OleAutoObject::setResult(const AutomationValue &result, const char *member)
{
    std::string text;
    if (!toText(result, member, text)) return TCL_ERROR;
    // An empty text needs no storing, because invokeOrRaise emptied the interpreter's result
    // before the call.
    if (!text.empty()) setTclText(text);
    return TCL_OK;
}

// Converts all the arguments before it looks up the name, so one bad argument stops the call
// before anything is invoked.
int OleAutoObject::callMethod(const char *name, int argc, const char **argv)
{
    std::vector<AutomationValue> arguments(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        if (!toValue(argv[i], arguments[std::size_t(i)])) return TCL_ERROR;
    long id = 0;
    if (!memberId(name, id)) return TCL_ERROR;
    AutomationValue result;
    if (!invokeOrRaise(id, AutomationDispatch::Call::method, arguments, result, tclmessages::automationCallFailed, name,
                       true))
        return TCL_ERROR;
    return setResult(result, name);
}

// The caller supplies the number, since propertygetMember may pass 0 for the default member
// without a lookup.
int OleAutoObject::getProperty(const char *name, long id, const std::vector<AutomationValue> &arguments)
{
    AutomationValue result;
    if (!invokeOrRaise(id, AutomationDispatch::Call::propertyGet, arguments, result,
                       tclmessages::automationPropertyNotGot, name))
        return TCL_ERROR;
    return setResult(result, name);
}

int OleAutoObject::putProperty(const char *name, const char *value)
{
    long id = 0;
    if (!memberId(name, id)) return TCL_ERROR;
    AutomationValue result;
    // The value goes as text whatever it looks like, so "3.5" or an object name arrives as typed.
    // The result of the call is dropped.
    if (!invokeOrRaise(id, AutomationDispatch::Call::propertyPut, {AutomationValue::ofText(value)}, result,
                       tclmessages::automationPropertyNotSet, name))
        return TCL_ERROR;
    return TCL_OK;
}

// Unlike callMethod, takes the kind of each argument from types, four hexadecimal digits apiece:
// "00080003" gives the codes 8 and 3 for two arguments.
int OleAutoObject::callTyped(const char *name, const char *types, int argc, const char **argv)
{
    int count = static_cast<int>(std::strlen(types) / 4);
    if (count != argc) return (TclError(tclmessages::typeCountMismatch) << types << count << argc).raise();
    std::vector<AutomationValue> arguments(static_cast<std::size_t>(argc));
    for (int k = 0; k < argc; ++k) {
        std::string code(types + 4 * k, 4);
        char *end = nullptr;
        long number = std::strtol(code.c_str(), &end, 16);
        // strtol stops at the first character that is no hexadecimal digit, so an end before the
        // zero byte marks a bad code. The message counts positions from 1.
        if (*end != '\0' || !typedValue(static_cast<int>(number), argv[k], arguments[std::size_t(k)]))
            return (TclError(tclmessages::typeNotPassable) << code.c_str() << k + 1).raise();
    }
    long id = 0;
    if (!memberId(name, id)) return TCL_ERROR;
    AutomationValue result;
    if (!invokeOrRaise(id, AutomationDispatch::Call::method, arguments, result, tclmessages::automationCallFailed,
                       unknownIdentifier))
        return TCL_ERROR;
    return setResult(result, name);
}

int OleAutoObject::loadTypeLibrary(const char *file)
{
    std::string failure;
    // The new library replaces the old one even when loading fails; names not yet remembered are
    // then asked of the object itself again.
    typeLibrary_ = AutomationTypeLibrary::load(file, failure);
    if (!typeLibrary_) {
        ExceptionHandler::current()->raise(ERROR, "loadTypeLibrary failed:  '%1'") << failure.c_str();
        return TCL_ERROR;
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// --- TclOleAutoObject ---

TclOleAutoObject::TclOleAutoObject(TclClass *cls, String programIdentifier,
                                   std::shared_ptr<AutomationDispatch> dispatch)
    : TclObject(cls, makeObjectName("OleAutoObject").c_str()),
      OleAutoObject(std::move(programIdentifier), std::move(dispatch))
{}

String TclOleAutoObject::makeObjectFor(std::shared_ptr<AutomationDispatch> dispatch)
{
    // The class is found by name, so it must have been registered before an object can come back
    // as a result.
    TclClass *cls = TclClass::find("OleAutoObject", 0);
    auto *object = new TclOleAutoObject(cls, unknownIdentifier, std::move(dispatch));
    // The object is not deleted here; the script reaches it by the returned name.
    return object->getName();
}

void TclOleAutoObject::registerOleAutoObjectClass(Tcl_Interp *)
{
    oleAutoObjectClass =
        new TclClass("OleAutoObject", oleAutoObjectCreator, oleAutoObjectSupers, oleAutoObjectMembers, nullptr);
}

}  // namespace pim
