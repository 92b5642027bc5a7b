#pragma once

// The member handlers the control classes add to the frame: links to other objects and the
// selection policies.

#include "foundation/files/pathname.h"
#include "gui/tcl/kernel/guibinding.h"

#include <tuple>
#include <utility>
#include <vector>

namespace pim {

// A link to another object, read as its Tcl name (empty when none): a name of the target's class
// links it (210036 or 210037 otherwise, nothing changed), the empty word unlinks.
template <class T, class Target, auto get, Target *(*cast)(const char *), auto link, auto unlink>
int linkMember(TclObject *object, int argc, const char **argv)
{
    if (argc == 2) return member<T, get, NameResult>(object, argc, argv);
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    T &target = *toolkitPart<T>(object);
    if (!*argv[2]) {
        std::invoke(unlink, target);
        return memberStatus();
    }
    Target *linked = cast(argv[2]);
    if (!linked) return TCL_ERROR;
    std::invoke(link, target, linked);
    return memberStatus();
}

// The selection policies of text lists, list dialogs and file choosers: "SINGLE", "MULTIPLE",
// "EXTENDED", "BROWSE".
extern const EnumWords selectionPolicyWords;

}  // namespace pim
