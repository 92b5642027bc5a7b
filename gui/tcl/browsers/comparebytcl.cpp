/*
 * Orders two rows by calling a Tcl command with their names and reading its result as a number.
 * The constructor splits the command once. Each compare then runs evaluate, which either fills the
 * two open places of the word array and calls the command directly, or builds a script when the
 * words are not all literal. Row names are cached and referenced until the object is destroyed.
 */
#include "gui/tcl/browsers/comparebytcl.h"

#include "foundation/messages/message.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/tcl/kernel/guibinding.h"
#include "tclobj/tclmessages.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace pim {

namespace {

bool onlySpace(const char *text, const char *end)
{
    for (; text < end; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text))) return false;
    return true;
}

// The words of a command that is one command of literal words, each a new value; none when
// evaluating it as a script does more than call it with those words.
std::vector<Tcl_Obj *> literalWords(const String &command)
{
    std::vector<Tcl_Obj *> words;
    const char *text = command.text();
    const char *end = text + command.length();
    Tcl_Parse parse;
    // A command that does not parse also gives no words, so it is evaluated as a script and Tcl
    // reports the error there.
    if (Tcl_ParseCommand(nullptr, text, int(command.length()), 0, &parse) != TCL_OK) return words;
    // Anything but space after the first command, as in "a; b", rules out the direct call, and so
    // does a command without words.
    bool literal = parse.numWords > 0 && onlySpace(parse.commandStart + parse.commandSize, end);
    // Each word token is followed by its components, hence the step. For cmp {a b} the words start
    // at tokens 0 and 2, and the text token after each holds it without braces.
    for (int index = 0; literal && index < parse.numTokens; index += 1 + parse.tokenPtr[index].numComponents) {
        literal = parse.tokenPtr[index].type == TCL_TOKEN_SIMPLE_WORD;
        const Tcl_Token &word = parse.tokenPtr[index + 1];
        if (literal) words.push_back(Tcl_NewStringObj(word.start, word.size));
    }
    Tcl_FreeParse(&parse);
    // Referenced in both cases, so that a single decrement frees the values when they are refused.
    for (Tcl_Obj *made : words) Tcl_IncrRefCount(made);
    if (!literal) {
        for (Tcl_Obj *made : words) Tcl_DecrRefCount(made);
        words.clear();
        return words;
    }
    // Two empty places for the row names; they also make a usable list never empty, which
    // callsDirectly relies on.
    words.resize(words.size() + 2, nullptr);
    return words;
}

}  // namespace

CompareByTcl::CompareByTcl(const String &command)
    : command_(command), words_(literalWords(command)), intType_(Tcl_GetObjType("int"))
{}

// The loop bound adds 2 to the index because size() - 2 would wrap round for an empty vector.
CompareByTcl::~CompareByTcl()
{
    // The last two places lend the names of the latest comparison.
    for (std::size_t index = 0; index + 2 < words_.size(); ++index) Tcl_DecrRefCount(words_[index]);
    for (auto &[row, name] : names_) Tcl_DecrRefCount(name);
}

bool CompareByTcl::readResult(const char *text, int &value)
{
    char *end = nullptr;
    // Base 0 reads "0x10" as 16 and "010" as 8. "12a" and "12 " fail, as the whole text must be
    // used up.
    value = int(std::strtol(text, &end, 0));
    return end != text && *end == '\0';
}

bool CompareByTcl::readResult(Tcl_Obj *result, int &value) const
{
    // A pure integer (an expr's answer) reads as its decimal text would.
    if (intType_ && result->typePtr == intType_ && !result->bytes) {
        long number = 0;
        Tcl_GetLongFromObj(nullptr, result, &number);
        value = int(number);
        return true;
    }
    return readResult(Tcl_GetString(result), value);
}

// The map keeps its own reference, so the value stays valid while evaluate lends it to Tcl. A name
// is read once and not looked up again.
Tcl_Obj *CompareByTcl::nameOf(const MsBrowsObject *row)
{
    auto [place, made] = names_.try_emplace(row, nullptr);
    if (made) {
        place->second = Tcl_NewStringObj(tclNameOf(const_cast<MsBrowsObject *>(row)), -1);
        Tcl_IncrRefCount(place->second);
    }
    return place->second;
}

int CompareByTcl::evaluate(const MsBrowsObject *a, const MsBrowsObject *b)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (callsDirectly()) {
        std::size_t count = words_.size();
        words_[count - 2] = nameOf(a);
        words_[count - 1] = nameOf(b);
        return Tcl_EvalObjv(interp, int(count), words_.data(), TCL_EVAL_GLOBAL);
    }
    Tcl_DString script;
    Tcl_DStringInit(&script);
    // The command goes in as it is, so its substitutions are made anew for each comparison; the
    // names are quoted as list elements and stay one word each.
    Tcl_DStringAppend(&script, command_.text(), int(command_.length()));
    Tcl_DStringAppendElement(&script, Tcl_GetString(nameOf(a)));
    Tcl_DStringAppendElement(&script, Tcl_GetString(nameOf(b)));
    int status = Tcl_EvalEx(interp, Tcl_DStringValue(&script), Tcl_DStringLength(&script), TCL_EVAL_GLOBAL);
    Tcl_DStringFree(&script);
    return status;
}

int CompareByTcl::compare(const MsBrowsObject *a, const MsBrowsObject *b)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    sortStatus = evaluate(a, b);
    if (sortStatus == TCL_ERROR) {
        std::string info = "\n    " + std::string(Message::lookupText(210, 407).text().text());
        Tcl_AddErrorInfo(interp, info.c_str());
        tclErrorToMessages();
        return 0;
    }
    // Other codes, such as that of break, raise no message; sortStatus keeps them for the caller
    // of the sort.
    if (sortStatus != TCL_OK) return 0;
    int value = 0;
    if (!readResult(Tcl_GetObjResult(interp), value)) {
        sortStatus = TCL_ERROR;
        ExceptionHandler::current()->raise(ERROR, tclmessages::nonNumericComparison);
    }
    return value;
}

}  // namespace pim
