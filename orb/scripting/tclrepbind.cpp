/*
 * Converts the words of a Tcl method call into C++ values and turns C++ results back into the
 * interpreter's result. A method first calls tclRepCheckArgs or tclRepSelectVariant, which step
 * past the leading words, then the argument converters, and last a return function. The argument
 * converters give 0 on success and -1 on failure, with the error already reported. The return
 * functions look at the current ExceptionHandler's pending messages and give a nonzero status when
 * there are some. List results are built in the interpreter's result itself, so it must be reset
 * before the first append.
 */
#include "orb/scripting/tclrepbind.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/versionnumber.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_object.h"
#include "orb/orbmessages.h"
#include "orb/scripting/scriptingmessages.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/wire/obid.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace pim {

namespace {

// Read afresh at each call, so the helpers follow the global when it is set to another
// interpreter.
Tcl_Interp *interpreter()
{
    return ZlTclGlobs::interp;
}

const char *classNameOf(TclObject *object)
{
    return object->getClass()->className().c_str();
}

// Tcl_AppendElement quotes as a list needs: the text "a b" is added as {a b} and stays one
// element.
void appendText(const char *text)
{
    Tcl_AppendElement(interpreter(), text);
}

// With `single` set, "abc" gives "a". Empty text stays empty instead of yielding a string that
// holds a null character.
std::string singleOrWhole(const char *text, int single)
{
    return single ? std::string(text, text[0] ? 1 : 0) : text;
}

// The name of a signature's method, and its Tcl name: less a trailing "Stub".
String signatureName(const char *signature)
{
    // "openStub(long)" gives "openStub"; a signature without a parenthesis is taken whole.
    const char *open = std::strchr(signature, '(');
    return String(std::string(signature, open ? open - signature : std::strlen(signature)).c_str());
}

String tclNameOf(const String &name)
{
    const std::size_t length = name.length();
    // "openStub" has 8 characters and becomes the first 4, "open". The length must exceed 4, so a
    // method called just "Stub" keeps its name instead of becoming empty.
    if (length > 4 && std::strcmp(name.text() + length - 4, "Stub") == 0)
        return String(std::string(name.text(), length - 4).c_str());
    return name;
}

// A conversion's failure as Tcl words it: 210048 with the text.
int conversionError(const std::string &text)
{
    // TclError is given no text, so the words must be in the interpreter's result before it is
    // called.
    Tcl_SetObjResult(interpreter(), Tcl_NewStringObj(text.c_str(), -1));
    TclError();
    return -1;
}

// Moves argc and argv past the object name, the method name and `consumed` further words.
void skipWords(int *argc, const char ***argv, int consumed)
{
    *argc -= 2 + consumed;
    *argv += 2 + consumed;
}

}  // namespace

// Counts the words after the object and method names. For "obj move 3 4" argc is 4 and the count
// 2; on success argc becomes 2 and argv[0] is "3". On failure both are left as they were.
int tclRepCheckArgs(TclObject *receiver, int *argc, const char ***argv, int min, int max,
                    const InterfaceDescriptor *descriptor)
{
    const int count = *argc - 2;
    if (count >= min && count <= max) {
        skipWords(argc, argv, 0);
        return 0;
    }
    const char *method = *argc > 1 ? (*argv)[1] : "";
    // The usage text is raised before the argument error; without a descriptor only the error is
    // reported.
    if (descriptor) tclRepRaiseUsage(*descriptor, method, nullptr, -1);
    wrongArgsError(classNameOf(receiver), method);
    return -1;
}

// Returns the index of the chosen row in `variants`, or -1 with an error reported. A negative
// defaultVariant means that the script must name one. For "obj get -all x" argc is 4, one word is
// consumed, the count is 4 - 2 - 1 = 1, and argv then starts at "x".
int tclRepSelectVariant(TclObject *receiver, int *argc, const char ***argv, const TclVariant *variants,
                        int defaultVariant, const InterfaceDescriptor *descriptor)
{
    const char *method = *argc > 1 ? (*argv)[1] : "";
    int selected = defaultVariant;
    int consumed = 0;
    // A first word that begins with '-' is read as a variant name even when there is a default, so
    // the first argument of an unnamed default variant cannot begin with a dash.
    if (*argc > 2 && (*argv)[2][0] == '-') {
        const char *word = (*argv)[2];
        selected = -1;
        for (int row = 0; variants[row].name && selected < 0; ++row)
            if (std::strcmp(variants[row].name, word + 1) == 0) selected = row;
        if (selected < 0) {
            ExceptionHandler::current()->raise(ERROR, scriptingmessages::noSuchVariant)
                << classNameOf(receiver) << method << word << tclRepVariantList(variants);
            return -1;
        }
        consumed = 1;
    } else if (defaultVariant < 0) {
        ExceptionHandler::current()->raise(ERROR, scriptingmessages::variantNeeded)
            << classNameOf(receiver) << method << tclRepVariantList(variants);
        return -1;
    }
    const int count = *argc - 2 - consumed;
    // The limits are those of the selected row, so the variant has to be settled before the words
    // are counted.
    if (count >= variants[selected].min && count <= variants[selected].max) {
        skipWords(argc, argv, consumed);
        return selected;
    }
    if (descriptor) tclRepRaiseUsage(*descriptor, method, variants, defaultVariant);
    wrongArgsError(classNameOf(receiver), method);
    return -1;
}

