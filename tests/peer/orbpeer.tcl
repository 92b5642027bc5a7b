# The test peer (orbpeer.py beside this file) from Tcl test scripts:
#
#     source [file join [file dirname $env(PIM_TESTLIB)] peer orbpeer.tcl]
#     set peer [orbPeer::start {{"rules": []}}]
#     pim [list {*}[orbPeer::arguments $peer] $script]
#     orbPeer::requests $peer     ;# one JSON line per request received
#     orbPeer::stop $peer
#
# The peer stops by itself when its standard input closes (stop, or the test's end) or after
# its time limit.
namespace eval orbPeer {
    variable script [file join [file dirname [info script]] orbpeer.py]
}

# Starts a peer with the scenario (JSON text); a dictionary of its channel, ports and log.
# The limit only ends a peer whose test hung without closing the pipe: on a loaded machine one
# test's programs can take minutes, and a peer gone early refuses their connections.
proc orbPeer::start {scenario {limit 600}} {
    variable script
    set scenarioFile [makeFile $scenario orbpeer-scenario.json]
    set log [file join [file dirname $scenarioFile] orbpeer-[pid].log]
    set channel [open |[list python3 $script $scenarioFile --log=$log --limit=$limit] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) (\d+) (\d+)$} $line -> broker udp tcp]} {
        error "the peer did not name its ports: $line"
    }
    dict create channel $channel broker $broker udp $udp tcp $tcp log $log
}

# The configuration arguments that send pim's broker requests to the peer.
proc orbPeer::arguments {peer} {
    list -Q5_brokerport=[dict get $peer broker]
}

# The requests the peer received so far, one JSON text each.
proc orbPeer::requests {peer} {
    if {![file exists [dict get $peer log]]} {
        return {}
    }
    set file [open [dict get $peer log]]
    set lines [split [string trimright [read $file] \n] \n]
    close $file
    lsearch -all -inline -not -exact $lines {}
}

proc orbPeer::stop {peer} {
    catch {close [dict get $peer channel]}
    file delete [dict get $peer log]
}

# The text of an identifier of an object the peer serves (host 127.0.0.1, time 0, user data
# 0), as the broker writes identifiers: the class, ":", the length and the big-endian fields
# in groups of three bytes, each group four letters of the identifier alphabet.
proc orbPeer::objectText {class serial implementation} {
    set alphabet ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.
    binary scan [binary format IIIII 0x7F000001 0 $serial $implementation 0] cu* bytes
    lappend bytes 0
    set text [string index $alphabet 20]
    foreach {a b c} $bytes {
        foreach value [list [expr {$a >> 2}] [expr {(($a & 3) << 4) | ($b >> 4)}] \
                           [expr {(($b & 15) << 2) | ($c >> 6)}] [expr {$c & 63}]] {
            append text [string index $alphabet $value]
        }
    }
    return $class:$text
}
