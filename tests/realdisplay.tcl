# A real X display for scripts that drive the editor as a user does: a private Xvfb on a free
# display, and the pointer and the keys of XTest through xdotool. Sourced before the toolkit
# loads (the toolkit connects to the display when it is first made):
#
#     source [file join [file dirname $env(PIM_TESTLIB)] realdisplay.tcl]
#     realDisplay::start [info script]     ;# the script runs again, on the display
#     PimRegister::extGui
#     MainWindow new .w ...
#     realDisplay::run .w {                ;# once the window is shown and has the keyboard
#         realDisplay::click $area 100 60  ;# world points of the area's drawing
#         realDisplay::drag $area 100 60 {108 64 116 68}
#         realDisplay::type $area "Order"
#     }                                    ;# the display stops and the program ends
#
# The windows of the toolkit are set up when the script has ended and the message loop runs, so
# the work waits for the main window's first exposure.
# Every action waits until the program has handled what it sent: it ends with a pointer motion
# of its own and waits, for a bounded time, until the program has received that motion, which the
# window system delivers after everything sent before it. Xvfb stops when the script does, or
# by itself after an hour.
namespace eval realDisplay {
    variable server ""
    # The time a condition may take, in milliseconds, on a loaded machine with sanitizers.
    variable patience 60000
    variable here [file dirname [file normalize [info script]]]
}

# The toolkit takes its display from the program's own environment, which a script does not
# change: the first run of the script starts the display, runs the script again on it with the
# same words and ends with that run's status; in the second run start returns at once.
proc realDisplay::start {script {size 1280x1024}} {
    variable server
    variable here
    global env argv
    if {[info exists env(PIM_REAL_DISPLAY)]} return
    set server [open |[list timeout 3600 Xvfb -displayfd 1 -screen 0 ${size}x24 -nolisten tcp] r]
    if {[gets $server number] < 0 || ![string is integer -strict $number]} {
        error "Xvfb did not name its display: $number"
    }
    set env(DISPLAY) :$number
    set env(QT_QPA_PLATFORM) xcb
    set env(PIM_REAL_DISPLAY) $number
    # The toolkit's session bus library keeps a buffer to its end on a real display; a build with
    # the leak checker, run by hand, is told so as the suite tells it.
    if {![info exists env(LSAN_OPTIONS)]} {
        set env(LSAN_OPTIONS) suppressions=[file join $here lsan.supp]
    }
    set status [catch {exec [info nameofexecutable] $script -- {*}$argv >@ stdout 2>@ stderr}]
    stop
    exit $status
}

proc realDisplay::stop {} {
    variable server
    if {$server eq ""} return
    catch {exec kill {*}[pid $server]}
    catch {close $server}
    set server ""
}

proc realDisplay::xdo {args} {
    exec xdotool {*}$args
}

# Waits until the script is true, polling while the program's loop runs; an error after the
# bounded time.
proc realDisplay::waitUntil {script {what "a condition"}} {
    variable patience
    set until [expr {[clock milliseconds] + $patience}]
    while {![uplevel 1 [list expr $script]]} {
        if {[clock milliseconds] > $until} { error "waited in vain for $what" }
        after 10 [list set ::realDisplay::tick 1]
        vwait ::realDisplay::tick
    }
}

# The script runs at global level once the main window is shown and has the keyboard; then the
# display stops and the program ends (1 when the script failed).
proc realDisplay::run {window script} {
    # From a timer, not an idle callback: the waits inside must let the idle work (the repaints)
    # run, which never runs inside itself.
    $window firstExposed [list after 0 [list realDisplay::runShown $window $script]]
    $window popUp
}

proc realDisplay::runShown {window script} {
    # A background error is printed: a message box would wait for a click that nobody sends.
    proc ::zelkerror {text} { puts stderr "background error: $text" }
    set status [catch {
        focus $window
        uplevel #0 $script
    } message]
    if {$status == 1} { puts stderr $::errorInfo }
    stop
    exit [expr {$status == 1}]
}

# The window given the keyboard as its frame would give it on a click: the program sees its
# window active.
proc realDisplay::focus {window} {
    set id [waitFor [list realDisplay::windowOf [$window title]] "the window \"[$window title]\""]
    xdo windowfocus --sync $id
}

proc realDisplay::windowOf {title} {
    if {[catch {exec xdotool search --onlyvisible --name "^[string map {( \\( ) \\)} $title]\$"} ids]} {
        return ""
    }
    return [lindex $ids 0]
}

# The value of the script once it is not empty.
proc realDisplay::waitFor {script what} {
    variable patience
    set until [expr {[clock milliseconds] + $patience}]
    while {[set value [uplevel 1 $script]] eq ""} {
        if {[clock milliseconds] > $until} { error "waited in vain for $what" }
        after 10 [list set ::realDisplay::tick 1]
        vwait ::realDisplay::tick
    }
    return $value
}

# The screen pixel of the world point; an error off the screen, where no pointer goes.
proc realDisplay::screen {area x y} {
    lassign [testArea screen $area $x $y] across down
    if {$across < 0 || $down < 0} { error "the point $x $y of $area is off the screen ($across $down)" }
    list $across $down
}

# A motion one pixel beside the pointer, and the wait until the program received it.
proc realDisplay::settle {area} {
    lassign [pointer] x y
    set x [expr {$x > 0 ? $x - 1 : $x + 1}]
    xdo mousemove $x $y
    waitUntil {[testArea motionSeen $area] eq "$x $y"} "the pointer's motion to $x $y"
}

proc realDisplay::pointer {} {
    regexp {x:(-?\d+) y:(-?\d+)} [xdo getmouselocation] -> x y
    list $x $y
}

# The pointer moved to the world point (outside the window too), without a button.
proc realDisplay::move {area x y} {
    xdo mousemove {*}[screen $area $x $y]
    settle $area
}

# A left click; keys are xdotool's names held meanwhile ("ctrl", "shift").
proc realDisplay::click {area x y {keys {}} {button 1}} {
    set actions [list mousemove {*}[screen $area $x $y]]
    foreach key $keys { lappend actions keydown $key }
    lappend actions click $button
    foreach key $keys { lappend actions keyup $key }
    xdo {*}$actions
    settle $area
}

# A press at the first point, the pointer moved with the button held through the list of points
# (x y ...), each motion handled before the next, and the release at the last. The points are
# the pixels that showed them at the press: a drawing that scrolls meanwhile leaves the hand
# where it goes.
proc realDisplay::drag {area x y points {button 1}} {
    lassign [screen $area $x $y] startX startY
    set zoom [$area scale]
    xdo mousemove $startX $startY mousedown $button
    foreach {toX toY} $points {
        set to [list [expr {round($startX + ($toX - $x) * $zoom)}] [expr {round($startY + ($toY - $y) * $zoom)}]]
        xdo mousemove {*}$to
        waitUntil {[testArea motionSeen $area] eq $to} "the drag's motion to $to"
    }
    xdo mouseup $button
    settle $area
}

# Typed as keys of the keyboard; the keys by xdotool's names ("Escape", "ctrl+a", "Delete").
proc realDisplay::type {area text} {
    xdo type --delay 20 $text
    settle $area
}

proc realDisplay::key {area args} {
    xdo key --delay 20 {*}$args
    settle $area
}
