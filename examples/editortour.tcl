# A tour of the eight diagram editors as a user takes it, on a real X display: each kind's
# stored diagram (print-scenario.json beside this script, served by the repository's test peer)
# opens in an editor window with a button per tool, Undo and Save; the pointer and the keys of
# the window system (XTest, through xdotool) select its first node, drag it, resize it by its
# bottom-right handle, place a new node, draw a connector over a bend, type a name, undo, and
# save. A screenshot of what the display shows is written after each step, and during the drag.
#
#   pim examples/editortour.tcl -- <folder for the screenshots>
#
# It starts a private Xvfb (the platform is never offscreen) and runs itself again on it; it
# needs Xvfb, xdotool and Python 3 (scripts/setup-deps installs them) and ends by itself, saying
# "tour done".

set here [file dirname [file normalize [info script]]]
source [file join $here .. tests realdisplay.tcl]
set env(PIM_TEST_HOOKS) 1
realDisplay::start [info script]
source [file join $here .. tests peer orbpeer.tcl]
PimRegister::extGui

set shots [expr {[llength $argv] ? [lindex $argv 0] : "editortour"}]
file mkdir $shots
# The peer's scenario file goes where the screenshots go.
proc makeFile {text name} {
    set path [file join $::shots $name]
    set file [open $path w]
    puts -nonewline $file $text
    close $file
    return $path
}
set peer [orbPeer::start [read [set file [open [file join $here print-scenario.json]]]][close $file]]
q5_var set Q5_brokerport [dict get $peer broker]
q5_var set Q5_levelpath_ids ""

# Per kind: the stored diagram, its node and connector tools, the first node's middle and
# bottom-right corner, a second node's middle, an empty place and a bend point (world points of
# the stored diagram), and the text typed into the placed node after a click on its middle.
set tour {
    cad 200 cad_class association {90 55} {160 90} {240 225} {480 300} {400 160} Payment
    ccd 300 ccd_class com_message {80 45} {140 70} {360 45} {480 300} {240 120} Stock
    cod 400 instance link {90 40} {160 60} {335 40} {480 300} {240 140} {b : Shop}
    dfd 500 data_proc data_flow {70 65} {120 90} {305 240} {480 300} {200 180} refund
    etd 600 etd_object etd_event {101 150} {103 280} {321 150} {480 120} {210 250} {c:Bank}
    mgd 700 message_def message_gen_conn {225 40} {280 60} {95 240} {480 300} {160 150} notify
    std 800 state transition {180 70} {240 100} {30 70} {480 300} {300 180} Busy
    ucd 900 use_case und_com_assoc {250 55} {320 80} {40 95} {480 300} {120 250} cancel
}

MainWindow new .w -title "editor tour" -geometry 200x60+0+0
Label new .w.text -text "editor tour"

proc editor {kind serial tools} {
    set window .w.$kind
    TemplateDialog new $window
    $window title "[string toupper $kind] editor"
    DlgColumn new $window.c
    DlgRow new $window.c.tools
    foreach tool [list Select {*}$tools] {
        PushButton new $window.c.tools.$tool -label $tool
        $window.c.tools.$tool activated [list $window.c.area currentSymbol $tool]
    }
    PushButton new $window.c.tools.undo -label Undo
    $window.c.tools.undo activated [list catch [list $window.c.area toggleUndo]]
    PushButton new $window.c.tools.save -label Save
    $window.c.tools.save activated [list catch [list $window.c.area save]]
    [string toupper $kind]Area new $window.c.area
    $window.c.area setSize 600 400
    $window popUp
    realDisplay::focus $window
    $window.c.area edit [TclORB_Object new [orbPeer::objectText Graph $serial 196609]]
    return $window.c.area
}

# A click on a tool button of the area's window, the pointer brought there first.
proc clickTool {area tool} {
    lassign [testArea screenOf $area [join [lrange [split $area .] 0 end-1] .].tools.$tool] x y width height
    realDisplay::xdo mousemove [expr {$x + $width / 2}] [expr {$y + $height / 2}]
    realDisplay::settle $area
    realDisplay::xdo click 1
    realDisplay::settle $area
}

proc shot {area kind step what} {
    testArea screenshot $area [file join $::shots [format "%s-%02d-%s.png" $kind $step $what]]
    puts "$kind $step $what: [string trimright [$area possibleOperations]]"
}

# A class's middle is its attributes, which an unnamed class refuses to edit: its name lies above.
proc nameAbove {kind} {
    expr {$kind eq "cad" ? 30 : 0}
}

proc tourKind {kind serial nodeTool connectorTool first corner second empty bend name} {
    set area [editor $kind $serial [list $nodeTool $connectorTool]]
    shot $area $kind 1 opened
    # The stored diagram's points from its origin.
    $area panX 0
    $area panY 0
    shot $area $kind 2 origin
    realDisplay::click $area {*}$first
    shot $area $kind 3 selected
    # The click's release on a label of the selected node began editing it, and a press on a
    # label places the text cursor: a click on an empty place ends the edit, and the drag takes
    # the node just above its bottom edge, below its labels.
    realDisplay::click $area {*}$empty
    set x [lindex $first 0]
    set y [expr {[lindex $corner 1] - 4}]
    realDisplay::xdo mousemove {*}[realDisplay::screen $area $x $y] mousedown 1
    foreach step {1 2 3 4} {
        set to [realDisplay::screen $area [expr {$x + 10 * $step}] [expr {$y + 10 * $step}]]
        realDisplay::xdo mousemove {*}$to
        realDisplay::waitUntil {[testArea motionSeen $area] eq $to} "the drag's motion"
    }
    shot $area $kind 4 dragging
    realDisplay::xdo mouseup 1
    realDisplay::settle $area
    shot $area $kind 5 moved
    lassign $corner cornerX cornerY
    set cornerX [expr {$cornerX + 40}]
    set cornerY [expr {$cornerY + 40}]
    realDisplay::drag $area $cornerX $cornerY [list [expr {$cornerX + 20}] [expr {$cornerY + 10}] \
                                                    [expr {$cornerX + 40}] [expr {$cornerY + 20}]]
    shot $area $kind 6 resized
    clickTool $area $nodeTool
    realDisplay::click $area {*}$empty
    shot $area $kind 7 placed
    clickTool $area Select
    lassign $empty emptyX emptyY
    realDisplay::click $area $emptyX [expr {$emptyY - [nameAbove $kind]}]
    realDisplay::type $area $name
    shot $area $kind 8 typed
    clickTool $area $connectorTool
    realDisplay::click $area {*}$second
    realDisplay::click $area {*}$bend
    realDisplay::move $area {*}$empty
    shot $area $kind 9 drawing
    realDisplay::click $area [expr {[lindex $first 0] + 40}] [expr {[lindex $first 1] + 40}]
    # A connector the kind refuses leaves its step open; the key gives it up.
    realDisplay::key $area Escape
    clickTool $area Select
    shot $area $kind 10 connected
    clickTool $area undo
    shot $area $kind 11 undone
    clickTool $area save
    shot $area $kind 12 saved
    $area quit
    [join [lrange [split $area .] 0 2] .] delete
}

realDisplay::run .w {
    foreach {kind serial nodeTool connectorTool first corner second empty bend name} $tour {
        tourKind $kind $serial $nodeTool $connectorTool $first $corner $second $empty $bend $name
    }
    orbPeer::stop $peer
    puts "tour done"
}
