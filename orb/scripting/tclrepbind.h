#pragma once

// The helpers through which every method handler of a broker or repository Tcl class checks
// its words, picks an overloaded variant, converts object arguments and sets its result.
// Failures are numbered messages raised in the current handler; the object system turns
// them into the Tcl error. Checks and conversions give 0 for success.

#include "foundation/string.h"
#include "orb/scripting/tclalternatives.h"

namespace pim {

class OBID;
class ORB_object;
class TclClass;
class TclObject;
struct InterfaceDescriptor;

// One variant of an overloaded Tcl method: the word "-name" selects it. Tables end with a
// row whose name is null; the k-th row belongs to the k-th overload in the descriptor.
struct TclVariant {
    const char *name;
    int min;
    int max;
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

// Results: 1 and the result untouched while messages are pending, else the result set and 0.
int tclRepReturnString(const String &text);
int tclRepReturnChars(const char *text, int single);
int tclRepReturnLong(long value);
int tclRepReturnULong(unsigned long value);
int tclRepReturnDouble(double value);
// The name of the object's wrapper, made on demand in the object's own class or the default.
int tclRepReturnObject(const ORB_object &object, TclClass *defaultClass);

// List results: each appends one element.
void tclRepAppendChars(const char *text, int single);
void tclRepAppendLong(long value);
void tclRepAppendULong(unsigned long value);
void tclRepAppendDouble(double value);
void tclRepAppendObject(const ORB_object &object, TclClass *defaultClass);
// 1 when messages are pending, else 0.
int tclRepErrorsPending();

// The name of a value; null after 113003.
const char *tclRepEnumName(int value, const TclAlternative *table, const char *typeName);
// A name, or a list of names whose values are or-ed; -1 after 113002.
int tclRepEnumValue(const char *text, int &value, const TclAlternative *table, const char *typeName);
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
