# Shared by the examples. Run by pim offscreen (asked for, or without a display), an example
# runs unattended: it turns the toolkit's test commands on before the toolkit loads, photographs its
# windows into the folder given after "--" (without one it takes no pictures), answers its
# dialogs itself and ends. With a display it stays until its main window is closed.

proc runsOffscreen {} {
    global env
    if {[info exists env(QT_QPA_PLATFORM)]} { return [expr {$env(QT_QPA_PLATFORM) eq "offscreen"}] }
    return [expr {![info exists env(DISPLAY)] && ![info exists env(WAYLAND_DISPLAY)]}]
}

# Run by the pim program (not sourced by a test program that drives the windows itself).
proc runsAnExample {} {
    return [expr {[file tail [info nameofexecutable]] eq "pim"}]
}

set unattended [expr {[runsOffscreen] && [runsAnExample]}]
set shots [expr {[info exists argv] ? [lindex $argv 0] : ""}]
if {$unattended} { set env(PIM_TEST_HOOKS) 1 }
if {$shots ne ""} { file mkdir $shots }

# Photographs the main window (with its open menus) as name.png, when pictures are taken.
proc photographWindow {name} {
    global shots
    if {$shots ne ""} { testMenu grab [file join $shots $name.png] }
}

# The test actions that photograph the next dialog as name.png, when pictures are taken, and
# then give it the answer.
proc answerActions {name answer} {
    global shots
    if {$shots eq ""} { return [list $answer] }
    return [list [list grab [file join $shots $name.png]] $answer]
}
