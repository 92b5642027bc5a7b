# The properties of a stored diagram through the Tcl classes of the property information: a
# PIPropInfo loads them for editing, one is changed, one removed, one added with an item
# reference in its value (PIProperty, PIPropItemRef), one save sends the changes, and a reload
# shows them. It talks to whatever broker Q5_brokerport names, about the diagram whose
# identifier follows "--":
#
#   pim examples/properties.tcl -Q5_brokerport=<port> -- <diagram identifier>
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the
# repository of diagramimage-scenario.json beside this script, whose diagram "orders" it uses,
# and prints what the peer decoded from the save.

PimRegister::extGui

# Starts the test peer with a log of its requests and points the broker at it; the peer stops
# when this program ends.
proc startPeer {log} {
    set here [file dirname [file normalize [info script]]]
    set peer [file join $here .. tests peer orbpeer.py]
    set scenario [file join $here diagramimage-scenario.json]
    set channel [open |[list python3 $peer $scenario --log=$log --limit=600] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    return $channel
}

set log ""
if {[q5_var get Q5_brokerport] eq ""} {
    close [file tempfile log properties-example.log]
    set peer [startPeer $log]
    set argv [list Graph:UfwAAAQAAAAAAAABkAAMAAQAAAAAA]
}

proc show {title info} {
    puts $title
    foreach property [$info propertiess] {
        puts "  [$property name] = [$property value]"
        foreach reference [$property itemRefss] {
            puts "    item reference: [$reference type] '[$reference name]' at [$reference nameBegin],\
                  [$reference nameLength], [$reference scope]"
        }
    }
}

if {[catch {
    set diagram [TclORB_Object new [lindex $argv 0]]
    set info [PIPropInfo new]
    $info edit $diagram
    show loaded: $info

    $info changeProperty status reviewed
    $info removeProperty reviewer
    set owner [PIProperty new $info owner "Ledger team"]
    PIPropItemRef new $owner class scopeSystem 0 6
    $info save

    if {$log ne ""} {
        set file [open $log]
        foreach line [split [read $file] \n] {
            if {[regexp {"kind": "decoded".*"records": "([^"]*)"} $line -> records]} {
                puts "the peer decoded: $records"
            }
        }
        close $file
    }
    $info load $diagram
    show reloaded: $info
    $info delete
} message]} {
    puts "failed: $message"
    if {$log ne ""} {file delete $log}
    exit 1
}
if {$log ne ""} {file delete $log}
exit 0