int tclRepObjectArg(TclObject *object, ORB_object &handle)
{
    // A dynamic_cast of null gives null, so a null object ends in the same error, with an empty
    // class name.
    auto *wrapper = dynamic_cast<TclORB_Object *>(object);
    if (!wrapper) {
        wrongClassError(object ? classNameOf(object) : "", "TclORB_object");
        return -1;
    }
    handle = wrapper->object();
    return 0;
}

// Here a nil handle means failure, so no text can yield a nil object through this function.
// `object` only supplies the name in the message. `handle` is overwritten in either case.
int tclRepObjectIdArg(TclObject *object, const char *text, ORB_object &handle)
{
    handle = orbObjectFromString(String(text));
    if (!handle.isNull()) return 0;
    ExceptionHandler::current()->raise(ERROR, scriptingmessages::cannotWrap) << text << object->getName();
    return -1;
}

int tclRepObidArg(const char *text, OBID &id)
{
    if (id.fromString(String(text)) == 0) return 0;
    ExceptionHandler::current()->raise(ERROR, orbmessages::noSuchObject) << text;
    return -1;
}

void tclRepWrongClass(const char *text, TclClass *cls)
{
    wrongClassError(text, cls->className().c_str());
}

int tclRepUnsignedArg(const char *text, unsigned long &value)
{
    unsigned long parsed = 0;
    if (getUnsignedArg(interpreter(), text, &parsed) != TCL_OK) {
        TclError();
        return -1;
    }
    // Keeps the value within 32 bits where unsigned long is wider: 4294967295 passes and
    // 4294967296 fails. tclRepUnsignedList relies on this when it narrows the number. `value` is
    // not written on failure.
    if (parsed > 0xFFFFFFFFul)
        return conversionError(std::string("expected unsigned integer but got \"") + text + "\"");
    value = parsed;
    return 0;
}

int tclRepCharArg(const char *text, char &value)
{
    return CharWord::read(text, value) ? 0 : -1;
}

int tclRepVersionArg(const char *text, VersionNumber &version)
{
    std::size_t length = 0;
    // Blanks do not count towards the limit: "1.2 . 3" has length 5. The cast is needed because
    // isspace is undefined for negative char values.
    for (const char *c = text; *c; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c))) ++length;
    // Cut to its first 20 characters, it would name another version.
    if (length > VersionNumber::maxLength)
        return conversionError(std::string("version number longer than 20 characters: \"") + text + "\"");
    version = VersionNumber(text);
    return 0;
}

int tclRepSplitList(const char *text, std::vector<std::string> &elements)
{
    if (splitList(interpreter(), text, elements)) return 0;
    TclError();
    return -1;
}

// Adds to the end of the sequence without clearing it first. Each element goes through textOfWord,
// as tclRepReturnStrings puts its elements through wordOfText on the way out.
int tclRepStringList(const char *text, ORB_Sequence<String> &strings)
{
    std::vector<std::string> elements;
    if (tclRepSplitList(text, elements) != 0) return -1;
    for (const std::string &element : elements) strings.elementAt(strings.count(), 1) = textOfWord(element.c_str());
    return 0;
}

int tclRepPathList(const char *text, ORB_Sequence<PathName> &paths)
{
    std::vector<std::string> elements;
    if (tclRepSplitList(text, elements) != 0) return -1;
    for (const std::string &element : elements) paths.elementAt(paths.count(), 1) = PathName(element.c_str());
    return 0;
}

// A bad element ends the loop after earlier numbers have been added, so the sequence is complete
// only when 0 is returned.
int tclRepUnsignedList(const char *text, ORB_Sequence<std::uint32_t> &numbers)
{
    std::vector<std::string> elements;
    if (tclRepSplitList(text, elements) != 0) return -1;
    for (const std::string &element : elements) {
        unsigned long number = 0;
        if (tclRepUnsignedArg(element.c_str(), number) != 0) return -1;
        numbers.elementAt(numbers.count(), 1) = static_cast<std::uint32_t>(number);
    }
    return 0;
}

