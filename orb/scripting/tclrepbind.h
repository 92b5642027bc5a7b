#pragma once

// The helpers through which every method handler of a broker or repository Tcl class checks
// its words, picks an overloaded variant, converts object arguments and sets its result.
// Failures are numbered messages raised in the current handler; the object system turns
// them into the Tcl error. Checks and conversions give 0 for success.

#include "foundation/files/pathname.h"
#include "foundation/text/string.h"
#include "orb/calls/orb_sequence.h"
#include "orb/scripting/tclalternatives.h"

#include <string>
#include <vector>

namespace pim {

class OBID;
class VersionNumber;
class ORB_object;
class TclClass;
class TclObject;
struct InterfaceDescriptor;

// One variant of an overloaded Tcl method: the word "-name" selects it. Tables end with a
// row whose name is null; the k-th row belongs to the k-th overload in the descriptor. A
// variant whose words no signature shows (a variable for an output list) has its own usage,
// a signature of the Tcl words; such variants come last and take no descriptor row.
struct TclVariant {
    const char *name;
    int min;
    int max;
    const char *usage = nullptr;
};

// With min <= argc - 2 <= max: argc becomes the argument count, argv points at the first
// argument, 0. Else the method's usage (with a descriptor) and 210023; -1.
int tclRepCheckArgs(TclObject *receiver, int *argc, const char ***argv, int min, int max,
                    const InterfaceDescriptor *descriptor);
// The variant number, with argc and argv past the names and the variant word; -1 after
// 113004, 113005 or the usage and 210023. A first argument beginning with "-" is always a
// variant word.
int tclRepSelectVariant(TclObject *receiver, int *argc, const char ***argv, const TclVariant *variants,
                        int defaultVariant, const InterfaceDescriptor *descriptor);

// The handle a wrapper holds; -1 after 210037 for an object that is no wrapper.
int tclRepObjectArg(TclObject *object, ORB_object &handle);
// The object of an identifier text; -1 after 120015 (no identifier) and 113001.
int tclRepObjectIdArg(TclObject *object, const char *text, ORB_object &handle);
int tclRepObidArg(const char *text, OBID &id);
void tclRepWrongClass(const char *text, TclClass *cls);

// Argument words; 0, or -1 after the message. An unsigned number fits 32 bits and a character
// is one character (210038); a version number has at most 20 characters once its white space
// is removed; a list of strings or paths is a Tcl list ("" the empty one). The other failures
// are 210048 with Tcl's text.
int tclRepUnsignedArg(const char *text, unsigned long &value);
int tclRepCharArg(const char *text, char &value);
int tclRepVersionArg(const char *text, VersionNumber &version);
int tclRepSplitList(const char *text, std::vector<std::string> &elements);
int tclRepStringList(const char *text, ORB_Sequence<String> &strings);
int tclRepPathList(const char *text, ORB_Sequence<PathName> &paths);
// Each element converted as by tclRepUnsignedArg and appended in list order; the first element
// that fails ends the conversion.
int tclRepUnsignedList(const char *text, ORB_Sequence<std::uint32_t> &numbers);
// A variable that will take an output list can be set: 0, or -1 after 210048 (an array, a
// variable whose trace refuses). Its value stays.
int tclRepCheckVariable(const char *name);
// Sets the variable to the list of the names; 0, or -1 after 210048.
int tclRepSetVariableList(const char *name, const std::vector<String> &names);

// Results: 1 and the result untouched while messages are pending, else the result set and 0.
int tclRepReturnString(const String &text);
int tclRepReturnChars(const char *text, int single);
int tclRepReturnLong(long value);
int tclRepReturnULong(unsigned long value);
int tclRepReturnDouble(double value);
// A float widened through its shortest decimal text, so that 0.1 reads "0.1" and 3 "3.0".
int tclRepReturnFloat(float value);
int tclRepReturnChar(char value);
// The name of an enumeration value; null (113003 raised by the name function): 1.
int tclRepReturnName(const char *name);
int tclRepReturnStrings(const ORB_Sequence<String> &strings);
int tclRepReturnIdentifiers(const ORB_Sequence<OBID> &identifiers);
// One element per number, "%lu", in order.
int tclRepReturnUnsigneds(const ORB_Sequence<std::uint32_t> &numbers);
// The name of the object's wrapper, made on demand in the object's own class or the default.
int tclRepReturnObject(const ORB_object &object, TclClass *defaultClass);

// List results: the result emptied, then each call appends one element.
void tclRepResetResult();
void tclRepAppendChars(const char *text, int single);
void tclRepAppendLong(long value);
void tclRepAppendULong(unsigned long value);
void tclRepAppendDouble(double value);
void tclRepAppendObject(const ORB_object &object, TclClass *defaultClass);
// 1 when messages are pending, else 0.
int tclRepErrorsPending();

// The name of a value; null after 113003.
const char *tclRepEnumName(int value, const TclAlternative *table, const char *typeName);
// A name, or a list of names whose values are or-ed; -1 after 113002. Unless the names are
// flags, what they give must have a name of its own.
int tclRepEnumValue(const char *text, int &value, const TclAlternative *table, const char *typeName, bool flags = true);
String tclRepAlternativeList(const TclAlternative *table);

// 113006 (MESSAGE) with the method's signatures as users read them, when the descriptor has
// any of that name ("Stub" at the end of a name is not part of the Tcl name).
void tclRepRaiseUsage(const InterfaceDescriptor &descriptor, const char *method, const TclVariant *variants,
                      int defaultVariant);
String tclRepUsageLine(const String &name, const String &tclName, const String &signature, const String &tag);
String tclRepVariantList(const TclVariant *variants);
// Every match of the Tcl regular expression replaced by the literal replacement; a pattern that
// does not compile leaves the text as it was.
String tclRepRegsubAll(const String &pattern, const String &text, const String &replacement);

}  // namespace pim
