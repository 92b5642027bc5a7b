#pragma once

// The sort criterion of a script comparison command: the command, followed by the Tcl names of
// the two rows as words of their own, is evaluated; its result is read as an integer with its
// base prefix. A failure, or a result that is not a number, stores its status in sortStatus and
// raises the error's messages; the sort then ends on equal keys.
//
// A command of literal words (the usual procedure name with fixed arguments) is called
// directly with its words and the two names, as evaluating the script would call it, without
// building and parsing a script for each of the many comparisons of a sort.

#include "foundation/text/string.h"
#include "gui/browsers/msbrowscompare.h"

#include <tcl.h>

#include <unordered_map>
#include <vector>

namespace pim {

class CompareByTcl : public MsBrowsCompare {
public:
    explicit CompareByTcl(const String &command);
    ~CompareByTcl() override;
    CompareByTcl(const CompareByTcl &) = delete;
    CompareByTcl &operator=(const CompareByTcl &) = delete;

    int compare(const MsBrowsObject *a, const MsBrowsObject *b) override;
    MsBrowsCompare *clone() const override { return new CompareByTcl(command_); }

    // True when the command is called directly with its words.
    bool callsDirectly() const { return !words_.empty(); }

private:
    // The number a result gives: false with the number read so far when the text is empty or
    // has characters after the number.
    static bool readResult(const char *text, int &value);
    int evaluate(const MsBrowsObject *a, const MsBrowsObject *b);
    // The row's name as a shared Tcl value, made on its first comparison.
    Tcl_Obj *nameOf(const MsBrowsObject *row);
    bool readResult(Tcl_Obj *result, int &value) const;

    String command_;
    // The command's words followed by room for the two names; empty when the command needs
    // the interpreter's parsing (substitutions, several commands).
    std::vector<Tcl_Obj *> words_;
    std::unordered_map<const MsBrowsObject *, Tcl_Obj *> names_;
    const Tcl_ObjType *intType_;
};

}  // namespace pim