// Tests whether the variable can be written by writing its own value back, which also runs any
// write traces on it. A variable that has no value gets an empty one and is unset again
// afterwards. The name of an array fails at the write, so the unset is not reached and the array
// stays.
int tclRepCheckVariable(const char *name)
{
    Tcl_Obj *value = Tcl_GetVar2Ex(interpreter(), name, nullptr, 0);
    Tcl_Obj *written = Tcl_SetVar2Ex(interpreter(), name, nullptr, value ? value : Tcl_NewObj(), TCL_LEAVE_ERR_MSG);
    if (!written) {
        TclError();
        return -1;
    }
    if (!value) Tcl_UnsetVar2(interpreter(), name, nullptr, 0);
    return 0;
}

int tclRepSetVariableList(const char *name, const std::vector<String> &names)
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    // The list was made just above and is unshared, so the append cannot fail and needs no
    // interpreter for a message.
    for (const String &element : names) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(element.text(), -1));
    if (Tcl_SetVar2Ex(interpreter(), name, nullptr, list, TCL_LEAVE_ERR_MSG)) return 0;
    TclError();
    return -1;
}

int tclRepErrorsPending()
{
    return ExceptionHandler::current()->count() > 0 ? 1 : 0;
}

// Pending messages win over the value: the result is then left untouched and 1 is returned. The
// other scalar return functions keep the same rule.
int tclRepReturnString(const String &text)
{
    if (tclRepErrorsPending()) return 1;
    setTclResult(text);
    return 0;
}

int tclRepReturnChars(const char *text, int single)
{
    if (tclRepErrorsPending()) return 1;
    setTclResult(std::string_view(singleOrWhole(text, single)));
    return 0;
}

int tclRepReturnLong(long value)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters and a terminator, well
    // within 32.
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return tclRepReturnChars(text, 0);
}

int tclRepReturnULong(unsigned long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lu", value);
    return tclRepReturnChars(text, 0);
}

int tclRepReturnDouble(double value)
{
    // TCL_DOUBLE_SPACE is the room Tcl_PrintDouble requires. Its text still reads as a
    // floating-point number: 3 is written as 3.0.
    char text[TCL_DOUBLE_SPACE];
    Tcl_PrintDouble(interpreter(), value, text);
    return tclRepReturnChars(text, 0);
}

// Goes through the shortest text that gives the same float. Widened directly, 0.1f would print as
// 0.10000000149011612; by way of "0.1" it prints as 0.1.
int tclRepReturnFloat(float value)
{
    char shortest[32];
    // to_chars writes no terminator, so one byte is held back for it.
    const auto written = std::to_chars(shortest, shortest + sizeof shortest - 1, value);
    *written.ptr = '\0';
    return tclRepReturnDouble(std::strtod(shortest, nullptr));
}

// A null character gives the empty string.
int tclRepReturnChar(char value)
{
    const char text[] = {value, '\0'};
    return tclRepReturnChars(text, 0);
}

// Can take the result of tclRepEnumName directly: its null comes with a message already raised,
// and becomes status 1.
int tclRepReturnName(const char *name)
{
    return name ? tclRepReturnChars(name, 0) : 1;
}

// Messages are checked after the list is built, so a failing call can leave elements in the
// result; the status decides.
int tclRepReturnStrings(const ORB_Sequence<String> &strings)
{
    tclRepResetResult();
    for (int i = 0; i < strings.count(); ++i) appendText(wordOfText(strings.elementAt(i).view()).c_str());
    return tclRepErrorsPending();
}

int tclRepReturnIdentifiers(const ORB_Sequence<OBID> &identifiers)
{
    tclRepResetResult();
    for (int i = 0; i < identifiers.count(); ++i) tclRepAppendChars(identifiers.elementAt(i).asString().text(), 0);
    return tclRepErrorsPending();
}

int tclRepReturnUnsigneds(const ORB_Sequence<std::uint32_t> &numbers)
{
    tclRepResetResult();
    for (int i = 0; i < numbers.count(); ++i) {
        char text[32];
        // The cast matches the argument to %lu, since uint32_t and unsigned long may differ in
        // width.
        std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(numbers.elementAt(i)));
        tclRepAppendChars(text, 0);
    }
    return tclRepErrorsPending();
}

void tclRepResetResult()
{
    Tcl_ResetResult(interpreter());
}

