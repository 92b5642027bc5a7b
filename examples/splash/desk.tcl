# A desktop script's start: pim shows its splash picture before any script named desk runs, and
# the picture goes at a click, after seven seconds, or when the first window pops up.
#
#   pim examples/splash/desk.tcl
#
# Offscreen the script ends at once; run with PIM_TEST_HOOKS set and a folder after "--", it
# first photographs the splash into that folder as Splash.png.

source [file join [file dirname [info script]] .. unattended.tcl]
if {$unattended} {
    if {$shots ne "" && [llength [info commands testDialog]]} {
        testDialog do [list grab [file join $shots Splash.png]]
    }
    exit 0
}
PimRegister::gui
# A main window for the message loop, never shown, so that the splash stays its full time.
MainWindow new .desk
after 7500 exit
