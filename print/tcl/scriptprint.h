#pragma once

// One print from a script at a time. While a printer prints or exports (and the print-out's
// printInfoBox bodies run inside it), a script's deletion of a print-out or a printer waits
// until the print has ended, and a second print fails with 260021: the print never meets an
// object that went, nor a picture that a nested prepare rebuilt under it.
//
//     if (ScriptPrint::refuseNested(argv[0], argv[1]) != 0) return TCL_ERROR;
//     ScriptPrint running;   // the deletions asked for meanwhile follow its end

namespace pim {

class TclObject;

class ScriptPrint {
public:
    ScriptPrint();
    // The deletions put off meanwhile, of the objects still there; a Tcl destructor's failure
    // becomes a background error.
    ~ScriptPrint();
    ScriptPrint(const ScriptPrint &) = delete;
    ScriptPrint &operator=(const ScriptPrint &) = delete;

    static bool running();
    // 0 when no print runs; -1 after 260021 naming the object and the member.
    static int refuseNested(const char *object, const char *member);
    // A script's deletion: now, or once the running print has ended.
    static int deleteFromScript(TclObject &object);
};

}  // namespace pim