// Looks for messages before anything else, so a call that has already failed makes no wrapper. An
// existing wrapper's name value is shared instead of copied. A nil object has no current wrapper,
// so it goes on to tclName and gets the nil wrapper's name.
int tclRepReturnObject(const ORB_object &object, TclClass *defaultClass)
{
    if (tclRepErrorsPending()) return 1;
    if (TclORB_Object *wrapper = TclORB_Object::currentWrapper(object)) {
        Tcl_SetObjResult(interpreter(), wrapper->nameValue());
        return 0;
    }
    const String name = TclORB_Object::tclName(object, defaultClass);
    // A wrapper whose creator failed leaves its messages: the call fails with them.
    if (tclRepErrorsPending()) return 1;
    setTclResult(name);
    return 0;
}

void tclRepAppendChars(const char *text, int single)
{
    appendText(singleOrWhole(text, single).c_str());
}

void tclRepAppendLong(long value)
{
    appendText(std::to_string(value).c_str());
}

void tclRepAppendULong(unsigned long value)
{
    appendText(std::to_string(value).c_str());
}

void tclRepAppendDouble(double value)
{
    char text[TCL_DOUBLE_SPACE];
    Tcl_PrintDouble(interpreter(), value, text);
    appendText(text);
}

void tclRepAppendObject(const ORB_object &object, TclClass *defaultClass)
{
    // The name first: making a wrapper may touch the result.
    TclORB_Object *wrapper = TclORB_Object::currentWrapper(object);
    // The wrapper's value is shared with the list, which takes its own reference; a name just made
    // has no reference until the append gives it one.
    Tcl_Obj *name =
        wrapper ? wrapper->nameValue() : Tcl_NewStringObj(TclORB_Object::tclName(object, defaultClass).text(), -1);
    Tcl_Obj *result = Tcl_GetObjResult(interpreter());
    // Tcl_ListObjAppendElement must not be given a shared value, and a script may still hold this
    // one. The copy becomes the interpreter's result first, so the append changes only the result.
    if (Tcl_IsShared(result)) {
        result = Tcl_DuplicateObj(result);
        Tcl_SetObjResult(interpreter(), result);
    }
    Tcl_ListObjAppendElement(nullptr, result, name);
}

const char *tclRepEnumName(int value, const TclAlternative *table, const char *typeName)
{
    const char *name = TclAlternatives(table).name(value);
    if (!name) ExceptionHandler::current()->raise(ERROR, scriptingmessages::noValueName) << value << typeName;
    return name;
}

// Text without a space is looked up as one name; other text is split as a Tcl list and the values
// are combined with OR. Names worth 1 and 2 give 3, accepted if `flags` is set or if 3 has a name
// itself. Text of blanks alone combines to 0. `value` is written only on success.
int tclRepEnumValue(const char *text, int &value, const TclAlternative *table, const char *typeName, bool flags)
{
    const TclAlternatives alternatives(table);
    if (!std::strchr(text, ' ')) {
        const int found = alternatives.value(text);
        // Table values must not be negative, because a negative answer from the lookup means that
        // the name is unknown.
        if (found >= 0) {
            value = found;
            return 0;
        }
        ExceptionHandler::current()->raise(ERROR, scriptingmessages::notAValueOf)
            << text << typeName << tclRepAlternativeList(table);
        return -1;
    }
    std::vector<std::string> names;
    if (!splitList(interpreter(), text, names)) {
        TclError();
        // Raised after the list error, so the caller also learns which names would be accepted.
        ExceptionHandler::current()->raise(ERROR, scriptingmessages::notAValueOf)
            << text << typeName << tclRepAlternativeList(table);
        return -1;
    }
    int combined = 0;
    for (const std::string &name : names) {
        const int found = alternatives.value(name.c_str());
        if (found < 0) {
            ExceptionHandler::current()->raise(ERROR, scriptingmessages::notAValueOf)
                << name.c_str() << typeName << tclRepAlternativeList(table);
            return -1;
        }
        combined |= found;
    }
    if (!flags && !alternatives.name(combined)) {
        ExceptionHandler::current()->raise(ERROR, scriptingmessages::notAValueOf)
            << text << typeName << tclRepAlternativeList(table);
        return -1;
    }
    value = combined;
    return 0;
}

String tclRepAlternativeList(const TclAlternative *table)
{
    String list;
    // The table ends at the row whose name is null. Three rows a, b and c give "a, b, c".
    for (const TclAlternative *row = table; row->name; ++row) {
        if (row != table) list += ", ";
        list += row->name;
    }
    return list;
}

