# A walk through the broker's services: the name server and its definitions, every broker with
# its implementations, their servers and clients, a broker's log, and a remote file moved both
# ways. It talks to whatever broker Q5_brokerport names:
#
#   pim -b repository examples/broker.tcl -Q5_brokerport=<port> -- [remote-file-id] [folder]
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the
# services of broker-scenario.json beside this script, and moves that scenario's remote file:
#
#   pim -b repository examples/broker.tcl
#
# Each step prints what it found; a step that fails prints the numbered messages and the walk
# goes on.

PimRegister::repository

# Starts the test peer and points the broker at it; the peer stops when this program ends.
proc startPeer {} {
    set here [file dirname [file normalize [info script]]]
    set peer [file join $here .. tests peer orbpeer.py]
    set channel [open |[list python3 $peer [file join $here broker-scenario.json] --limit=600] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    puts "test peer on port $port"
    return $channel
}

if {[q5_var get Q5_brokerport] eq ""} {
    set peer [startPeer]
    set folder [file join [expr {[info exists env(TMPDIR)] ? $env(TMPDIR) : "/tmp"}] broker-example-[pid]]
    file mkdir $folder
    set argv [list [ORB::newObjectId RemoteFile 1 1 60] $folder]
}

proc step {title script} {
    puts "== $title"
    if {[catch {uplevel 1 $script} message]} {
        puts "   failed: [join [split $message \n] "\n           "]"
    }
}

proc objects {list} {
    lmap object $list { if {[$object isNil]} continue; set object }
}

puts "process [ORB::currentProcessId] of [ORB::currentUser] on [ORB::currentHost]"
set nameServer [ORB::nameServer]

step "name server" {
    puts "   [$nameServer identity] on [$nameServer host], pid [$nameServer pid]"
    puts "   servers file [$nameServer serversFile]"
    foreach definition [$nameServer serverDefinitions 1] {
        lassign $definition name fullId id version policy protocol executable commandLine host life
        puts [format "   %-16s %3d.%-3d %-9s %-4s %s on %s" $name $id $version $policy $protocol $executable $host]
    }
}

step "brokers" {
    foreach broker [objects [$nameServer brokers]] {
        puts "   broker on [$broker host] (pid [$broker pid], up [$broker upTime] s)"
        foreach implementation [objects [$broker implementations 1]] {
            ORB::splitImplemId [$implementation fullId] id version
            puts "     implementation [$implementation name] $id.$version [$implementation policy]"
            foreach server [objects [$implementation servers]] {
                puts "       server [$server name] port [$server port], [$server requests] requests"
                foreach client [objects [$server clients]] {
                    puts "         client pid [$client pid] on [$client host]: [$client commandLine]"
                }
            }
        }
    }
}

step "the local broker's log" {
    set log [[ORB::broker] logFileContents]
    puts "   [string length $log] characters; the last line: [lindex [split [string trim $log] \n] end]"
}

step "lock manager" {
    set manager [ORB::lockManager]
    puts [expr {[$manager isNil] ? "   defined, not running" : "   [$manager identity]"}]
}

if {[llength $argv] >= 1} {
    set folder [expr {[llength $argv] >= 2 ? [lindex $argv 1] : [pwd]}]
    set file [RemoteFile new [lindex $argv 0]]
    step "a remote file, down and up" {
        set local [file join $folder broker-example.txt]
        puts "   download: [$file downLoad $local binary] ([file size $local] bytes)"
        puts "   upload:   [$file upLoad $local binary]"
    }
}

if {[info exists peer]} {
    file delete -force $folder
    close $peer
}
puts "== done"
# A walk without a window: the program ends here instead of waiting for a main window.
exit 0
