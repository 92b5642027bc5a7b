#pragma once

// Automation objects for scripts: an OleAutoObject drives an object of another program (on
// the session bus) by its program identifier; Tcl calls of any name that is not a member of
// the class become calls of the object's method of that name, with the words converted to
// values and the result back to text.

#include "foundation/text/string.h"
#include "platform/automationdispatch.h"
#include "platform/automationtypelibrary.h"
#include "tclobj/objects/tclobject.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

class OleAutoObject {
public:
    OleAutoObject(String programIdentifier, std::shared_ptr<AutomationDispatch> dispatch);
    virtual ~OleAutoObject();
    OleAutoObject(const OleAutoObject &) = delete;
    OleAutoObject &operator=(const OleAutoObject &) = delete;

    // The Tcl name of a new object that wraps the given object.
    virtual String makeObjectFor(std::shared_ptr<AutomationDispatch> dispatch) = 0;

    // The member's number; false with 210085 raised when the object has no such member. With a
    // type library, a name it does not describe gives the default member 0 without a message.
    bool memberId(const char *name, long &id);
    // Script text to a value: false when it names an object that does not exist (210036).
    bool toValue(const char *text, AutomationValue &value);
    // A value to script text: false with 210084 raised when it has no text form.
    bool toText(const AutomationValue &value, const char *member, std::string &text);

    // The method call of the script's «$obj Name args...», the result in the interpreter.
    int callMethod(const char *name, int argc, const char **argv);
    int getProperty(const char *name, long id, const std::vector<AutomationValue> &arguments);
    int putProperty(const char *name, const char *value);
    int callTyped(const char *name, const char *types, int argc, const char **argv);
    int loadTypeLibrary(const char *file);

    const String &programIdentifier() const { return programIdentifier_; }
    const std::shared_ptr<AutomationDispatch> &dispatch() const { return dispatch_; }

private:
    // Invokes a member; a failure raises `number` with the program identifier, `word` and the
    // error's text, followed by the server's source and description when the server raised an
    // exception (or always, with alwaysWithException).
    bool invokeOrRaise(long id, AutomationDispatch::Call call, const std::vector<AutomationValue> &arguments,
                       AutomationValue &result, int number, const char *word, bool alwaysWithException = false);
    // Sets the converted result, or fails with 210084.
    int setResult(const AutomationValue &result, const char *member);

    String programIdentifier_;
    std::unordered_map<std::string, long> memberIds_;
    std::shared_ptr<AutomationDispatch> dispatch_;
    std::unique_ptr<AutomationTypeLibrary> typeLibrary_;
};

class TclOleAutoObject : public TclObject, public OleAutoObject {
public:
    TclOleAutoObject(TclClass *cls, String programIdentifier, std::shared_ptr<AutomationDispatch> dispatch);

    String makeObjectFor(std::shared_ptr<AutomationDispatch> dispatch) override;

    static TclClass *oleAutoObjectClass;
    static void registerOleAutoObjectClass(Tcl_Interp *interp);
};

}  // namespace pim
