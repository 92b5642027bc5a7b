# A desktop script's start: pim shows its splash picture before any script named desk runs, and
# the picture goes at a click, after seven seconds, or when the first window pops up.
#
#   pim examples/splash/desk.tcl
#
# Run with PIM_TEST_HOOKS set and a folder after "--", the splash is photographed into that
# folder as Splash.png and the script ends at once.

set shots [lindex $argv 0]
if {$shots ne "" && [llength [info commands testDialog]]} {
    file mkdir $shots
    testDialog do [list grab [file join $shots Splash.png]]
    exit 0
}
PimRegister::gui
# A main window for the message loop, never shown, so that the splash stays its full time.
MainWindow new .desk
after 7500 exit