// Raises one message with a line for each signature of the method. Matching descriptor rows are
// paired with the variants by position, so the rows of a method must stand in the same order as
// its variants. Variants that carry their own usage text come after the paired ones and are
// printed from that text. Without a match no message is raised.
void tclRepRaiseUsage(const InterfaceDescriptor &descriptor, const char *method, const TclVariant *variants,
                      int defaultVariant)
{
    String usage;
    int variant = 0;
    bool matched = false;
    auto addLine = [&](const String &name, const String &tclName, const char *signature) {
        String tag;
        // Once the variants are used up, or when there are none, a line gets no tag. The default
        // variant is set in brackets, as in [-all].
        if (variants && variants[variant].name) {
            tag = String("-") + variants[variant].name;
            if (variant == defaultVariant) tag = String("[") + tag + "]";
            ++variant;
        }
        usage += "  ";
        usage += tclRepUsageLine(name, tclName, String(signature), tag);
        usage += "\n";
        matched = true;
    };
    for (int row = 0; row < descriptor.rowCount; ++row) {
        const char *signature = descriptor.rows[row].signature;
        const String name = signatureName(signature);
        const String tclName = tclNameOf(name);
        if (!(tclName == method)) continue;
        // The signatures after the variants of descriptor rows show no Tcl words.
        if (variants && variants[variant].name && variants[variant].usage) break;
        addLine(name, tclName, signature);
    }
    // Ends because addLine steps to the next variant whenever the current one has a name.
    while (variants && variants[variant].name && variants[variant].usage)
        addLine(String(method), String(method), variants[variant].usage);
    if (matched) ExceptionHandler::current()->raise(MESSAGE, scriptingmessages::signatures) << usage;
}

// "moveStub(const & String, long)" with the Tcl name "move" and the tag "-to" becomes "move -to
// (String, long)", broken after the comma. "const & " must go before "& ", or the word const would
// be left behind.
String tclRepUsageLine(const String &name, const String &tclName, const String &signature, const String &tag)
{
    String line = tclRepRegsubAll(name, signature, tclName);
    line = tclRepRegsubAll("const & ", line, "");
    line = tclRepRegsubAll("& ", line, "");
    line = tclRepRegsubAll("ORB_Sequence", line, "Sequence");
    std::size_t shift = 0;
    if (!tag.isEmpty()) {
        const String opening = String(" ") + tag + " (";
        line = tclRepRegsubAll("\\(", line, opening);
        shift = opening.length() - 1;
    }
    // Aligns further parameters under the first one. For "move" and "-to" the shift is 5, so 3 + 5
    // + 4 = 12 spaces, the width of "  move -to (" with the two spaces tclRepRaiseUsage puts in
    // front. Without a tag it is 7, the width of "  move(".
    const std::string continuation = ",\n" + std::string(3 + shift + tclName.length(), ' ');
    return tclRepRegsubAll(", ", line, String(continuation.c_str()));
}

String tclRepVariantList(const TclVariant *variants)
{
    String list;
    for (const TclVariant *row = variants; row->name; ++row) {
        if (row != variants) list += ", ";
        // Names are listed with the dash, as a script has to write them.
        list += "-";
        list += row->name;
    }
    return list;
}

// Replaces each match from left to right and inserts the replacement literally: & and backslashes
// have no special meaning in it. The pattern is a regular expression, so a literal parenthesis
// must be escaped. ", " replaced by "; " turns "a, b, c" into "a; b; c".
String tclRepRegsubAll(const String &pattern, const String &text, const String &replacement)
{
    Tcl_Interp *interp = interpreter();
    Tcl_RegExp expression = Tcl_RegExpCompile(interp, pattern.text());
    if (!expression) {
        // A failed compile leaves its message in the result; it is cleared and the text comes back
        // unchanged.
        Tcl_ResetResult(interp);
        return text;
    }
    std::string result;
    const char *start = text.text();
    const char *rest = start;
    while (*rest) {
        // Passing `start` tells Tcl where the whole text begins, so ^ does not match again at each
        // new `rest`. An error ends the loop just as no match does.
        if (Tcl_RegExpExec(interp, expression, rest, start) != 1) break;
        const char *matchStart = nullptr;
        const char *matchEnd = nullptr;
        Tcl_RegExpRange(expression, 0, &matchStart, &matchEnd);
        // The patterns used never match an empty text; one that did would not advance.
        if (!matchStart || matchEnd == matchStart) break;
        result.append(rest, matchStart - rest);
        result.append(replacement.text());
        rest = matchEnd;
    }
    // Adds what follows the last match, or the whole text when nothing matched.
    result.append(rest);
    return String(result.c_str());
}

}  // namespace pim
