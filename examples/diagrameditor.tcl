# A class diagram and a state diagram of a repository, each opened for editing in an editor
# area of one main window: the class diagram "orders" in a CADArea, the state diagram "order
# states" in an STDArea. Through the areas' members and, unattended, through the mouse and
# keys of the toolkit's test commands it selects classes, places a class and types its name,
# draws an association and undoes and redoes it, moves a class and deletes a note, undoes and
# redoes the deletion; in the state diagram it places and names a state, draws a transition
# over a bend and labels it "e / a", and splits the super state "delivery" into two regions.
# It reads another diagram's classes and states in, saves both and prints what each step left:
# the area's state and its possible operations, the events the areas fired, and what the peer
# decoded from the saves.
#
#   pim examples/diagrameditor.tcl -Q5_brokerport=<port> -- ?<folder for pictures>? ?<graph id> ...?
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the
# repository of diagrameditor-scenario.json beside this script and prints the saves it decoded.
# With a broker of your own, name the four diagrams after the folder: the class diagram, the
# class diagram read into it, the state diagram and the one read into that. Offscreen the
# example photographs both areas into the folder (diagrameditor-cad.png, diagrameditor-std.png)
# and ends by itself; with a display it stays until the window is closed.

source [file join [file dirname [info script]] unattended.tcl]
PimRegister::extGui
set here [file dirname [file normalize [info script]]]
source [file join $here .. tests peer orbpeer.tcl]

set log ""
if {[q5_var get Q5_brokerport] eq ""} {
    close [file tempfile log diagrameditor-peer.log]
    set channel [open |[list python3 $orbPeer::script [file join $here diagrameditor-scenario.json] \
                             --log=$log --limit=600] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    set graphs [lmap serial {100 200 300 400} {orbPeer::objectText Graph $serial 196609}]
} else {
    set graphs [lrange $argv 1 4]
}
# The class diagram asks the client context where the user stands; without a position of its
# own the example stands at no level.
if {[q5_var get Q5_levelpath_ids] eq "" && [q5_var get Q5_levelpath] eq ""} { q5_var set Q5_levelpath_ids "" }
lassign [lmap id $graphs {TclORB_Object new $id}] orders lines orderStates shipping

MainWindow new .main -title "Orders: classes and states" -geometry 800x560+0+0
DlgColumn new .main.c
DlgRow new .main.c.areas
CADArea new .main.c.areas.classes
STDArea new .main.c.areas.states
# Side by side on a small screen, each diagram shown whole.
foreach area {.main.c.areas.classes .main.c.areas.states} {
    $area setSize 390 480
    $area scale 0.85
}
Label new .main.c.status
set classes .main.c.areas.classes
set states .main.c.areas.states

# Every event of both areas, in the order they came; printed with the step that caused them.
set events {}
foreach {area name} [list $classes classes $states states] {
    $area changed [list lappend events "$name changed"]
    $area doubleClicked [list lappend events "$name double-clicked"]
    $area possibleOperationsChanged [list lappend events "$name offers new operations"]
}

proc step {what area} {
    global events
    set state [expr {[$area readOnly] ? "read-only" : "editing"}]
    append state ", " [expr {[$area isChanged] ? "changed" : "unchanged"}]
    puts "$what: $state; operations: [string trimright [$area possibleOperations]]"
    foreach event $events { puts "  event: $event" }
    set events {}
    .main.c.status text $what
}

# The peer's log: the records of each save, in the order they were sent.
proc printDecodedSaves {log} {
    set file [open $log]
    foreach line [split [read $file] \n] {
        if {![string match {*"kind": "decoded"*} $line]} continue
        regexp {"iface": "([^"]*)"} $line -> interface
        regexp {"records": "((?:[^"\\]|\\.)*)"} $line -> records
        puts "the peer decoded ($interface): [string map {\\\" \" \\\\ \\} $records]"
    }
    close $file
}

proc photograph {area name} {
    global shots
    if {$shots ne "" && [llength [info commands testArea]]} {
        testArea grab $area [file join $shots diagrameditor-$name.png]
    }
}

# A click on the class's name starts editing it; a click on empty space ends the edit. The
# points are the diagram's own (the class "Order" is stored at 40, 40, 120 wide).
proc typeName {area x y name} {
    $area currentSymbol Select
    testArea click $area $x $y
    testArea type $area $name
    testArea click $area 250 470
}

