#pragma once

// Test commands for scripts, registered only when the environment has PIM_TEST_HOOKS: they
// install a dialog driver that answers dialogs as a test asked.
//
//     testDialog queue action ?action ...?   the next dialog shown gets these actions, in order
//     testDialog do action                   acts on the latest dialog still shown (from an
//                                            "after" script, which fires inside a modal loop)
//     testDialog info                        {kind caption text buttons owner} of that dialog, or {}
//                                            (owner: the caption of the window it goes over)
//     testDialog log                         the dialogs shown since the last log, oldest first
//     testDialog enabled label               1 when that button of the latest dialog is enabled
//     testDialog printers list               the printer choosers offer these printers in place of
//                                            the system's: {name state makeAndModel location
//                                            comment {paper width height ...} currentPaper} each,
//                                            state 0 ready, 1 printing, 2 stopped; first is default
//
// An action is a list: "press label", "key Return|Enter|Escape|F1|Tab|Space|Backspace",
// "type text", "click row" and "doubleClick row" (an entry of the dialog's first list), "tab
// label" (a click on that tab of the dialog's first tab bar), "result
// value" (a chooser's answer in its attribute's text form), "grab file.png", or "script tcl" (run
// at global level). A modal box nobody answers is given Escape after ten seconds, with a line on
// standard error, so that a test never hangs.

namespace pim {

void registerDialogTestCommandsIfAsked();

}  // namespace pim
