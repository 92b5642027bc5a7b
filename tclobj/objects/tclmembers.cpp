/*
 * Supplies the conversions that the member templates call on either side of an operation. A read
 * turns one argument word into a value, or returns false with a message raised; a write stores an
 * answer as the interpreter's result. Number, boolean and list syntax is left to Tcl, whose
 * failures pass through tclConverted into the message handler, while names are compared here.
 */
#include "tclobj/objects/tclmembers.h"

#include "tclobj/tclmessages.h"

#include <charconv>
#include <cstring>
#include <iterator>

namespace pim {

namespace {

// The level names of the Tcl classes, by level number.
const char *const levelNames[] = {"None", "Corporate", "Project", "Config", "Phase", "System", "File", "Count"};

// A conversion of the interpreter: its failure becomes 210048 with the interpreter's own text.
bool tclConverted(int status)
{
    if (status == TCL_OK) return true;
    // Constructing the temporary is the whole work: its constructor raises the interpreter's error
    // as messages.
    TclError();
    return false;
}

}  // namespace

bool IntWord::read(const char *word, int &value)
{
    return tclConverted(Tcl_GetInt(ZlTclGlobs::interp, word, &value));
}

bool CharWord::read(const char *word, char &value)
{
    // Counts bytes, so an empty word and a character encoded in several bytes are both refused.
    if (std::strlen(word) != 1) {
        notOneCharError(word);
        return false;
    }
    value = word[0];
    return true;
}

bool DoubleWord::read(const char *word, double &value)
{
    return tclConverted(Tcl_GetDouble(ZlTclGlobs::interp, word, &value));
}

bool BoolWord::read(const char *word, bool &value)
{
    int flag = 0;
    if (!tclConverted(Tcl_GetBoolean(ZlTclGlobs::interp, word, &flag))) return false;
    value = flag != 0;
    return true;
}

// Matching is case-sensitive: among the level names "Project" gives 2, while "project" fails with
// the accepted names joined by commas. On failure the value is left alone.
bool readNamedWord(const char *word, const char *const *names, int count, int &value)
{
    for (int index = 0; index < count; ++index)
        if (std::strcmp(word, names[index]) == 0) {
            value = index;
            return true;
        }
    String accepted;
    for (int index = 0; index < count; ++index) accepted += String(index == 0 ? "" : ", ") + names[index];
    ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << word << accepted;
    return false;
}

bool LevelWord::read(const char *word, int &value)
{
    return readNamedWord(word, levelNames, int(std::size(levelNames)), value);
}

bool TextListWord::read(const char *word, std::vector<String> &value)
{
    int count = 0;
    const char **elements = nullptr;
    if (!tclConverted(Tcl_SplitList(ZlTclGlobs::interp, word, &count, &elements))) return false;
    value.clear();
    for (int index = 0; index < count; ++index) value.emplace_back(elements[index]);
    // Tcl_SplitList returns the array and its strings as one block, so a single free suffices,
    // once the elements have been read.
    Tcl_Free(reinterpret_cast<char *>(elements));
    return true;
}

bool IntListWord::read(const char *word, std::vector<int> &value)
{
    std::vector<String> words;
    if (!TextListWord::read(word, words)) return false;
    // Collected apart so that a bad element leaves the caller's list unchanged: "1 2 x" fails at
    // the third.
    std::vector<int> numbers;
    for (const String &element : words) {
        int number = 0;
        if (!IntWord::read(element.text(), number)) return false;
        numbers.push_back(number);
    }
    value = std::move(numbers);
    return true;
}

String DoubleResult::text(double value)
{
    char text[400];  // the widest double in fixed notation with six decimals
    // to_chars writes no terminator, hence the byte held back. The widest value needs 309 digits,
    // a sign, a point and six decimals, 317 characters; 1.5 gives "1.500000".
    std::to_chars_result written = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    *written.ptr = 0;
    return String(text);
}

void DoubleResult::write(TclObject *, double value)
{
    setTclResult(text(value));
}

void LevelResult::write(TclObject *, int depth)
{
    // A depth outside the table, such as -1 or 8, gives an empty result rather than an error.
    setTclResult(depth >= 0 && depth < int(std::size(levelNames)) ? levelNames[depth] : "");
}

void TextListResult::write(TclObject *, const std::vector<String> &value)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (const String &element : value)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(element.text(), int(element.length())));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

void IntListResult::write(TclObject *, const std::vector<int> &value)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (int element : value) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewIntObj(element));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

}  // namespace pim