# A class placed below the note and named, an association from "Customer" to it, undone and
# redone, a band drawn over the note and the new class, "Order" moved, and the note deleted,
# undone and deleted again.
proc editClasses {} {
    global classes
    $classes currentSymbol cad_class
    testArea click $classes 180 350
    step "a class placed" $classes
    typeName $classes 180 316 Invoice
    step "its name typed" $classes
    $classes currentSymbol association
    testArea click $classes 380 100
    testArea click $classes 180 370
    $classes currentSymbol Select
    step "an association from Customer drawn" $classes
    $classes toggleUndo
    step "the association undone" $classes
    $classes toggleUndo
    step "the association redone" $classes
    # A band from empty space, the button held while the pointer crosses the note and Invoice.
    testArea press $classes 20 180
    foreach {x y} {100 260 200 340 280 420} { testArea moveHeld $classes $x $y }
    testArea release $classes 280 420
    step "the note and Invoice selected with a band" $classes
    $classes deselectAll
    # Order selected and dragged down, its association to Customer following.
    testArea click $classes 100 100
    testArea press $classes 100 100
    foreach {x y} {100 110 100 125 100 140} { testArea moveHeld $classes $x $y }
    testArea release $classes 100 140
    step "Order moved down" $classes
    testArea click $classes 110 230
    $classes deleteSelection
    step "the note deleted" $classes
    $classes toggleUndo
    step "the deletion undone" $classes
    $classes toggleUndo
    step "the deletion redone" $classes
}

# A state placed in the super state "delivery" (stored at 40, 240, 380 x 180) and named, a
# transition from "paid" over a bend to it, labelled on its first segment, and a vertical
# separator that gives the super state a second region.
proc editStates {} {
    global states
    $states currentSymbol state
    testArea click $states 130 330
    step "a state placed in delivery" $states
    typeName $states 130 320 packed
    step "its name typed" $states
    $states currentSymbol transition
    foreach {x y} {360 70 130 160 130 330} { testArea click $states $x $y }
    step "a transition from paid over a bend drawn" $states
    typeName $states 223 126 "e / a"
    step "the transition labelled" $states
    $states currentSymbol ver_state_sep
    testArea click $states 300 330
    $states currentSymbol Select
    step "a second region in delivery" $states
}

# ---- Snapshots of the selected components ----
# What a script reads of the components selected in an area: the class "Invoice" placed above
# and the transition labelled "e / a", each with its type and display name, its labels' types,
# the items its labels name and the scopes those items may be given. A property of the class
# changed through its snapshot goes to the repository with the save that follows. The
# snapshots live until the area's next list, a release, or a load, edit, read or quit.

# The snapshot of the selected component of that type whose labels name the item (any name:
# ""), everything in the area selected for it; the selection is cleared again.
proc selectedSnapshot {area type name} {
    $area selectConnectorsToo 1
    $area selectAll
    set found ""
    foreach snapshot [$area getSelectedComponents] {
        if {[$snapshot type] eq $type && ($name eq "" || $name in [snapshotItemNames $snapshot])} {
            set found $snapshot
        }
    }
    $area deselectAll
    $area selectConnectorsToo 0
    return $found
}

proc snapshotItemNames {snapshot} {
    set names {}
    foreach label [$snapshot labelSet] {
        foreach ref [$label itemRefSet] { lappend names [$ref itemName] }
    }
    return $names
}

proc printSnapshot {snapshot} {
    puts "snapshot: [$snapshot type] ([$snapshot longName])"
    foreach label [$snapshot labelSet] {
        puts "  label: [$label type] ([$label longName])"
        foreach ref [$label itemRefSet] {
            set scopes [expr {[llength [$ref allowedScopes]] ? [join [$ref allowedScopes] {, }] : "none"}]
            puts "    item: [$ref itemName] ([$ref longName]), allowed scopes: $scopes"
        }
    }
}

proc showSnapshots {} {
    global classes states
    set order [selectedSnapshot $classes cad_class Invoice]
    set transition [selectedSnapshot $states transition e]
    printSnapshot $order
    printSnapshot $transition
    $order changeProperty keywords "ordering, billing"
    puts "the class's keywords through its snapshot: [$order getProperty keywords]"
    $classes releaseSelectedComponents
    $states releaseSelectedComponents
    step "snapshots read, the class's keywords changed" $classes
    step "the transition's snapshot read" $states
}

proc work {} {
    global classes states orders lines orderStates shipping unattended log
    $classes edit $orders
    step "classes opened" $classes
    $states edit $orderStates
    step "states opened" $states
    if {$unattended} {
        # The class "Order" (stored at 40, 40), then the class "Customer" beside it.
        testArea click $classes 60 100
        step "Order selected" $classes
        testArea click $classes 340 100 Control
        step "Customer selected too" $classes
        testArea doubleClick $classes 250 300
        step "double click on nothing" $classes
    }
    $classes selectAll
    step "everything selected" $classes
    $classes deselectAll
    step "nothing selected" $classes
    if {$unattended} {
        editClasses
        editStates
    }
    $classes read $lines
    step "the class OrderLine read in" $classes
    $classes toggleUndo
    step "undone (nothing to undo)" $classes
    $states read $shipping
    step "the state shipped read in" $states
    photograph $classes cad
    photograph $states std
    showSnapshots
    $classes save
    step "classes saved" $classes
    $states save
    step "states saved" $states
    if {$log ne ""} { printDecodedSaves $log }
}

.main closed { exit 0 }
.main firstExposed {
    after idle {
        if {[catch work message]} {
            puts stderr $::errorInfo
            exit 1
        }
        if {$unattended} { exit 0 }
    }
}
.main popUp
