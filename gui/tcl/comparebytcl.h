#pragma once

// The sort criterion of a script comparison command: the command, followed by the Tcl names of
// the two rows as words of their own, is evaluated; its result is read as an integer with its
// base prefix. A failure, or a result that is not a number, stores its status in sortStatus and
// raises the error's messages; the sort then ends on equal keys.

#include "foundation/string.h"
#include "gui/msbrowscompare.h"

namespace pim {

class CompareByTcl : public MsBrowsCompare {
public:
    explicit CompareByTcl(const String &command) : command_(command) {}

    int compare(const MsBrowsObject *a, const MsBrowsObject *b) override;
    MsBrowsCompare *clone() const override { return new CompareByTcl(command_); }

    // The number a result gives: false with the number read so far when the text is empty or
    // has characters after the number.
    static bool readResult(const char *text, int &value);

private:
    String command_;
};

}  // namespace pim
